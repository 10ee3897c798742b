/*
 * Builds and runs the middle of the table: the wild card, the closed, open and finish slots, the
 * scrolling list of discarded cards and the action buttons. Card views come from the hand
 * controller given to build, so build has to run before the setters have anything to fill. A
 * reshuffle is a chain: shuffle slides two decks apart, SpreadShuffleCard sends cards back to the
 * middle one timed step after another, and EndShuffle brings the table back and fills it from the
 * saved record. The button setters decide from the game manager's state and the hand, and have to
 * be called again when those change.
 */
#include "pool_rummy_table_contoller.h"

#include "pool_rummy_card_controler.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_tag_controller.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/scroll_view.h"
#include "tolvi/ui/tweens.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}
void show(ui::Button* button, bool on) {
  if (button != nullptr) button->object().setActive(on);
}
void destroyChildren(core::Object* holder) {
  if (holder == nullptr) return;
  for (core::Object* child : holder->children()) core::destroy(child);
}

// Without a game manager the answer is false, so callers then take the path of the other variants.
bool pointsRummy() {
  const auto* gm = PoolRummy_GameManager::instance();
  return gm != nullptr && gm->rummyType == "POINT_RUMMY";
}

}  // namespace

// The timed step is registered, scheduled and cancelled by this name. shuffle and ResetAllGame
// rely on it to stop a spread that is waiting for its next card.
constexpr const char* kSpread = "SpreadShuffleCard";

void PoolRummy_TableContoller::onWake() {
  registerOperation(kSpread, [this] { SpreadShuffleCard(); });
  registerOperation("SetGroupButton", [this] { SetGroupButton(); });
  registerOperation("SetDiscardAndFinishButton", [this] { SetDiscardAndFinishButton(); });
}

void PoolRummy_TableContoller::onEnable() {
  PoolRummy_GameManager::ResetAllGameAction.join(this, [this] { ResetAllGame(); });
}

void PoolRummy_TableContoller::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

// Both arguments are kept as pointers for cards made later, so they have to outlive this
// controller's use of them.
void PoolRummy_TableContoller::build(TolviSDK::SceneArt& art, PoolRummy_CardControler& hand) {
  hand_ = &hand;
  art_ = &art;
  core::Object* root = &object();
  const core::Vec2 card{PoolRummy_CardDetailHolder::kCardWidth, PoolRummy_CardDetailHolder::kCardHeight};
  tableCard = TolviSDK::node("TableCard", root, {{0, 110}, {900, 260}}, false);
  tableCardsHolderCanvasGroup = tableCard->addComponent<ui::CanvasGroup>();
  wildCardHolder = TolviSDK::node("WildCard", tableCard.get(), {{-330, 0}, card});
  closedDeskHolder = TolviSDK::node("ClosedCard", tableCard.get(), {{-170, 0}, card});
  openCardHolder = TolviSDK::node("OpenCardBg", tableCard.get(), {{0, 0}, card});
  // The slot pictures are children of the holders, next to the cards. Clearing these two holders
  // therefore has to go by card: SetOpenCard destroys the views in its list, and ResetAllGame
  // looks for PoolRummy_CardDetailHolder. destroyChildren would take the picture too.
  TolviSDK::picture(art, "Slot", openCardHolder.get(), "", {{0, 0}, card}, core::Color{0, 0, 0, 0.2f});
  finishCardHolder = TolviSDK::node("FinishCard", tableCard.get(), {{200, 0}, card});
  TolviSDK::picture(art, "Slot", finishCardHolder.get(), "", {{0, 0}, card}, core::Color{1, 1, 1, 0.15f}, true);
  // Made once and given a new face by SetWildCardSprite, unlike the cards in the other slots,
  // which are created anew.
  wildCard_ = hand.CreateCard(wildCardHolder.get());
  deckHolder = TolviSDK::node("DeckHolder", root, {{0, 110}, {900, 260}}, false);

  // The discarded-card list: a scrolling row under its two buttons.
  descardedCardObject = TolviSDK::node("DiscardedCards", root, {{0, 300}, {1300, 220}}, false);
  TolviSDK::picture(art, "Back", descardedCardObject.get(), "Panel", {{0, 0}, {1300, 220}}, core::Color{0, 0, 0, 0.75f}, true);
  core::Object* viewport = TolviSDK::node("Viewport", descardedCardObject.get(), {{0, 0}, {1260, 200}});
  openDeckCardContent = TolviSDK::node("Content", viewport, {{0, 0}, {1260, 200}});
  auto* scroll = descardedCardObject->addComponent<ui::ScrollView>();
  scroll->setContent(openDeckCardContent->getComponent<ui::RectTransform>());
  scroll->setViewport(viewport->getComponent<ui::RectTransform>());
  const TolviSDK::TextLook small{.size = 24, .bold = true};
  opendiscardedCardButton =
      TolviSDK::button(art, "OpenDiscardedCards", tableCard.get(), "Button", {{0, 110}, {160, 44}}, "DISCARDS", small);
  closediscardedCardButton =
      TolviSDK::button(art, "CloseDiscardedCards", root, "Button", {{0, 430}, {160, 44}}, "CLOSE", small);
  for (ui::Button* b : {opendiscardedCardButton.get(), closediscardedCardButton.get()}) {
    if (auto* image = b->object().getComponent<ui::Image>()) image->setColor(core::Color{0.1f, 0.35f, 0.28f, 1});
    b->object().setActive(false);
  }

  playerScore = TolviSDK::label(art, "PlayerScore", root, "0", {{-820, -250}, {200, 60}}, {.size = 34, .bold = true});
  show(&playerScore->object(), false);

  allButtonHolder = TolviSDK::node("AllButtonHolder", root, {{0, -170}, {1400, 90}});
  const TolviSDK::TextLook look{.size = 30, .bold = true};
  // Buttons are 200 wide and mostly 225 apart, which leaves a gap of 25. Each starts hidden until
  // a setter offers it.
  const auto make = [&](const char* name, const char* caption, float x) {
    ui::Button* b = TolviSDK::button(art, name, allButtonHolder.get(), "Button", {{x, 0}, {200, 76}}, caption, look);
    b->object().setActive(false);
    return b;
  };
  sortButton = make("SortButton", "SORT", -450);
  groupButton = make("GroupButton", "GROUP", -225);
  descardButton = make("DiscardButton", "DISCARD", 0);
  finishButton = make("FinishButton", "FINISH", 225);
  declairButton = make("DeclareButton", "DECLARE", 450);
  dropButton = make("DropButton", "DROP", 650);
  // Points rummy's drop choices: drop now on the own turn, or drop and move to another table.
  dropYesButton = make("DropYesButton", "DROP", 650);
  dropAndMoveButton = make("DropAndMoveButton", "DROP & MOVE", 650);
  // Outside the button bar: it stays on offer after an own drop hides the bar.
  switchTableButton = TolviSDK::button(art, "SwitchTableButton", root, "Button", {{-650, -170}, {200, 76}}, "SWITCH", look);
  switchTableButton->object().setActive(false);
}

// A plain card back with no PoolRummy_CardDetailHolder, for places where a card is only seen.
// Before build has set art_ it is an empty node of card size.
core::Object* PoolRummy_TableContoller::FakeCard(core::Object* parent, const std::string& name) {
  const core::Vec2 size{PoolRummy_CardDetailHolder::kCardWidth, PoolRummy_CardDetailHolder::kCardHeight};
  core::Object* card = TolviSDK::node(name, parent, {{0, 0}, size});
  if (art_ != nullptr) TolviSDK::picture(*art_, card, "CardBack");
  return card;
}

// Returns null until build has supplied the hand, so callers test the result before they tag the
// card.
PoolRummy_CardDetailHolder* PoolRummy_TableContoller::DeckCard(core::Object* holder) {
  PoolRummy_CardDetailHolder* view = hand_ != nullptr ? hand_->CreateCard(holder) : nullptr;
  return view;
}

void PoolRummy_TableContoller::ShowTableCard() { show(tableCard.get(), true); }

// An empty list keeps the wild card already shown; otherwise the first id counts and the rest are
// ignored.
void PoolRummy_TableContoller::SetWildCardSprite(const std::vector<std::string>& trumpCard) {
  if (trumpCard.empty()) return;
  wildCardName = trumpCard.front();
  if (wildCard_ && hand_ != nullptr) hand_->SetCardSprite(*wildCard_, wildCardName);
}

// Rebuilds the closed desk from nothing: a real card tagged CloseCard, then a plain back added
// after it. The old children are destroyed first so that repeated calls don't pile up cards.
void PoolRummy_TableContoller::SetClosedCard() {
  destroyChildren(closedDeskHolder.get());
  closedCardList.clear();
  if (PoolRummy_CardDetailHolder* view = DeckCard(closedDeskHolder.get())) {
    view->getComponent<PoolRummy_TagController>()->Mytag = Tag::CloseCard;
    closedCardList.emplace_back(view);
  }
  fakeCard = FakeCard(closedDeskHolder.get(), "FakeCard");
}

// With an empty list the slot stays as it is. A card put here remains until ResetAllGame removes
// it.
void PoolRummy_TableContoller::SetFinishCard(const std::vector<std::string>& finishDeck) {
  if (finishDeck.empty() || hand_ == nullptr) return;
  if (PoolRummy_CardDetailHolder* view = DeckCard(finishCardHolder.get())) {
    view->getComponent<PoolRummy_TagController>()->Mytag = Tag::FinishCard;
    hand_->SetCardSprite(*view, finishDeck.front());
  }
}

void PoolRummy_TableContoller::SetTableCard(const ReshuffleCardEventRecieved& record) {
  SetClosedCard();
  SetOpenCard(record.data.opendDeck);
}

// Can start while an earlier reshuffle is still running: the pending step is cancelled and the old
// decks and cards are destroyed before the counter goes back to 0. The record is stored because
// its open deck isn't needed until EndShuffle, after the animation.
void PoolRummy_TableContoller::shuffle(const ReshuffleCardEventRecieved& record) {
  cancel(kSpread);
  destroyChildren(deckHolder.get());
  shuffleRecord_ = record;
  shuffleCardNo_ = 0;
  show(opendiscardedCardButton.get(), false);
  show(tableCard.get(), false);
  show(deckHolder.get(), true);
  Deck1 = FakeCard(deckHolder.get(), "Deck1");
  Deck2 = FakeCard(deckHolder.get(), "Deck2");
  ui::tweenAnchoredPosition(*Deck1->getComponent<ui::RectTransform>(), {150, 0}, kShuffleSlide);
  core::Ref<PoolRummy_TableContoller> self(this);
  // Both decks slide for the same time, so the end of the second one is enough to start the
  // spread. The callback tests self because the controller may be gone by then.
  ui::tweenAnchoredPosition(*Deck2->getComponent<ui::RectTransform>(), {-150, 0}, kShuffleSlide).onComplete([self] {
    if (self) self->SpreadShuffleCard();
  });
}

void PoolRummy_TableContoller::SpreadShuffleCard() {
  // Once the decks are destroyed, a late call ends here.
  if (!Deck1 || !Deck2 || hand_ == nullptr) return;
  const int no = shuffleCardNo_++;
  // Cards leave the two decks in turn: 0, 2 and 4 from Deck1, 1, 3 and 5 from Deck2.
  PoolRummy_CardDetailHolder* card = hand_->CreateCard(no % 2 == 0 ? Deck1.get() : Deck2.get());
  card->object().setName("ShuffleCard" + std::to_string(no));
  // Moving the card under deckHolder makes (0, 0) the middle of the table rather than of its own
  // deck. It also lets the card outlive the deck, which is destroyed while the last cards are
  // still moving.
  card->object().setParent(deckHolder.get(), true);
  if (card->cardCanvasGroup) card->cardCanvasGroup->setBlocksTouches(false);
  core::Ref<PoolRummy_TableContoller> self(this);
  auto move = ui::tweenAnchoredPosition(*card->cardRectTransfrom, {0, 0}, kShuffleGather);
  // The steps run from 0 to kShuffleCards - 1. If that count were 10, cards 0 to 8 would each
  // schedule the next one, and card 9 would fall through to the ending below.
  if (no + 1 < kShuffleCards) {
    callLater(kSpread, kShuffleStep);
    return;
  }
  core::destroy(Deck1.get());
  core::destroy(Deck2.get());
  // Only the last card carries this callback. The earlier ones started sooner with the same travel
  // time, so the table comes back when the last one arrives.
  move.onComplete([self] {
    if (self) self->EndShuffle();
  });
}

void PoolRummy_TableContoller::EndShuffle() {
  destroyChildren(deckHolder.get());
  show(deckHolder.get(), false);
  show(tableCard.get(), true);
  show(opendiscardedCardButton.get(), true);
  SetTableCard(shuffleRecord_);
}

// Rebuilds the row on each opening, so it shows the deck passed in and not what was listed before.
// The open and close buttons change places.
void PoolRummy_TableContoller::ShowDiscardedCards(const std::vector<std::string>& opendDeck) {
  if (!openDeckCardContent || hand_ == nullptr) return;
  destroyChildren(openDeckCardContent.get());
  show(descardedCardObject.get(), true);
  show(opendiscardedCardButton.get(), false);
  show(closediscardedCardButton.get(), true);
  constexpr float kStep = PoolRummy_CardDetailHolder::kCardWidth + 10;
  float x = -600 + PoolRummy_CardDetailHolder::kCardWidth / 2;
  // Walks the deck backwards, so its last id is at the left end. Positions are card centres: if a
  // card were 100 wide, they would be -550, -440, -330 and so on, with gaps of 10.
  for (auto id = opendDeck.rbegin(); id != opendDeck.rend(); ++id, x += kStep) {
    PoolRummy_CardDetailHolder* view = hand_->CreateCard(openDeckCardContent.get());
    hand_->SetCardSprite(*view, *id);
    view->transform().setLocalScale({1, 1, 1});
    view->cardRectTransfrom->setAnchoredPosition({x, 0});
    if (view->cardCanvasGroup) view->cardCanvasGroup->setBlocksTouches(false);
  }
  if (auto* scroll = descardedCardObject->getComponent<ui::ScrollView>()) ui::tweenNormalizedPosition(*scroll, {0, 0}, 0.1);
}

// The cards stay in the hidden row until the next ShowDiscardedCards clears them.
void PoolRummy_TableContoller::CloseDiscardedCards() {
  show(descardedCardObject.get(), false);
  show(opendiscardedCardButton.get(), true);
  show(closediscardedCardButton.get(), false);
}

// Replaces the whole open pile in deck order, so the last id is created last. An empty deck leaves
// the slot bare.
void PoolRummy_TableContoller::SetOpenCard(const std::vector<std::string>& opendDeck) {
  for (auto& view : openCardDeskList) {
    if (view) core::destroy(&view->object());
  }
  openCardDeskList.clear();
  show(opendiscardedCardButton.get(), true);
  for (const std::string& id : opendDeck) {
    PoolRummy_CardDetailHolder* view = DeckCard(openCardHolder.get());
    // Null here means there is no hand, so the use of hand_ below relies on this test.
    if (view == nullptr) break;
    view->getComponent<PoolRummy_TagController>()->Mytag = Tag::OpenCard;
    hand_->SetCardSprite(*view, id);
    openCardDeskList.emplace_back(view);
    // Keeps just the newest views. If kOpenCardsShown were 3, the ids A, B, C, D, E would drop A
    // when D arrives and B when E does, leaving C, D, E.
    if (openCardDeskList.size() > kOpenCardsShown) {
      if (openCardDeskList.front()) core::destroy(&openCardDeskList.front()->object());
      openCardDeskList.erase(openCardDeskList.begin());
    }
  }
}

// The score belongs to points rummy; in other variants the call changes nothing and the label
// stays hidden.
void PoolRummy_TableContoller::SetPlayerScore(const std::string& score) {
  if (!pointsRummy() || !playerScore) return;
  show(&playerScore->object(), true);
  playerScore->setText(score, true);
}

int PoolRummy_TableContoller::HandCardCount() const {
  if (hand_ == nullptr || !hand_->my13CardHolder) return 0;
  int n = 0;
  // A card being destroyed can still be among the children. Counting it would give 14 for a hand
  // that is already down to 13, and the buttons that depend on the count would be wrong.
  for (core::Object* child : hand_->my13CardHolder->children()) n += !child->destroying();
  return n;
}

// Sorting is offered while the hand is a single group; once it is split into more, the button
// goes.
void PoolRummy_TableContoller::SetSortButton() { show(sortButton.get(), hand_ != nullptr && hand_->groupCount == 1); }

void PoolRummy_TableContoller::SetGroupButton() {
  const auto* gm = PoolRummy_GameManager::instance();
  show(groupButton.get(), gm != nullptr && gm->selectCardCount > 1);
}

// Needs a hand of 14, the 13 held plus the one drawn, and exactly one selected card. With 13
// cards, or with two selected, both buttons are hidden.
void PoolRummy_TableContoller::SetDiscardAndFinishButton() {
  const auto* gm = PoolRummy_GameManager::instance();
  const bool on = gm != nullptr && HandCardCount() == 14 && gm->selectCardCount == 1;
  show(descardButton.get(), on);
  show(finishButton.get(), on);
}

// The turn matters only to the points rummy button. The plain drop button depends on the round's
// state and on a hand of exactly 13, so it goes once a drawn card makes 14.
void PoolRummy_TableContoller::SetDropButton(bool isYrTurn) {
  auto* gm = PoolRummy_GameManager::instance();
  if (gm == nullptr) return;
  gm->isRejoin = 0.7f;
  if (pointsRummy()) {
    show(dropYesButton.get(), isYrTurn);
  } else {
    show(dropAndMoveButton.get(), false);
  }
  const bool over = gm->poolTableState == PoolRummyCustom_TableState::ROUND_OVER ||
                    gm->poolTableState == PoolRummyCustom_TableState::FINISH_TIMER_START;
  show(dropButton.get(), !over && HandCardCount() == 13);
}

// Acts on the cards in the two slots at the time of the call. Cards created afterwards by
// SetClosedCard or SetOpenCard don't take over the setting, and children without a CanvasGroup are
// passed over.
void PoolRummy_TableContoller::SetDeckInput(bool on) {
  for (core::Object* holder : {closedDeskHolder.get(), openCardHolder.get()}) {
    if (holder == nullptr) continue;
    for (core::Object* child : holder->children()) {
      if (auto* group = child->getComponent<ui::CanvasGroup>()) group->setBlocksTouches(on);
    }
  }
}

// Clears the closed, open and finish cards but keeps the wild card view, which is hidden along
// with tableCard and gets a new face later. The switch button is made pressable again while
// hidden, so its next showing doesn't start disabled.
void PoolRummy_TableContoller::ResetAllGame() {
  destroyChildren(closedDeskHolder.get());
  for (auto& view : openCardDeskList) {
    if (view) core::destroy(&view->object());
  }
  if (finishCardHolder) {
    for (core::Object* child : finishCardHolder->children()) {
      if (child->getComponent<PoolRummy_CardDetailHolder>() != nullptr) core::destroy(child);
    }
  }
  show(switchTableButton.get(), false);
  if (switchTableButton) switchTableButton->setInteractable(true);
  show(opendiscardedCardButton.get(), false);
  show(closediscardedCardButton.get(), false);
  show(descardedCardObject.get(), false);
  // A reshuffle under way ends with the reset: no card of it lands on a fresh table.
  cancel(kSpread);
  destroyChildren(deckHolder.get());
  show(deckHolder.get(), false);
  show(tableCard.get(), false);
  isClick = true;
  if (pointsRummy() && playerScore) playerScore->setText("0", true);
  closedCardList.clear();
  openCardDeskList.clear();
}

}  // namespace PoolRummy
