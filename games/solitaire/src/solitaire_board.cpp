/*
 * Builds the card objects of the table from the server's answers, lays them out, flips them, and
 * sends the player's moves back as requests. A new game goes through SetupGameCard and an animated
 * deal, while a rejoin places the cards directly; both create them with makeCard. The order of
 * children in a pile is the order of its cards, the last child being the top one, and a card's
 * first child is its back cover. Input is shut through the hooks while cards move or a request
 * goes out. Delayed steps hold a Ref or a watch, because a card or the board may be gone by then.
 */
#include "solitaire_board.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "solitaire_card_move_maker.h"
#include "solitaire_card_names.h"
#include "solitaire_layout.h"
#include "solitaire_move_rules.h"
#include "solitaire_request_records.h"
#include "solitaire_socket_connection.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/physics/hit_area.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/tweens.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using core::Object;

namespace {

// Never null: with no manager instance, callers get one shared blank manager, so reads give its
// defaults and writes land there without reaching a game.
SolitarireGameManager& gm() {
  static SolitarireGameManager fallback;
  auto* manager = SolitarireGameManager::instance();
  return manager != nullptr ? *manager : fallback;
}

ui::RectTransform* rect(Object* object) { return ui::rectOf(object); }

void call(const std::function<void(bool)>& fn, bool value) {
  if (fn) fn(value);
}

// The function is taken by value so that it lives in the coroutine's own frame; the caller has
// long returned when the wait ends.
core::Routine after(double seconds, std::function<void()> fn) {
  co_await core::wait::seconds(seconds);
  fn();
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

ui::Image* faceOf(Object* card) { return card != nullptr ? card->getComponent<ui::Image>() : nullptr; }

void setFaceTouchable(Object* card, bool on) {
  if (auto* face = faceOf(card)) face->setTouchTarget(on);
}

}  // namespace

// ---------------------------------------------------------------- places

bool SolitaireBoard::faceUp(const Object* card) {
  // The cover decides: an active first child means face down. A card without children counts as
  // face up, and null as not face up.
  if (card == nullptr) return false;
  Object* back = card->childCount() > 0 ? card->child(0) : nullptr;
  return back == nullptr || !back->activeSelf();
}

SolitaireCardMOveMaker* SolitaireBoard::cardOf(Object* object) const {
  return object != nullptr ? object->getComponent<SolitaireCardMOveMaker>() : nullptr;
}

bool SolitaireBoard::isColumn(const Object* object) const {
  return object != nullptr && contains(object->name(), "Column_");
}

bool SolitaireBoard::stockOrWasteHoldCards() const {
  return (stockCardObject != nullptr && stockCardObject->childCount() > 0) ||
         (wasteCardObject != nullptr && wasteCardObject->childCount() > 0);
}

// Looks through foundations, then cards, waste and stock, and returns the first match. Only a name
// made wholly of digits goes on to the columns, by the number GiveStringGetNum reads from it, so a
// number of 3 looks for "Column_3". Null comes back after a logged error, and callers have to
// check for it.
Object* SolitaireBoard::FindObject(std::string_view name) const {
  for (Object* pile : foundationObjectList) {
    if (pile != nullptr && pile->name() == name) return pile;
  }
  for (const auto& card : cardObjectList) {
    // Cards already on their way out are passed over, so a name cannot lead to an object about to
    // disappear.
    if (card && !card->destroying() && card->name() == name) return card.get();
  }
  if (wasteCardObject != nullptr && wasteCardObject->name() == name) return wasteCardObject;
  if (stockCardObject != nullptr && stockCardObject->name() == name) return stockCardObject;
  const bool whole = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (whole) {
    const std::string column = "Column_" + std::to_string(GiveStringGetNum(name));
    for (Object* pile : columeObjectsList) {
      if (pile != nullptr && pile->name() == column) return pile;
    }
  }
  core::logError("Finded Object is not get " + std::string(name));
  return nullptr;
}

void SolitaireBoard::catchTouches(Object* object, bool catches) {
  if (object == nullptr) return;
  auto* group = object->getComponent<ui::CanvasGroup>();
  // The group is added on first use, so callers need not prepare the object.
  if (group == nullptr) group = object->addComponent<ui::CanvasGroup>();
  group->setBlocksTouches(catches);
}

void SolitaireBoard::SetColumnsCatchTouches(bool catches) {
  for (Object* column : columeObjectsList) catchTouches(column, catches);
}

// Gives the card its own canvas and touch receiver, added as a pair and later removed as a pair by
// DestoryCanvas. With `onlyNew`, a card that already has a canvas keeps its order and the result
// is false.
bool SolitaireBoard::raise(Object* card, int order, bool onlyNew) {
  if (card == nullptr) return false;
  auto* canvas = card->getComponent<ui::Canvas>();
  if (canvas != nullptr && onlyNew) return false;
  if (canvas == nullptr) {
    canvas = card->addComponent<ui::Canvas>();
    card->addComponent<ui::TouchReceiver>();
  }
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  return true;
}

// Runs on a delay so the card keeps its raised order until its slide is over. The Ref covers a
// card destroyed during the wait, and touches are switched back on at the end.
void SolitaireBoard::DestoryCanvas(Object* card, float seconds) {
  core::Ref<Object> ref(card);
  startRoutine(after(seconds, [ref] {
    Object* c = ref.get();
    if (c == nullptr) return;
    if (auto* canvas = c->getComponent<ui::Canvas>()) core::destroy(canvas);
    if (auto* receiver = c->getComponent<ui::TouchReceiver>()) core::destroy(receiver);
    catchTouches(c, true);
  }));
}

void SolitaireBoard::AllCanvasDestroy() {
  for (const auto& card : cardObjectList) {
    if (!card) continue;
    if (auto* canvas = card->getComponent<ui::Canvas>()) core::destroy(canvas);
    if (auto* receiver = card->getComponent<ui::TouchReceiver>()) core::destroy(receiver);
  }
}

// ---------------------------------------------------------------- building

Object* SolitaireBoard::makeCard(const Card& card, Object* parent) {
  // The object's name is the card name, which is the key FindObject and the requests use. The size
  // comes from `cardSize`, so FixingCardSizing has to run before cards are made; it does not
  // resize cards that already exist.
  Object* object = TolviSDK::node(card.cardName, parent, {{0, 0}, cardSize});
  cardObjectList.emplace_back(object);
  if (auto tag = colourTag(card.cardName)) {
    object->setTag(*tag);
  } else {
    core::logError("PLEASE NOT UNDEFINE TAG FOR CARD =>" + card.cardName);
  }
  // The back cover is the first child; a new card is face down.
  if (art != nullptr) {
    TolviSDK::picture(*art, object, card.cardName, core::Color::white(), true);
    TolviSDK::picture(*art, "Back", object, "CardBack", {{0, 0}, cardSize});
  }
  catchTouches(object, true);
  object->addComponent<tolvi::physics::HitArea>();
  auto* input = object->addComponent<SolitaireCardMOveMaker>();
  input->myName = card.cardName;
  // Read after the cover has been added. Without art there is no cover, so this stays null and
  // faceUp reports the card as face up.
  input->child = object->childCount() > 0 ? object->child(0) : nullptr;
  return object;
}

// The card size follows from the width of the column area. The column and foundation areas keep
// their own width and take only the card height, while each pile takes the full card size.
void SolitaireBoard::FixingCardSizing() {
  if (columMainPartent == nullptr) return;
  const CardSize size = Solitaire::cardSize(rect(columMainPartent)->size().x);
  cardSize = {size.width, size.height};
  if (auto* r = rect(columMainPartent)) r->setSizeDelta({r->sizeDelta().x, size.height});
  if (auto* r = rect(foundationObject)) r->setSizeDelta({r->sizeDelta().x, size.height});
  std::vector<Object*> piles = cardsBGList;
  if (foundationObject != nullptr) {
    for (Object* pile : foundationObject->children()) piles.push_back(pile);
  }
  for (Object* pile : piles) {
    if (auto* r = rect(pile)) r->setSizeDelta(cardSize);
  }
}

void SolitaireBoard::SetupGameCard(const GameSetUpResponse& answer) {
  // The stock stays shut during the deal; endDeal opens it again if any cards are left to turn.
  call(hooks.stockInteractable, false);
  for (const Card& card : answer.data.stock) makeCard(card, stockCardObject);
  std::vector<std::vector<core::Ref<Object>>> columns;
  const auto& tab = answer.data.tab;
  if (tab.size() > columeObjectsList.size()) {
    core::logError("SolitairePlayerSetUpManager || SetupGameCard || " + std::to_string(tab.size()) +
                   " columns for a board of " + std::to_string(columeObjectsList.size()) + ": the rest skipped");
  }
  for (std::size_t i = 0; i < tab.size() && i < columeObjectsList.size(); ++i) {
    std::vector<core::Ref<Object>> column;
    for (const Card& card : tab[i]) {
      // Column cards start out under the stock and move to their columns one by one in
      // dealRoutine.
      Object* made = makeCard(card, stockCardObject);
      // A dealt face takes no touches until flipTo turns it up.
      setFaceTouchable(made, false);
      column.emplace_back(made);
    }
    columns.push_back(std::move(column));
  }
  dealRoutine(std::move(columns));
}

// Deals column by column, starting a card every 0.06 seconds while earlier ones are still sliding.
// The coroutine lambda captures nothing and gets the board and columns as parameters: parameters
// are copied into the coroutine frame, while captures would die with the lambda object when this
// method returns.
void SolitaireBoard::dealRoutine(std::vector<std::vector<core::Ref<Object>>> columns) {
  dealing_ = true;
  call(hooks.fakePanel, true);
  auto routine = [](SolitaireBoard* board, std::vector<std::vector<core::Ref<Object>>> cols) -> core::Routine {
    // The flags are shared between the coroutine and the slide callbacks. `ended` says that every
    // card has been started, and `finished` lets only one callback close the deal. The last card
    // starts at t, `ended` is set near t + 0.16 and that card lands near t + 0.5, so at least one
    // landing in the last column finds the flag set.
    auto ended = std::make_shared<bool>(false);
    auto finished = std::make_shared<bool>(false);
    const std::size_t last = cols.empty() ? 0 : cols.size() - 1;
    for (std::size_t i = 0; i < cols.size(); ++i) {
      Object* column = board->columeObjectsList[i];
      for (std::size_t j = 0; j < cols[i].size(); ++j) {
        Object* card = cols[i][j].get();
        if (card == nullptr) continue;
        card->setParent(column, true);
        // Card j has j cards above it in the column, all still face down, so both arguments are j.
        ui::tweenAnchoredPosition(*rect(card), {0, columnCardY(static_cast<int>(j), static_cast<int>(j))}, 0.5)
            .onComplete([board, ended, finished, i, last, watch = board->watch()] {
              if (!watch.alive() || *finished || !*ended || i != last) return;
              *finished = true;
              board->endDeal();
            });
        co_await core::wait::seconds(0.06);
      }
      co_await core::wait::seconds(0.1);
      // The cards were reparented at once, so the last child is already the column's final card
      // even if it is still sliding.
      board->SetOpenCard(column);
    }
    *ended = true;
    // With no card in the last column no landing would ever close the deal, so it is closed here.
    // The empty check comes first because `last` is 0 for an empty list and must not be used as an
    // index then.
    if (cols.empty() || cols[last].empty()) {
      *finished = true;
      board->endDeal();
    }
  };
  startRoutine(routine(this, std::move(columns)));
}

void SolitaireBoard::endDeal() {
  dealing_ = false;
  call(hooks.fakePanel, false);
  call(hooks.stockInteractable, stockOrWasteHoldCards());
}

// Restores a running game without a deal: each card is put straight into its pile and its cover
// set from `isFaceup`. The stock is shut at the start and opened at the end whatever it holds,
// since an empty stock can still be pressed to turn the waste over.
void SolitaireBoard::SetupRejoinGameCard(const RejoinResponse& answer) {
  const RejoinData& r = answer.data.rejoinData;
  call(hooks.stockInteractable, false);
  SetColumnsCatchTouches(true);
  for (const Card& card : r.stock) makeCard(card, stockCardObject);
  const std::pair<const CardList*, std::string_view> foundations[] = {{&r.foundationCards.Club, "Club"},
                                                                       {&r.foundationCards.Spade, "Spade"},
                                                                       {&r.foundationCards.Heart, "Heart"},
                                                                       {&r.foundationCards.Diamond, "Diamond"}};
  // Piles are matched to suits by object name, so renaming a foundation object in the scene would
  // leave that suit's cards out.
  for (const auto& [list, suit] : foundations) {
    Object* pile = nullptr;
    for (Object* p : foundationObjectList) {
      if (p != nullptr && p->name() == suit) pile = p;
    }
    if (pile == nullptr) continue;
    for (const Card& card : *list) {
      Object* made = makeCard(card, pile);
      setFaceTouchable(made, false);
      rect(made)->setAnchoredPosition({0, 0});
      if (made->childCount() > 0) made->child(0)->setActive(!card.isFaceup);
    }
  }
  for (const Card& card : r.waste) {
    Object* made = makeCard(card, wasteCardObject);
    if (made->childCount() > 0) made->child(0)->setActive(!card.isFaceup);
  }
  // Has to wait until all waste cards exist, because each position depends on how many there are.
  WasteSetOpenCard();
  if (r.tab.size() > columeObjectsList.size()) {
    core::logError("SolitairePlayerSetUpManager || SetupRejoinGameCard || " + std::to_string(r.tab.size()) +
                   " columns for a board of " + std::to_string(columeObjectsList.size()) + ": the rest skipped");
  }
  for (std::size_t i = 0; i < r.tab.size() && i < columeObjectsList.size(); ++i) {
    // Counted over the whole column before any card is placed, since every position needs the
    // total. With five cards, three of them face down, the calls run from columnCardY(0, 3) to
    // columnCardY(4, 3).
    const int faceDown = static_cast<int>(
        std::count_if(r.tab[i].begin(), r.tab[i].end(), [](const Card& c) { return !c.isFaceup; }));
    for (std::size_t j = 0; j < r.tab[i].size(); ++j) {
      Object* made = makeCard(r.tab[i][j], columeObjectsList[i]);
      rect(made)->setAnchoredPosition({0, columnCardY(static_cast<int>(j), faceDown)});
      if (made->childCount() > 0) made->child(0)->setActive(!r.tab[i][j].isFaceup);
    }
  }
  call(hooks.stockInteractable, true);
}

void SolitaireBoard::ResetBoard() {
  // Stopped before the cards go, so an unfinished deal cannot carry on into the next board.
  stopAllRoutines();
  // Gone at once, so the board built next in the same frame counts only its own cards.
  for (const auto& card : cardObjectList) {
    if (card) core::destroyImmediate(card.get());
  }
  cardObjectList.clear();
  wasteCardList.clear();
  undoCardList_.clear();
  draggedCard.reset();
  oldParantReferance.reset();
  dealing_ = false;
  // The stopped routines may have been the ones to switch touches back on, so every pile is reset
  // here.
  SetColumnsCatchTouches(true);
  catchTouches(stockCardObject, true);
  catchTouches(wasteCardObject, true);
  catchTouches(foundationObject, true);
  for (Object* pile : foundationObjectList) catchTouches(pile, true);
  catchTouches(columMainPartent, true);
}

// ---------------------------------------------------------------- layouts and flips

void SolitaireBoard::afterLayoutSlide(Object* column) {
  // Reached once for each card that finishes its slide, so everything here must bear being
  // repeated. The undo button returns only if the manager's `undoMove` allows it, and the shuffle
  // text is cleared once stock and waste are both empty.
  call(hooks.undoInteractable, gm().undoMove);
  catchTouches(column, true);
  call(hooks.stockInteractable, stockOrWasteHoldCards());
  if (!stockOrWasteHoldCards() && hooks.shuffleText) hooks.shuffleText("");
  call(hooks.fakePanel, false);
  gm().isCardSelected = false;
}

// Slides every card of the column to the place its child index gives it, so cards must be
// reparented before the call. Two panels and the column's own touches are shut meanwhile.
// afterLayoutSlide lifts the first panel and the touch block, while the second panel has its own
// timed release.
void SolitaireBoard::SetColumCardPosition(Object* column) {
  if (column == nullptr) return;
  call(hooks.fakePanel2, true);
  catchTouches(column, false);
  call(hooks.fakePanel, true);
  if (hooks.sound) hooks.sound("setColumnMusic");
  const std::vector<Object*> cards = column->children();
  const int faceDown = static_cast<int>(std::count_if(cards.begin(), cards.end(), [](Object* c) { return !faceUp(c); }));
  core::Ref<Object> columnRef(column);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Object* card = cards[i];
    // Only face-up cards become touchable; covered ones keep the state they had.
    if (faceUp(card)) {
      setFaceTouchable(card, true);
      catchTouches(card, true);
    }
    ui::tweenAnchoredPosition(*rect(card), {0, columnCardY(static_cast<int>(i), faceDown)}, 0.5)
        .onComplete([this, columnRef, watch = watch()] {
          if (watch.alive() && columnRef) afterLayoutSlide(columnRef.get());
        });
    // Slightly longer than the 0.5 second slide, so a raised card does not drop behind others on
    // the way.
    DestoryCanvas(card, 0.52f);
  }
  // An empty column has no slide to end the layout.
  if (cards.empty()) afterLayoutSlide(column);
  if (hooks.releaseFakePanel2) hooks.releaseFakePanel2(0.4f);
}

// Turns the card in two equal halves, so 0.1 gives 0.2 seconds in all. The cover is switched at
// -90 degrees, where the card is edge-on and the change cannot be seen. Touch follows the face: on
// when shown, off when covered. If the card is gone by the middle, `done` is not called.
void SolitaireBoard::flipTo(Object* card, bool showBack, float half, std::function<void()> done) {
  core::Ref<Object> ref(card);
  card->transform().setLocalEulerAngles({0, -180, 0});
  tween::localRotate(card->transform(), {0, -90, 0}, half).onComplete([ref, showBack, half, done = std::move(done)] {
    Object* c = ref.get();
    if (c == nullptr) return;
    if (c->childCount() > 0) c->child(0)->setActive(showBack);
    setFaceTouchable(c, !showBack);
    tween::localRotate(c->transform(), {0, 0, 0}, half).onComplete([done] {
      if (done) done();
    });
  });
}

// Turns up only the last child, and leaves an empty column or an open top card alone, so it can be
// called after any change to a column.
void SolitaireBoard::SetOpenCard(Object* column) {
  if (column == nullptr || column->childCount() == 0) return;
  Object* top = column->child(column->childCount() - 1);
  if (faceUp(top)) return;
  flipTo(top, false, 0.1f, [this, watch = watch()] {
    if (watch.alive() && !stockOrWasteHoldCards() && hooks.shuffleText) hooks.shuffleText("");
  });
}

void SolitaireBoard::WasteSetOpenCard() {
  if (wasteCardObject == nullptr) return;
  const std::vector<Object*> cards = wasteCardObject->children();
  const int n = static_cast<int>(cards.size());
  // Only the top waste card may be picked up, so all those beneath it stop taking touches.
  for (int i = 0; i < n - 1; ++i) catchTouches(cards[i], false);
  for (int i = 0; i < n; ++i) {
    const ui::Vec2 to{wasteCardX(i, n), 0};
    // The last three cards slide and deeper ones jump into place. With five cards, indices 2, 3
    // and 4 slide while 0 and 1 are set directly; with three or fewer, all slide.
    if (i >= n - 3) {
      ui::tweenAnchoredPosition(*rect(cards[i]), to, 0.1);
    } else {
      rect(cards[i])->setAnchoredPosition(to);
    }
  }
  if (n > 0) {
    catchTouches(wasteCardObject, true);
    catchTouches(cards[n - 1], true);
    DestoryCanvas(cards[n - 1], 0.1f);
  }
  oldParantReferance.reset();
  if (hooks.releaseFakePanel2) hooks.releaseFakePanel2(0.2f);
  gm().isCardSelected = false;
}

// `isRotate` true leaves the cover showing, false the face. An open card is normally left alone;
// only an undo may turn it, and the undo flag is used up by that one flip. If a column was given
// and still exists, it is laid out after the flip, because spacing depends on which cards are face
// down.
void SolitaireBoard::RotateCardOfCOlumn(std::string_view cardName, bool isRotate, Object* toObject) {
  Object* card = FindObject(cardName);
  if (card == nullptr) return;
  SolitarireGameManager& manager = gm();
  if (faceUp(card) && !manager.isUndo) return;
  manager.isUndo = false;
  core::Ref<Object> column(toObject);
  const bool hadColumn = toObject != nullptr;
  flipTo(card, isRotate, 0.1f, [this, column, hadColumn, watch = watch()] {
    if (!watch.alive()) return;
    if (hadColumn && column) SetColumCardPosition(column.get());
  });
  catchTouches(card, true);
}

// ---------------------------------------------------------------- score floats

Object* SolitaireBoard::floatText(Object* from, const std::string& text) {
  // Returns null if there is no parent, source or art, and the caller then shows nothing. The
  // label starts at zero width and height and grows to full size in 0.4 seconds.
  if (cardPoint == nullptr || from == nullptr || art == nullptr) return nullptr;
  Object* label = TolviSDK::node("ScoreAnimation", cardPoint, {{0, 0}, {200, 80}});
  label->transform().setPosition(from->transform().position());
  TolviSDK::label(*art, "Text", label, text, {{0, 0}, {200, 80}}, {.size = 44, .bold = true});
  raise(label, 300);
  label->transform().setLocalScale({0, 0, 1});
  tween::scale(label->transform(), core::Vec3{1, 1, 1}, 0.4).setEase(tween::Ease::OutBack);
  return label;
}

void SolitaireBoard::ScoreAnimation(Object* from, int value, float seconds) {
  if (value == 0) return;
  Object* label = floatText(from, scoreFloatText(value));
  if (label == nullptr) return;
  core::Ref<Object> ref(label);
  // The target is read now, not after the wait. Without a score text the label's own position is
  // used, so it stays put until it is destroyed.
  const core::Vec3 to = myscoreText != nullptr ? myscoreText->transform().position() : label->transform().position();
  // The wait equals the label's growing time, so it reaches full size before it starts to fly.
  startRoutine(after(0.4, [ref, to, seconds] {
    if (!ref) return;
    tween::move(ref->transform(), to, seconds).onComplete([ref] {
      if (ref) core::destroy(ref.get());
    });
  }));
}

// ---------------------------------------------------------------- requests

bool SolitaireBoard::FindPreviousCardOnOrOff(Object* card) const {
  // Tells whether the card directly beneath this one in its pile is face up. The bottom card, at
  // index 0, has none and gives false, as does a card without a parent.
  if (card == nullptr || card->parent() == nullptr) return false;
  const int index = card->siblingIndex();
  if (index <= 0) return false;
  return faceUp(card->parent()->child(index - 1));
}

void SolitaireBoard::PlayingCardDataSent(bool multipleOrNot, const std::string& fromName, const std::string& toName,
                                         const std::string& selectedCardName, bool isMultiple) {
  // The lookup may give null, since "DeckShuffle" stands in the card field when the waste is
  // turned over; `previousCard` is then false.
  Object* card = FindObject(selectedCardName);
  // Input is shut before sending so that no second move starts meanwhile. Nothing in this method
  // opens it again.
  call(hooks.fakePanel, true);
  call(hooks.stockInteractable, false);
  SolitarireGameManager& manager = gm();
  SentMoveCardData request;
  request.data.tableId = manager.tableId;
  request.data.userId = manager.myUserId;
  request.data.from = fromName;
  request.data.multipleCardOpen = multipleOrNot;
  request.data.isMultiple = isMultiple;
  request.data.to = toName;
  request.data.selectedCard = selectedCardName;
  // Read from the pile the card hangs in at this moment, so a call made after reparenting would
  // describe the new pile instead.
  request.data.previousCard = FindPreviousCardOnOrOff(card);
  manager.isUndo = false;
  if (auto* connection = SolitaireSocketConnection::instance()) {
    connection->DataSentToSocket(tolvi::json::write(request), "PLAYING_CARD");
  }
  call(hooks.undoInteractable, false);
}

// Like PlayingCardDataSent, but sends the card's position and no source or target pile. It leaves
// the stock button as it is.
void SolitaireBoard::AutoMoveCardDataSent(bool multipleOrNot, const std::string& cardPosition,
                                          const std::string& selectedCardName, bool isMultiple) {
  Object* card = FindObject(selectedCardName);
  call(hooks.fakePanel, true);
  SolitarireGameManager& manager = gm();
  AutoMoveRequest request;
  request.data.tableId = manager.tableId;
  request.data.selectedCard = selectedCardName;
  request.data.cardPosition = cardPosition;
  request.data.multipleCardOpen = multipleOrNot;
  request.data.previousCard = FindPreviousCardOnOrOff(card);
  request.data.userId = manager.myUserId;
  request.data.isMultiple = isMultiple;
  manager.isUndo = false;
  call(hooks.undoInteractable, false);
  if (auto* connection = SolitaireSocketConnection::instance()) {
    connection->DataSentToSocket(tolvi::json::write(request), "AUTO_MOVE_CARD");
  }
}

// Turns the top stock card onto the waste. With an empty stock the direction is reversed, from
// waste to stock, and "DeckShuffle" takes the place of a card name.
void SolitaireBoard::OpenStockCardRequest() {
  call(hooks.fakePanel2, true);
  if (stockCardObject != nullptr && stockCardObject->childCount() > 0) {
    PlayingCardDataSent(false, std::string(kStockPile), std::string(kWastePile),
                        stockCardObject->child(stockCardObject->childCount() - 1)->name(), false);
  } else {
    PlayingCardDataSent(false, std::string(kWastePile), std::string(kStockPile), "DeckShuffle", false);
  }
  call(hooks.undoInteractable, false);
}

}  // namespace Solitaire
