// The board's appliers of the server's verdicts: move answers, the stock turn, the recycle, the
// undo and the auto-play finish.
#include <cstdlib>

#include "solitaire_board.h"
#include "solitaire_card_move_maker.h"
#include "solitaire_layout.h"
#include "solitaire_move_rules.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using core::Object;

namespace {

// The appliers write flags through this without a null check. With no live manager they land in
// one static fallback object, which keeps its values from call to call.
SolitarireGameManager& gm() {
  static SolitarireGameManager fallback;
  auto* manager = SolitarireGameManager::instance();
  return manager != nullptr ? *manager : fallback;
}

// An unset hook is skipped, so a board wired with only some of its hooks still runs every applier.
void call(const std::function<void(bool)>& fn, bool value) {
  if (fn) fn(value);
}

// `fn` is taken by value so that the coroutine frame owns it across the wait; a reference could
// dangle once the caller has returned.
core::Routine after(double seconds, std::function<void()> fn) {
  co_await core::wait::seconds(seconds);
  fn();
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool isSuitWord(std::string_view name) {
  return name == "Spade" || name == "Heart" || name == "Club" || name == "Diamond";
}

// Cuts toward zero instead of rounding: 9.9 gives 9 and -9.9 gives -9.
int whole(double value) { return static_cast<int>(value); }

// The card and everything lying on it, bottom first: index 3 in a pile of six gives children 3, 4
// and 5. The result is a separate list, so callers may reparent the cards while they walk it. A
// card without a pile comes back alone.
std::vector<Object*> runFrom(Object* card) {
  std::vector<Object*> run;
  Object* pile = card->parent();
  if (pile == nullptr) return {card};
  for (int i = card->siblingIndex(); i < pile->childCount(); ++i) run.push_back(pile->child(i));
  return run;
}

}  // namespace

// A name that resolves to nothing leaves the board as it was, unlocked.
static void releaseBoard(SolitaireBoard& board) {
  call(board.hooks.fakePanel, false);
  if (board.hooks.releaseFakePanel2) board.hooks.releaseFakePanel2(0);
  // Undo returns only if `undoMove` still allows it, so a caller that wants it off must say so
  // again after this call.
  call(board.hooks.undoInteractable, gm().undoMove);
  call(board.hooks.stockInteractable, board.stockOrWasteHoldCards());
  gm().isCardSelected = false;
}

// Routes the answer. A valid one goes by where the card lies now: column or waste to
// `MoveValidCard`, otherwise a stock and waste pair to `OpenStockCard`, and "DeckShuffle" to
// `MakeNewDeck`. A refused one shakes the card after a click, or sends it back to its pile after a
// drag.
void SolitaireBoard::CardValidationResponseMoveCard(const CardValidationResponse& answer) {
  const CardValidationData& a = answer.data;
  SolitarireGameManager& manager = gm();
  // "DeckShuffle" stands in the card field as a command, so it is not looked up as a card.
  Object* card = a.selectedCard == "DeckShuffle" ? nullptr : FindObject(a.selectedCard);
  manager.isUndo = false;
  if (a.validCard) {
    // The flag goes on at once while the button stays off; the callbacks that end the animations
    // pass `undoMove` to the button and so bring it back.
    manager.undoMove = true;
    call(hooks.undoInteractable, false);
    if (a.selectedCard == "DeckShuffle") {
      call(hooks.undoInteractable, true);
      MakeNewDeck(0.2f, whole(a.scoreValue));
      return;
    }
    if (card == nullptr) {
      releaseBoard(*this);
      return;
    }
    if (isSuitWord(a.to)) catchTouches(card, false);
    Object* pile = card->parent();
    const bool inColumn = pile != nullptr && contains(pile->name(), "Column");
    if (inColumn || pile == wasteCardObject) {
      if (cardOf(card) == nullptr) {
        call(hooks.fakePanel, false);
        return;
      }
      // Must come before `MoveValidCard`, while the moved card is still a child of the column it
      // leaves. The last entry of `fromArray` names the card to turn face up.
      if (inColumn && !a.fromArray.empty() && a.fromArray.back().isFaceup && !a.previousCard) {
        RotateCardOfCOlumn(a.fromArray.back().cardName, false, nullptr);
      }
      MoveValidCard(answer);
    } else if ((a.from == kStockPile && a.to == kWastePile) || (a.from == kWastePile && a.to == kStockPile)) {
      call(hooks.undoInteractable, false);
      OpenStockCard(answer);
    } else {
      core::logError("SolitarireGameManager || CardValidationResponseMoveCard || " + a.selectedCard +
                     " lies nowhere a move starts");
      releaseBoard(*this);
    }
    return;
  }
  if (card == nullptr) {
    manager.onPointerClick = false;
    releaseBoard(*this);
    return;
  }
  if (manager.onPointerClick) {
    manager.onPointerClick = false;
    // For a multiple move the whole run shakes, not just the card that was clicked.
    for (Object* shaken : a.isMultiple ? runFrom(card) : std::vector<Object*>{card}) {
      if (auto* input = cardOf(shaken)) input->CardShackAnimation();
    }
    return;
  }
  manager.onPointerClick = false;
  if (auto* input = cardOf(card)) {
    // Marks the kind of move before the input's own `GoBackToOldPosition` runs; the board's method
    // of the same name clears both flags again.
    if (a.isMultiple) {
      input->isBanchMovePossible = true;
    } else {
      input->isSingleMovePossible = true;
    }
    input->GoBackToOldPosition();
  } else {
    releaseBoard(*this);
  }
}

void SolitaireBoard::MoveValidCard(const CardValidationResponse& answer) {
  const CardValidationData& a = answer.data;
  call(hooks.fakePanel, false);
  moveValidOrNot = a.validCard;
  oldParantReferance.reset();
  draggedCard.reset();
  Object* card = FindObject(a.selectedCard);
  if (card == nullptr) return;
  Object* pile = card->parent();
  Object* target = a.to.empty() ? nullptr : FindObject(a.to);
  if (a.isMultiple) {
    // The run is collected before any card changes its parent, because reparenting alters the
    // child list it is read from.
    const std::vector<Object*> run = runFrom(card);
    int order = 1;
    for (Object* c : run) {
      // The order advances only when `raise` reports true, so other cards use up no number and the
      // run's layers stay consecutive.
      if (raise(c, order)) ++order;
    }
    const bool fits = target != nullptr && moveValidOrNot && target != wasteCardObject &&
                      (target->parent() == nullptr || target->parent()->name() != kFoundationArea);
    if (fits) {
      // The target may be a card lying in a column; its parent is then the column that receives
      // the run. Cards are added bottom first, which keeps their order.
      Object* column = isColumn(target) ? target : target->parent();
      if (isColumn(target)) call(hooks.fakePanel, true);
      for (Object* c : run) c->setParent(column, true);
      SetColumCardPosition(column);
    } else {
      GoBackToOldPosition(card, true);
    }
  } else {
    // Unlike a run, a single card is parented to the target itself, so the target has to be the
    // pile and not a card in it.
    const bool fits = target != nullptr && target != wasteCardObject && moveValidOrNot &&
                      target->name() != kFoundationArea;
    if (fits) {
      raise(card, 100);
      card->setParent(target, true);
      if (isColumn(target)) {
        call(hooks.fakePanel, true);
        SetColumCardPosition(target);
      } else {
        core::Ref<Object> ref(card);
        // The flight outlasts this call, so the card is held by a `Ref` and the board is checked
        // through `watch` before either is touched. On landing the card snaps to its pile's
        // origin, and the effect is named after the parent it has at that moment.
        tween::move(card->transform(), target->transform().position(), 0.4).onComplete([this, ref, watch = watch()] {
          if (!watch.alive() || !ref) return;
          ui::rectOf(ref.get())->setAnchoredPosition({0, 0});
          call(hooks.undoInteractable, gm().undoMove);
          if (hooks.foundationEffect && ref->parent() != nullptr) hooks.foundationEffect(ref->parent()->name());
          call(hooks.stockInteractable, stockOrWasteHoldCards());
        });
        catchTouches(card, true);
      }
      WasteSetOpenCard();
      // The same 0.4 seconds as the flight to a foundation, so the card stays on its raised layer
      // until it lands.
      DestoryCanvas(card, 0.4f);
    } else {
      GoBackToOldPosition(card, false);
    }
  }
  (void)pile;
  ScoreAnimation(card, whole(a.scoreValue), 0.6f);
}

// The card's present parent is taken as the pile to return to, so going back is just a new layout
// of that pile. A single card in a pile that is neither waste nor column gets no layout, only the
// cleanup below.
void SolitaireBoard::GoBackToOldPosition(Object* card, bool isMultiple) {
  Object* pile = card->parent();
  if (isMultiple) {
    call(hooks.fakePanel, true);
    SetColumCardPosition(pile);
  } else if (pile == wasteCardObject) {
    WasteSetOpenCard();
  } else if (isColumn(pile)) {
    call(hooks.fakePanel, true);
    SetColumCardPosition(pile);
  }
  if (auto* input = cardOf(card)) input->isSingleMovePossible = input->isBanchMovePossible = false;
  oldParantReferance.reset();
  draggedCard.reset();
  call(hooks.undoInteractable, gm().undoMove);
}

void SolitaireBoard::OpenStockCard(const CardValidationResponse& answer) {
  SolitarireGameManager& manager = gm();
  // `cardDisk` is the gate for one stock turn at a time. It closes here and opens again on the
  // failure path or when the flip ends; an answer arriving in between is dropped, not queued.
  if (!manager.cardDisk) return;
  manager.cardDisk = false;
  call(hooks.fakePanel, false);
  oldParantReferance.reset();
  if (!stockOrWasteHoldCards() && hooks.shuffleText) hooks.shuffleText("");
  if (wasteCardObject != nullptr && wasteCardObject->childCount() > 0) {
    catchTouches(wasteCardObject->child(wasteCardObject->childCount() - 1), false);
  }
  if (hooks.sound) hooks.sound("cardSwipeMusic");
  Object* card = FindObject(answer.data.selectedCard);
  if (card == nullptr || stockCardObject == nullptr || stockCardObject->childCount() == 0 ||
      card->parent() != stockCardObject) {
    if (card != nullptr && card->parent() != stockCardObject) {
      core::logError("SolitarireGameManager || OpenStockCard || " + card->name() + " is not in the stock");
    }
    manager.cardDisk = true;
    call(hooks.undoInteractable, false);
    releaseBoard(*this);
    return;
  }
  core::Ref<Object> ref(card);
  flipTo(card, false, 0.02f, [this, ref, watch = watch()] {
    if (!watch.alive()) return;
    SolitarireGameManager& m = gm();
    // Only the move to the waste depends on the card still existing. The lines after it must run
    // even if it is gone, or `cardDisk` would stay false and later stock turns would be ignored.
    if (ref) {
      ref->setParent(wasteCardObject, true);
      WasteSetOpenCard();
    }
    call(hooks.undoInteractable, m.undoMove);
    m.isUndo = false;
    call(hooks.stockInteractable, stockOrWasteHoldCards());
    m.cardDisk = true;
  });
}

void SolitaireBoard::MakeNewDeck(float stepTime, int scoreValue) {
  call(hooks.fakePanel2, true);
  wasteCardList.clear();
  if (hooks.shuffleText) hooks.shuffleText("");
  call(hooks.undoInteractable, false);
  if (!stockOrWasteHoldCards()) call(hooks.fakePanel, false);
  // A copy of the child list, since the loop below moves cards out of the waste while it still
  // indexes by the old count.
  const std::vector<Object*> cards = wasteCardObject != nullptr ? wasteCardObject->children() : std::vector<Object*>{};
  const int n = static_cast<int>(cards.size());
  if (n > 0 && scoreValue != 0) {
    gm().isDragged = false;
    // The sign is forced, so 20 and -20 both float as a loss of 20.
    if (Object* label = floatText(stockCardObject, scoreFloatText(-std::abs(scoreValue)))) {
      core::Ref<Object> ref(label);
      const core::Vec3 to = myscoreText != nullptr ? myscoreText->transform().position() : label->transform().position();
      startRoutine(after(0.4, [this, ref, to, watch = watch()] {
        if (!ref) return;
        tween::move(ref->transform(), to, 0.6).onComplete([this, ref, watch] {
          // The label is destroyed even if the board has gone; the hook is called only while the
          // board lives.
          if (ref) core::destroy(ref.get());
          if (watch.alive()) call(hooks.fakePanel, false);
        });
      }));
    }
  }
  // Walks from the waste's top down, so `wasteCardList` holds the new stock from bottom to top.
  // With five cards, indices 4, 3 and 2 are flipped and 1 and 0 go over hidden; old card 0 ends on
  // top of the stock.
  for (int i = n - 1; i >= 0; --i) {
    Object* card = cards[i];
    catchTouches(card, false);
    wasteCardList.emplace_back(card);
    if (i > n - 4) {
      call(hooks.fakePanel, true);
      core::Ref<Object> ref(card);
      flipTo(card, true, stepTime, [this, ref, stepTime, watch = watch()] {
        if (!watch.alive() || !ref) return;
        ref->setParent(stockCardObject, true);
        ui::tweenAnchoredPosition(*ui::rectOf(ref.get()), {0, 0}, 2 * stepTime);
      });
    } else {
      card->setActive(false);
      card->setParent(stockCardObject, false);
      ui::rectOf(card)->setAnchoredPosition({0, 0});
      if (card->childCount() > 0) card->child(0)->setActive(true);
    }
  }
  if (n >= 1) startRoutine(after(1.5, [this] { ActiveCloseDeckCard(); }));
  if (hooks.releaseFakePanel2) hooks.releaseFakePanel2(0.4f);
}

// Settles the recycle whatever state the flips are in: parent, back cover, rotation, visibility
// and touches are all set outright. Sibling indices follow `wasteCardList`, and cards destroyed
// meanwhile are skipped.
void SolitaireBoard::ActiveCloseDeckCard() {
  for (std::size_t i = 0; i < wasteCardList.size(); ++i) {
    Object* card = wasteCardList[i].get();
    if (card == nullptr) continue;
    // A card still turning lands now.
    if (card->parent() != stockCardObject) {
      card->setParent(stockCardObject, false);
      ui::rectOf(card)->setAnchoredPosition({0, 0});
    }
    if (card->childCount() > 0) card->child(0)->setActive(true);
    card->transform().setLocalEulerAngles({0, 0, 0});
    card->setActive(true);
    card->setSiblingIndex(static_cast<int>(i));
    catchTouches(card, true);
  }
  // With the flag off, later callbacks that pass `undoMove` to the button keep it disabled until
  // another valid answer sets it.
  gm().undoMove = false;
  call(hooks.fakePanel, false);
  call(hooks.stockInteractable, stockOrWasteHoldCards());
}

// Takes one move back: `to` is the pile that receives the cards and `toArray` its content as the
// server reports it. A run slides as a group; a single card is handled by whether it returns to
// stock, column or waste.
void SolitaireBoard::UndoCards(const UndoEvent& answer) {
  const UndoData& u = answer.data;
  SolitarireGameManager& manager = gm();
  call(hooks.fakePanel, true);
  Object* card = FindObject(u.selectedCard.cardName);
  Object* target = FindObject(u.to);
  call(hooks.undoInteractable, false);
  manager.undoMove = false;
  if (card == nullptr || target == nullptr) {
    releaseBoard(*this);
    // `releaseBoard` has just set the button from `undoMove`; this keeps it off on the failure
    // path.
    call(hooks.undoInteractable, false);
    return;
  }
  if (u.multipleCardOpen) {
    manager.isUndo = true;
    undoCardList_.clear();
    for (Object* c : runFrom(card)) undoCardList_.emplace_back(c);
    // Counted before the run arrives, so `r - 1` is the card it will lie on. With four cards in
    // the target and two returning, entry 3 is checked and turned face down if the server has it
    // so. The same fixed `r` gives the run its slots below.
    const int r = target->childCount();
    if (u.toArray.size() >= 2 && r >= 1 && static_cast<std::size_t>(r - 1) < u.toArray.size() &&
        !u.toArray[static_cast<std::size_t>(r - 1)].isFaceup) {
      RotateCardOfCOlumn(u.toArray[static_cast<std::size_t>(r - 1)].cardName, true, target);
    }
    for (std::size_t k = 0; k < undoCardList_.size(); ++k) {
      Object* c = undoCardList_[k].get();
      if (c == nullptr) continue;
      // Layers of 50, 100, 150 and so on keep the run's upper cards drawn over its lower ones
      // during the slide.
      raise(c, 50 * static_cast<int>(k + 1));
      c->setParent(target, true);
      call(hooks.fakePanel, true);
      ui::tweenAnchoredPosition(*ui::rectOf(c), {0, undoRunY(r, static_cast<int>(k))}, 0.2)
          .onComplete([this, watch = watch()] {
            if (!watch.alive()) return;
            AllCanvasDestroy();
            call(hooks.fakePanel, false);
          });
    }
    if (hooks.releaseFakePanel2) hooks.releaseFakePanel2(0.24f);
  } else {
    card->setParent(target, true);
    if (target == stockCardObject) {
      manager.isUndo = true;
      core::Ref<Object> ref(card);
      flipTo(card, true, 0.1f, nullptr);
      call(hooks.undoInteractable, false);
      ui::tweenAnchoredPosition(*ui::rectOf(card), {0, 0}, 0.5).onComplete([this, ref, watch = watch()] {
        if (!watch.alive()) return;
        AllCanvasDestroy();
        if (auto* face = ref ? ref->getComponent<ui::Image>() : nullptr) face->setTouchTarget(true);
      });
    } else if (isColumn(target)) {
      call(hooks.fakePanel, true);
      manager.isUndo = true;
      raise(card, 100);
      // The returned card is the last entry of `toArray`, so the one before it is the card
      // underneath: entry 3 of five. If it must be face down again, `RotateCardOfCOlumn` gets the
      // column; otherwise the column is laid out directly.
      if (u.toArray.size() >= 2 && !u.toArray[u.toArray.size() - 2].isFaceup) {
        RotateCardOfCOlumn(u.toArray[u.toArray.size() - 2].cardName, true, target);
      } else {
        SetColumCardPosition(target);
      }
    } else if (target == wasteCardObject) {
      if (auto* face = card->getComponent<ui::Image>()) face->setTouchTarget(true);
      WasteSetOpenCard();
    }
  }
  call(hooks.fakePanel, false);
  if (hooks.sound) hooks.sound("undoMusic");
  // `scoreValue` is the amount taken back and `Score` the total to show: a value of 10 floats as
  // -10.
  if (u.scoreValue > 0) {
    if (hooks.ownScoreText) hooks.ownScoreText(std::to_string(whole(u.Score)));
    ScoreAnimation(card, -whole(u.scoreValue), 0.6f);
  }
  call(hooks.undoInteractable, false);
  manager.undoMove = false;
}

void SolitaireBoard::RayCastOffMain() {
  startRoutine(after(0.4, [this] {
    gm().autoPlayBtn = false;
    SetColumnsCatchTouches(false);
  }));
}

// Resolves all entries to objects first, then lets a routine move them one by one. Entries whose
// card or pile is not found are left out, and the board is locked for the finish only if something
// remains.
void SolitaireBoard::AllCardSetToFoundation(const AllCardAutoPlayResponse& answer) {
  struct Entry {
    // The routine runs on long after this call, so it holds `Ref`s and checks card and pile again
    // at each step.
    core::Ref<Object> card, from, to;
    int score = 0, scoreValue = 0;
  };
  std::vector<Entry> entries;
  bool isMyPlayer = false;
  for (const AllCardAutoPlayResponseData& e : answer.data) {
    Object* card = FindObject(e.selectedCard);
    Object* to = FindObject(e.to);
    Object* from = card != nullptr ? card->parent() : nullptr;
    isMyPlayer = e.userId == gm().myUserId;
    if (card == nullptr || to == nullptr) continue;
    entries.push_back({card, from, to, whole(e.Score), whole(e.scoreValue)});
  }
  call(hooks.fakePanel, false);
  // A finish of which nothing is on the board leaves the board as it is, playable.
  if (entries.empty()) {
    core::logError("SolitaireAutoMoveCardsAllCards || AllCardSetToFoundation || no entry names a card and a pile of the board");
    releaseBoard(*this);
    return;
  }
  if (hooks.autoPlayButton) hooks.autoPlayButton(false);
  if (hooks.stockButton) hooks.stockButton(false);
  call(hooks.undoInteractable, false);
  // The lambda captures nothing on purpose: parameters are kept in the coroutine frame, whereas
  // captures would die with the lambda object when this method returns.
  auto routine = [](SolitaireBoard* board, std::vector<Entry> list, bool mine) -> core::Routine {
    for (Entry& e : list) {
      Object* card = e.card.get();
      Object* to = e.to.get();
      if (card != nullptr && to != nullptr) {
        card->setParent(to, true);
        board->ScoreAnimation(e.from.get() != nullptr ? e.from.get() : to, e.scoreValue, 0.6f);
        if (mine && board->hooks.ownScoreText) board->hooks.ownScoreText(std::to_string(e.score));
        tween::move(card->transform(), to->transform().position(), 0.3);
      }
      // Shorter than the 0.3 second flight, so each card sets off while the one before is still
      // halfway; ten entries take about 1.5 seconds.
      co_await core::wait::seconds(0.15);
    }
  };
  startRoutine(routine(this, std::move(entries), isMyPlayer));
}

}  // namespace Solitaire
