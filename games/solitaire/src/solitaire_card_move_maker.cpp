/*
 * Turns pointer and hit-area events on one card into move requests sent through the board. A tap
 * asks for an automatic move. A drag first decides between a single card and a run, then touch
 * events keep a drop candidate up to date, and the end of the drag either sends that target or
 * lays the card back. The manager's isCardSelected flag blocks further taps while a move is under
 * way, and the board's hooks, each optional, switch the panel and buttons.
 */
#include "solitaire_card_move_maker.h"

#include <algorithm>

#include "solitaire_board.h"
#include "solitaire_card_names.h"
#include "solitaire_layout.h"
#include "solitaire_move_rules.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using core::Object;

namespace {

SolitarireGameManager* gm() { return SolitarireGameManager::instance(); }

// A missing manager counts as a finished game, so handlers stop before touching any state.
bool finished() {
  auto* manager = gm();
  return manager == nullptr || manager->tableState == TableState::GameFinish;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void call(const std::function<void(bool)>& fn, bool value) {
  if (fn) fn(value);
}

// The static empty string gives null objects a name that can be returned by reference without
// dangling.
const std::string& nameOf(const Object* object) {
  static const std::string empty;
  return object != nullptr ? object->name() : empty;
}

// Where an object lies, as the request tables see it.
Place placeOf(const Object* object) {
  // Classification needs the names of the object, its parent and its grandparent; a missing level
  // is passed as an empty name.
  const Object* parent = object != nullptr ? object->parent() : nullptr;
  const Object* grand = parent != nullptr ? parent->parent() : nullptr;
  return classifyPlace(nameOf(object), nameOf(parent), nameOf(grand));
}

}  // namespace

bool SolitaireCardMOveMaker::faceDown() const { return !SolitaireBoard::faceUp(&object()); }

bool SolitaireCardMOveMaker::onFoundation() const {
  const Object* pile = object().parent();
  return pile != nullptr && pile->parent() != nullptr && pile->parent()->name() == kFoundationArea;
}

// The pile is remembered both on the card and on the board, because the end of the drag turns
// touches back on through both references.
void SolitaireCardMOveMaker::onPointerDown(ui::PointerEvent&) {
  auto* board = SolitaireBoard::Inst();
  auto* manager = gm();
  if (board == nullptr || manager == nullptr || finished() || manager->isDragged || faceDown()) return;
  oldParentReferance = object().parent();
  board->oldParantReferance = object().parent();
  board->draggedCard = &object();
}

void SolitaireCardMOveMaker::onPointerClick(ui::PointerEvent& e) {
  // A click reported during a drag is not a tap; without this test a drag could also send an
  // automatic move request.
  if (e.dragging) return;
  auto* board = SolitaireBoard::Inst();
  auto* manager = gm();
  if (board == nullptr || manager == nullptr || finished() || faceDown() || manager->isCardSelected) return;
  // Takes the tap lock. The foundation branch and a tap with no valid position release it again;
  // once a request is sent, this handler leaves it held.
  manager->isCardSelected = true;
  call(board->hooks.fakePanel, true);
  if (onFoundation()) {
    for (Object* pile : board->foundationObjectList) SolitaireBoard::catchTouches(pile, true);
    call(board->hooks.fakePanel, false);
    manager->isCardSelected = false;
    return;
  }
  call(board->hooks.undoInteractable, false);
  manager->onPointerClick = true;
  tapRequest();
}

void SolitaireCardMOveMaker::tapRequest() {
  auto* board = SolitaireBoard::Inst();
  Object* pile = object().parent();
  // The last child is the top card: in a pile of 5 that is sibling index 4. A card without a pile
  // is never top.
  const bool top = pile != nullptr && object().siblingIndex() == pile->childCount() - 1;
  const auto tap = tapPosition(placeOf(pile), top, myName);
  // No request goes out here, so the panel and the tap lock are released on the spot.
  if (!tap) {
    core::logError("SolitaireAutoMoveCardsDetails || SentDataToServer || " + myName + " lies where no tap moves");
    call(board->hooks.fakePanel, false);
    if (auto* manager = gm()) manager->isCardSelected = false;
    return;
  }
  board->AutoMoveCardDataSent(tap->isMultiple, tap->cardPosition, myName, tap->isMultiple);
}

void SolitaireCardMOveMaker::onBeginDrag(ui::PointerEvent&) {
  auto* board = SolitaireBoard::Inst();
  auto* manager = gm();
  if (board == nullptr || manager == nullptr || finished()) return;
  call(board->hooks.undoInteractable, manager->undoMove);
  manager->onPointerClick = false;
  // Set before the face-down and foundation checks, so even a refused drag marks the manager as
  // dragging until OEndDragOne clears it. Meanwhile onPointerDown accepts no card.
  manager->isDragged = true;
  if (faceDown() || onFoundation()) return;
  board->draggedCard = &object();
  Object* pile = object().parent();
  SolitaireBoard::catchTouches(oldParentReferance.get(), false);
  SolitaireBoard::catchTouches(pile, false);
  SolitaireBoard::catchTouches(&object(), false);
  // Contacts left from an earlier drag must not choose the target of this one.
  candidate.reset();
  secoundCard.reset();
  checkBothCards.clear();
  moveBanchCardList.clear();
  // The last card, or one without a pile, moves alone. Any other card takes everything after it
  // along: in a pile of 6, dragging index 3 collects indices 3, 4 and 5.
  if (pile == nullptr || object().siblingIndex() == pile->childCount() - 1) {
    isSingleMovePossible = true;
    isBanchMovePossible = false;
    SolitaireBoard::raise(&object(), 1, false);
    return;
  }
  int order = 1;
  for (int i = object().siblingIndex(); i < pile->childCount(); ++i) {
    Object* card = pile->child(i);
    moveBanchCardList.emplace_back(card);
    // The order advances only when raise returns true, so a card it declines leaves no gap in the
    // numbering.
    if (SolitaireBoard::raise(card, order)) ++order;
    SolitaireBoard::catchTouches(card, false);
  }
  isSingleMovePossible = false;
  isBanchMovePossible = true;
}

void SolitaireCardMOveMaker::onDrag(ui::PointerEvent& e) {
  auto* board = SolitaireBoard::Inst();
  if (board == nullptr || finished()) return;
  call(board->hooks.undoInteractable, false);
  // With neither flag set no drag is in progress, for example after GoBackToOldPosition has
  // cleared them.
  if (faceDown() || onFoundation() || (!isSingleMovePossible && !isBanchMovePossible)) return;
  float scale = 1;
  // Converts pointer movement to canvas units, with a floor that keeps the division valid.
  if (auto* canvas = object().root()->getComponent<ui::Canvas>()) scale = std::max(canvas->scaleFactor(), 0.0001f);
  ui::RectTransform* r = ui::rectOf(&object());
  r->setAnchoredPosition(r->anchoredPosition() + e.delta * (1.0f / scale));
  Object* pile = object().parent();
  if (isSingleMovePossible && pile != nullptr && pile->name() == kWastePile) {
    SolitaireBoard::catchTouches(board->columMainPartent, false);
    SolitaireBoard::catchTouches(&object(), false);
  }
  if (isBanchMovePossible) {
    const ui::Vec2 at = r->anchoredPosition();
    // Entry 0 is the dragged card, which has already moved. The others take its x and a y computed
    // from their index in the run, so the run keeps its shape under the finger.
    for (std::size_t k = 1; k < moveBanchCardList.size(); ++k) {
      if (Object* card = moveBanchCardList[k].get()) {
        ui::rectOf(card)->setAnchoredPosition({at.x, runCardY(at.y, static_cast<int>(k))});
      }
    }
  }
}

// Keeps two records: candidate is the drop target, while checkBothCards holds up to two touched
// cards for the rank comparison. An ace or king match on a "Column" tag replaces whatever
// candidate was there.
void SolitaireCardMOveMaker::onTouchBegin(tolvi::physics::HitArea& other) {
  if (!isSingleMovePossible && !isBanchMovePossible) return;
  Object* o = &other.object();
  const std::string& tag = o->tag();
  // Any tag other than empty or "Column" is treated as a card's.
  const bool isCard = !tag.empty() && tag != "Column";
  if (isCard) {
    if (o->getComponent<SolitaireCardMOveMaker>() != nullptr && SolitaireBoard::faceUp(o) && !candidate) {
      candidate = o;
      checkBothCards.emplace_back(o);
    }
  } else if (tag == "Column") {
    const int rank = firstRank(myName);
    // For "Heart-1" the rank is 1 and the suit "Heart", so only an object named "Heart" matches. A
    // king such as "Heart-13" instead needs a childless object with "Column" in its name.
    if (!contains(o->name(), "Column") && rank == 1 && RemoveCharacter(suitOf(myName), '-') == o->name()) {
      candidate = o;
    } else if (contains(o->name(), "Column") && rank == 13 && o->childCount() == 0) {
      candidate = o;
    }
  }
  if (isCard && SolitaireBoard::faceUp(o)) {
    secoundCard = o;
    if (candidate) {
      // Slot 0 keeps the first touched card and slot 1 is overwritten by the latest, so the list
      // never grows past two entries here.
      if (checkBothCards.size() >= 2) {
        checkBothCards[1] = o;
      } else if (checkBothCards.empty() || checkBothCards[0].get() != o) {
        checkBothCards.emplace_back(o);
      }
    }
    for (const auto& c : checkBothCards) {
      // Dragging "Heart-6" over "Club-7" fits when their tags differ, since 7 equals 6 + 1. The
      // loop does not stop at a match, so the later entry wins if both fit.
      if (c && c->tag() != object().tag() && firstRank(c->name()) == firstRank(myName) + 1) candidate = c.get();
    }
  }
}

void SolitaireCardMOveMaker::onTouchEnd(tolvi::physics::HitArea& other) {
  if (!isSingleMovePossible && !isBanchMovePossible) return;
  Object* o = &other.object();
  // Objects are matched by name rather than by identity.
  if (candidate && candidate->name() == o->name()) {
    candidate.reset();
    if (auto* area = object().getComponent<tolvi::physics::HitArea>()) {
      area->setEnabled(false);
      area->setEnabled(true);
    }
  }
  if (secoundCard && secoundCard->name() == o->name()) {
    // When the latest touched card leaves, both entries go, and the comparison starts over with
    // the next contact.
    checkBothCards.clear();
    secoundCard.reset();
  }
}

void SolitaireCardMOveMaker::onEndDrag(ui::PointerEvent& e) { OEndDragOne(e.hit); }

// Settles the drop in order: pick a target, restore touches, refuse what cannot be moved, then
// send or return. A candidate found by the hit area takes precedence over the object under the
// pointer.
void SolitaireCardMOveMaker::OEndDragOne(Object* under) {
  auto* board = SolitaireBoard::Inst();
  auto* manager = gm();
  if (board == nullptr || manager == nullptr || finished()) return;
  if (!onFoundation() && !faceDown()) manager->isCardSelected = true;
  if (!candidate && under != nullptr) {
    // The pointer is over a card's face or back: the card is the object.
    Object* target = under;
    // Climbs from a child graphic to the card that owns it and stops there. An object whose parent
    // is not a card is kept as it is.
    while (target != nullptr && target->getComponent<SolitaireCardMOveMaker>() == nullptr &&
           target->parent() != nullptr && target->parent()->getComponent<SolitaireCardMOveMaker>() != nullptr) {
      target = target->parent();
    }
    candidate = target;
  }
  board->FindObject(myName);
  // Asked before this method raises the panel itself further down. If the panel is already
  // showing, isDragged stays true and the later check sends the card back unless the target is a
  // foundation pile.
  if (!(board->hooks.fakePanelShowing && board->hooks.fakePanelShowing())) manager->isDragged = false;
  SolitaireBoard::catchTouches(&object(), true);
  SolitaireBoard::catchTouches(board->columMainPartent, true);
  if (faceDown() || onFoundation()) {
    call(board->hooks.undoInteractable, manager->undoMove);
    return;
  }
  SolitaireBoard::catchTouches(board->wasteCardObject, true);
  call(board->hooks.fakePanel, true);
  Object* target = candidate.get();
  const Place targetPlace = placeOf(target);
  // A run is never sent to a foundation, and a drop without a target has nowhere to go.
  if (target == nullptr || (isBanchMovePossible && targetPlace.kind == Place::Kind::FoundationPile)) {
    GoBackToOldPosition();
    return;
  }
  SolitaireBoard::catchTouches(oldParentReferance.get(), true);
  SolitaireBoard::catchTouches(board->oldParantReferance.get(), true);
  const bool intoWaste = target->parent() != nullptr && contains(target->parent()->name(), kWastePile);
  const bool intoStock = contains(target->name(), kStockPile);
  if ((intoWaste || intoStock || manager->isDragged) && targetPlace.kind != Place::Kind::FoundationPile) {
    GoBackToOldPosition();
    return;
  }
  SentDataToServer(target);
}

// dropRequest decides from the two places, the card's name and the run flag whether a request
// exists. Without one, the card returns and nothing is sent.
void SolitaireCardMOveMaker::SentDataToServer(Object* target) {
  auto* board = SolitaireBoard::Inst();
  if (finished()) return;
  call(board->hooks.fakePanel, true);
  const auto request = dropRequest(placeOf(object().parent()), isBanchMovePossible, myName, placeOf(target));
  if (!request) {
    GoBackToOldPosition();
    return;
  }
  board->PlayingCardDataSent(request->isMultiple, request->from, request->to, myName, request->isMultiple);
  call(board->hooks.fakePanel, false);
}

// Lays the card out again in its current parent and ends the move: the drag flags, the board's
// references and the tap lock are all cleared. The flags must still be set on entry, since they
// choose which layout is redone.
void SolitaireCardMOveMaker::GoBackToOldPosition() {
  auto* board = SolitaireBoard::Inst();
  auto* manager = gm();
  Object* pile = object().parent();
  oldParentReferance = pile;
  SolitaireBoard::catchTouches(pile, false);
  call(board->hooks.fakePanel, true);
  if (isSingleMovePossible) {
    if (pile != nullptr && pile->name() == kWastePile) board->WasteSetOpenCard();
    if (board->isColumn(pile)) board->SetColumCardPosition(pile);
    isSingleMovePossible = false;
  } else if (isBanchMovePossible) {
    board->SetColumCardPosition(pile);
    isBanchMovePossible = false;
  } else {
    // No drag was active, so there is no layout to redo and the pile takes touches again at once.
    SolitaireBoard::catchTouches(pile, true);
  }
  board->oldParantReferance.reset();
  board->draggedCard.reset();
  if (board->hooks.sound) board->hooks.sound("cardEndDragMusic");
  call(board->hooks.undoInteractable, manager != nullptr && manager->undoMove);
  call(board->hooks.stockInteractable, board->stockOrWasteHoldCards());
  call(board->hooks.fakePanel, false);
  if (manager != nullptr) manager->isCardSelected = false;
}

void SolitaireCardMOveMaker::CardShackAnimation() {
  auto* board = SolitaireBoard::Inst();
  if (board == nullptr || finished()) return;
  call(board->hooks.fakePanel2, true);
  core::Ref<Object> pile(object().parent());
  SolitaireBoard::catchTouches(&object(), false);
  SolitaireBoard::catchTouches(pile.get(), false);
  if (board->hooks.sound) board->hooks.sound("cardEndDragMusic");
  // The callback runs after the 0.3 s shake, so it holds references instead of raw pointers and
  // looks up the board and manager afresh. The tap lock is released only there.
  core::Ref<Object> self(&object());
  tween::punchPosition(transform(), {15, 0, 0}, 0.3, 20, 1, true).onComplete([pile, self] {
    auto* b = SolitaireBoard::Inst();
    if (b == nullptr) return;
    auto* manager = gm();
    call(b->hooks.undoInteractable, manager != nullptr && manager->undoMove);
    SolitaireBoard::catchTouches(self.get(), true);
    SolitaireBoard::catchTouches(pile.get(), true);
    b->oldParantReferance.reset();
    b->draggedCard.reset();
    call(b->hooks.fakePanel, false);
    if (b->hooks.releaseFakePanel2) b->hooks.releaseFakePanel2(0.2f);
    if (manager != nullptr) manager->isCardSelected = false;
  });
}

}  // namespace Solitaire
