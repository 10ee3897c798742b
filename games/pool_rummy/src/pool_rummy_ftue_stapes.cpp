// The tutorial's 17 steps and their tap handlers: a two-seat table, a fixed deal, sort, a draw
// from the closed deck, a discard, the opponent's draw and discard, a pick from the open deck, the
// finish, the finished hand's groups shown one kind after another, declare and the win.
#include <initializer_list>

#include "pool_rummy_all_button_controller.h"
#include "pool_rummy_card_controler.h"
#include "pool_rummy_card_drag_and_drop.h"
#include "pool_rummy_ftue_manager.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_tag_controller.h"
#include "pool_rummy_table_contoller.h"
#include "pool_rummy_table_setting.h"
#include "pool_rummy_user_data.h"
#include "tolvi/core/log.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// The practice hand's ids carry deck 1 (and the printed joker is "J_J_J_1"): the table draws a face
// only for a full card id.
Card group(std::initializer_list<const char*> ids, const char* type, int points) {
  Card c;
  for (const char* id : ids) c.group.emplace_back(id);
  c.groupType = type;
  c.cardPoints = points;
  return c;
}

const Card kPure = group({"S_10_0_1", "S_11_0_1", "S_12_0_1", "S_13_0_1"}, "Pure Sequence", 0);
const Card kImpure = group({"H_14_0_1", "C_6_J_1", "H_3_0_1", "H_4_0_1"}, "Impure Sequence", 0);
const Card kSet = group({"H_7_0_1", "D_7_0_1", "J_J_J_1"}, "Set", 0);

// The group order matters: pure sequence 0, impure sequence 1, set 2 and the changing rest 3. The
// glow steps choose groups by these numbers, and step 5 looks for the card drawn in step 4 at the
// end of the hand, so a new card goes last in `last`.
std::vector<Card> sortedWith(const Card& last) { return {kPure, kImpure, kSet, last}; }

void logStep(int step, const std::string& more = {}) {
  core::logInfo("V52KD_FTUE || STAPE" + std::to_string(step) + more);
}

// Seat 0 is the player, seat 1 the opponent. The result is null when the table settings or the
// seat do not exist, so every caller tests it.
PoolRummy_UserData* seat(std::size_t i) {
  auto* seats = PoolRummy_TableSetting::Inst();
  return seats != nullptr && i < seats->playerList.size() ? seats->playerList[i].get() : nullptr;
}

}  // namespace

// The table is set up before the first wait, so still inside the `NextSTAPE` call. Typing comes
// last because the completed text is what leads on to step 2: with the default values the last of
// its 22 letters appears about 1.55 s after typing starts (0.5 + 21 x 0.05).
core::Routine PoolRummy_FTUEManager::STAPE1() {
  logStep(1);
  if (auto* m = gm()) {
    m->TableSetting(2, 2);
    if (auto* own = seat(0)) own->playerSeatIndex = 0;
    if (auto* other = seat(1)) other->playerSeatIndex = 1;
    m->playerCount = 2;
    m->SetDealer(1);
    m->isMyturn = true;
  }
  if (auto* c = centre(); c != nullptr && c->opendiscardedCardButton) c->opendiscardedCardButton->setInteractable(false);
  co_await core::wait::seconds(1);
  typeStep(1);
}

core::Routine PoolRummy_FTUEManager::STAPE2() {
  logStep(2);
  co_await core::wait::seconds(1);
  typeStep(2);
  co_await core::wait::seconds(0.5);
  _trumpCard = {"C_6_0_1"};
  // All 13 cards arrive as a single "Invalid" group, which leaves the sort in step 3 something to
  // arrange.
  _cards.assign(1, group({"S_11_0_1", "S_10_0_1", "S_12_0_1", "S_13_0_1", "H_14_0_1", "C_6_J_1", "H_3_0_1", "H_4_0_1", "H_7_0_1",
                          "D_7_0_1", "S_3_0_1", "S_5_0_1", "J_J_J_1"},
                         "Invalid", 80));
  providedCardRecieved.trumpCard = _trumpCard;
  providedCardRecieved.openDeckCard = {"S_11_0_1"};
  providedCardRecieved.cards = _cards;
  if (auto* h = cards()) h->CardSpradeAnimation(providedCardRecieved);
  if (auto* c = centre(); c != nullptr && c->sortButton) {
    c->sortButton->setInteractable(false);
    c->SetSortButton();
  }
  if (auto* own = seat(0)) playerCanvas = Layer(&own->object(), 12);
  // The own points have no panel of their own here: the layer goes on the points text.
  if (auto* c = centre(); c != nullptr && c->playerScore) {
    PlayerScoreCanvas = Layer(&c->playerScore->object(), 11);
    if (PlayerScoreCanvas) PlayerScoreGraphicRaycaster = c->playerScore->object().addComponent<ui::TouchReceiver>();
  }
  SetHandLayers(true);
  // This step advances by time, not by its text: 3.5 s after typing starts (0.5 + 3). The default
  // text of 56 letters needs about 3.25 s (0.5 + 55 x 0.05); a longer text or a slower interval
  // would be cut off.
  co_await core::wait::seconds(3);
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE3() {
  logStep(3);
  co_await core::wait::seconds(1);
  auto* c = centre();
  // The open card loses its drag component for good, whereas step 5 only switches the hand cards'
  // components off.
  if (c != nullptr && !c->openCardDeskList.empty() && c->openCardDeskList.front()) {
    if (auto* drag = c->openCardDeskList.front()->getComponent<PoolRummy_CardDragAndDrop>()) core::destroy(drag);
  }
  typeStep(3);
  co_await core::wait::seconds(0.5);
  // Only the ungrouped S_3 and S_5 still count, 3 + 5 = 8; the three finished groups score 0. The
  // record is filled before the button is taken over, because `SortButtonAction` can run from that
  // moment on.
  _totalScorePoint = 8;
  _userId = "0";
  if (auto* m = gm()) m->playerUniqueId = "0";
  _scards = sortedWith(group({"S_3_0_1", "S_5_0_1"}, "Invalid", 8));
  sortButtonEventRecieved.userId = "0";
  sortButtonEventRecieved.totalPoints = 8;
  sortButtonEventRecieved.cards = _scards;
  ButtonhandPos();
  if (c != nullptr && c->sortButton) {
    TakeOver(sort_, c->sortButton.get(), &PoolRummy_FTUEManager::SortButtonAction);
    handGenerator(&c->sortButton->object());
  }
}

// Plays the prepared answer through the button controller, so the table regroups the hand as after
// a real sort. Sort gets its game handler back right here, while Discard and Finish wait for the
// end.
void PoolRummy_FTUEManager::SortButtonAction() {
  core::logInfo("V52KD_FTUE || STAPE2 || sortButton || onClick || ButtonAction");
  SetHandLayers(false);
  if (auto* b = buttons()) b->GetResponseSortButtonClick(sortButtonEventRecieved);
  if (auto* c = centre()) GameHandler(c->sortButton.get(), true);
  RemoveListener(sort_);
  // Comes last because the first part of step 4 runs inside this call; what belongs to step 3 has
  // to be undone by then.
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE4() {
  logStep(4, " || ClickOnCloseDeck");
  typeStep(4);
  auto* c = centre();
  if (c != nullptr && c->closedDeskHolder) handGenerator(c->closedDeskHolder.get());
  co_await core::wait::seconds(0.5);
  if (auto* m = gm()) {
    m->isOpenDeskOrClosedDeskClickIsActive = true;
    m->currentgameStatus = PoolRummy_GameManager::GameStaus::gamePlayStart;
  }
  if (c != nullptr && c->fakeCard) fakeCardCanvas = Layer(c->fakeCard.get(), 11);
  // H_10 is the drawn card and matches no group, so the total rises from 8 to 18. It stands last
  // in the last group, where step 5 expects it.
  _scards = sortedWith(group({"S_3_0_1", "S_5_0_1", "H_10_0_1"}, "Invalid", 18));
  pickCardFromClosedDeskEventRecieved.userId = "0";
  pickCardFromClosedDeskEventRecieved.seatIndex = 0;
  pickCardFromClosedDeskEventRecieved.totalPoints = 18;
  pickCardFromClosedDeskEventRecieved.pickUpCard = "H_10_0_1";
  pickCardFromClosedDeskEventRecieved.cards = _scards;
  // The tap target sits on the top card's parent, so the card itself must stop blocking touches or
  // it would swallow the tap. Without a closed card the deck's holder takes the target instead,
  // and the step can still be completed.
  if (c != nullptr && !c->closedCardList.empty() && c->closedCardList.front()) {
    PoolRummy_CardDetailHolder* top = c->closedCardList.front().get();
    if (top->cardCanvasGroup) top->cardCanvasGroup->setBlocksTouches(false);
    if (auto* m = gm()) m->clickCard = &top->object();
    closeDeckButton = TapTarget(top->object().parent(), &PoolRummy_FTUEManager::ClickOnCloseDeck);
  } else if (c != nullptr && c->closedDeskHolder) {
    closeDeckButton = TapTarget(c->closedDeskHolder.get(), &PoolRummy_FTUEManager::ClickOnCloseDeck);
  }
}

// Serves two draws: the player's tap in step 4 and the opponent's draw, which step 7 calls
// directly. The pick record must be filled for the right seat beforehand.
void PoolRummy_FTUEManager::ClickOnCloseDeck() {
  logStep(4, " || ClickOnCloseDeck");
  if (auto* b = buttons()) b->GetResponsePickCardFromclosedDesk(pickCardFromClosedDeskEventRecieved);
  // One below the overlay's 10, so the fake card is dimmed at once, before its layer is removed
  // further down.
  if (fakeCardCanvas) fakeCardCanvas->setSortingOrder(9);
  RemoveTapTarget(closeDeckButton);
  // In step 7 the routine itself goes on to the opponent's discard. Advancing here would start
  // step 8 before that discard, and the hand stays lowered because it is not the player's turn.
  if (STAPENo != 7) {
    SetHandLayers(true);
    NextSTAPE();
  }
  RemoveLayer(fakeCardCanvas);
}

core::Routine PoolRummy_FTUEManager::STAPE5() {
  logStep(5);
  typeStep(5);
  co_await core::wait::seconds(0.5);
  auto* h = cards();
  // Without a last card there is nothing to tap, so the routine ends and the tutorial stays at
  // this step until it is skipped.
  if (h == nullptr || h->my13CardList.empty() || !h->my13CardList.back()) co_return;
  PoolRummy_CardDetailHolder* last = h->my13CardList.back().get();
  if (auto* tag = last->getComponent<PoolRummy_TagController>()) tag->Mytag = Tag::Player13Card;
  CardhandPos();
  handMove(&last->object(), 1);
  if (last->cardCanvasGroup) last->cardCanvasGroup->setBlocksTouches(true);
  if (h->my13CardHolderCanvasGroup) h->my13CardHolderCanvasGroup->setBlocksTouches(true);
  // Each card gets its own layer, and dragging is switched off so that a card can only be tapped.
  // `myCardCanvas` keeps the hand's order, so its last entry belongs to the drawn card;
  // `DescardButtonAction` relies on that.
  for (const auto& card : h->my13CardList) {
    if (!card) continue;
    if (auto* layer = Layer(&card->object(), 11)) myCardCanvas.emplace_back(layer);
    if (auto* drag = card->getComponent<PoolRummy_CardDragAndDrop>()) drag->setEnabled(false);
  }
  // Raised from 11 to 12 so that the neighbouring cards' layers do not cover the card to tap. The
  // loop above must have made the layer first.
  if (auto* layer = last->getComponent<ui::Canvas>()) layer->setSortingOrder(12);
  heart10GraphicRaycaster = last->object().addComponent<ui::TouchReceiver>();
  heart10Button = TapTarget(&last->object(), &PoolRummy_FTUEManager::ClickOnHeart10Card);
}

void PoolRummy_FTUEManager::ClickOnHeart10Card() {
  auto* c = centre();
  if (c != nullptr) {
    if (c->finishButton) c->finishButton->setInteractable(false);
    if (c->descardButton) c->descardButton->setInteractable(false);
  }
  if (auto* h = cards(); h != nullptr && !h->my13CardList.empty() && h->my13CardList.back()) {
    SelectCard(&h->my13CardList.back()->object());
  }
  // Advancing before the clean-up works because step 6 only logs and starts typing before its
  // first wait. Its pointer move comes 0.5 s later, after mark 1, the target and the receiver are
  // gone.
  NextSTAPE();
  RemoveTapTarget(heart10Button);
  handHide(1);
  RemoveReceiver(heart10GraphicRaycaster);
}

core::Routine PoolRummy_FTUEManager::STAPE6() {
  logStep(6);
  typeStep(6);
  co_await core::wait::seconds(0.5);
  auto* c = centre();
  ButtonhandPos();
  if (c != nullptr && c->descardButton) handMove(&c->descardButton->object(), 0);
  // Newest discard first: H_10 goes in front of the first open card S_11, and step 7 puts S_4 in
  // front of both. With H_10 gone the total falls from 18 back to 8.
  _opendDeck = {"H_10_0_1", "S_11_0_1"};
  _scards = sortedWith(group({"S_3_0_1", "S_5_0_1"}, "Invalid", 8));
  discardButtonClickEventRecieved.userId = _userId;
  discardButtonClickEventRecieved.seatIndex = 0;
  discardButtonClickEventRecieved.cards = _scards;
  discardButtonClickEventRecieved.opendDeck = _opendDeck;
  discardButtonClickEventRecieved.totalPoints = 8;
  if (c != nullptr && c->descardButton) {
    TakeOver(discard_, c->descardButton.get(), &PoolRummy_FTUEManager::DescardButtonAction);
  }
}

// Serves both discards: the player's tap in step 6 and the opponent's discard, which step 7 calls
// at its end. `STAPENo` tells them apart, and in both cases the call moves on to the next step.
void PoolRummy_FTUEManager::DescardButtonAction() {
  if (auto* m = gm()) {
    m->discardButtonClick = true;
    m->selectCardCount = 1;
  }
  // The discard button's game handler stays off until the end.
  RemoveListener(discard_);
  if (auto* b = buttons()) b->GetResponseDiscardButtonclick(discardButtonClickEventRecieved);
  SetHandLayers(false);
  // The last layer belongs to the discarded H_10. It is set aside so the card stays undimmed until
  // step 7 removes it after 0.5 s, while the other cards lose theirs now. On the opponent's
  // discard the list is already empty and this is skipped.
  if (!myCardCanvas.empty()) {
    card10Canvas = myCardCanvas.back();
    myCardCanvas.pop_back();
  }
  for (auto& layer : myCardCanvas) RemoveLayer(layer);
  myCardCanvas.clear();
  LiftOwnSeat(false);
  // The opponent's turn is over: the seat goes below the overlay, with the dealer mark still one
  // above it. `ClickOnOpenDeck` removes both layers.
  if (STAPENo == 7) {
    if (enemyPlayerCanvas) enemyPlayerCanvas->setSortingOrder(4);
    if (enemyPlayerDealerCanvas) enemyPlayerDealerCanvas->setSortingOrder(5);
  }
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE7() {
  logStep(7);
  typeStep(7);
  co_await core::wait::seconds(0.5);
  if (card10Canvas) core::logInfo("Card 10 Destroy");
  RemoveLayer(card10Canvas);
  if (auto* other = seat(1)) {
    enemyPlayerCanvas = Layer(&other->object(), 11);
    if (other->dealer != nullptr) enemyPlayerDealerCanvas = Layer(other->dealer, 12);
  }
  userTurnStartedRecieved.currentTurnUserId = "1";
  userTurnStartedRecieved.currentTurnSI = 1;
  userTurnStartedRecieved.turnTimer = 30;
  if (auto* m = gm()) m->SetUserTurn(1, 30, 30, false, false, "1");
  if (auto* c = centre(); c != nullptr && c->fakeCard) fakeCardCanvas = Layer(c->fakeCard.get(), 11);
  // Reuses step 4's record: user, seat and picked card change, while the cards and the total of 18
  // stay as they were.
  pickCardFromClosedDeskEventRecieved.userId = "1";
  pickCardFromClosedDeskEventRecieved.seatIndex = 1;
  pickCardFromClosedDeskEventRecieved.pickUpCard = "S_4_0_1";
  co_await core::wait::seconds(settings.enemyMoveTime);
  ClickOnCloseDeck();
  co_await core::wait::seconds(settings.enemyMoveTime);
  // Lifted before the discard so the opponent's card lands on an undimmed deck. The layer stays up
  // through step 8, where the player picks from it, and step 9 lowers it.
  if (auto* c = centre(); c != nullptr && c->openCardHolder) openDeckCanvas = Layer(c->openCardHolder.get(), 11);
  discardButtonClickEventRecieved.userId = "1";
  discardButtonClickEventRecieved.seatIndex = 1;
  discardButtonClickEventRecieved.opendDeck = {"S_4_0_1", "H_10_0_1", "S_11_0_1"};
  discardButtonClickEventRecieved.discardCard = {"S_4_0_1", "H_10_0_1", "S_11_0_1"};
  // Has to stay the last statement: it calls `NextSTAPE`, so the first part of step 8 runs before
  // it returns.
  DescardButtonAction();
}

core::Routine PoolRummy_FTUEManager::STAPE8() {
  LiftOwnSeat(true);
  _userId = "0";
  if (auto* other = seat(1)) other->SetPlayerTurnStop();
  logStep(8);
  typeStep(8);
  co_await core::wait::seconds(0.5);
  auto* c = centre();
  if (c == nullptr || !c->openCardHolder) co_return;
  openDeckGraphicRaycaster = c->openCardHolder->addComponent<ui::TouchReceiver>();
  CardhandPos();
  handMove(c->openCardHolder.get(), 0);
  if (!hand.empty() && hand.front()) hand.front()->transform().setLocalScale({1, 1, 1});
  _totalScorePoint = 0;
  if (auto* m = gm()) m->playerUniqueId = _userId;
  // S_4 completes S_3 and S_5, so the last group turns from "Invalid" into a second pure sequence
  // and the total drops from 8 to 0.
  _scards = sortedWith(group({"S_3_0_1", "S_5_0_1", "S_4_0_1"}, "Pure Sequence", 0));
  pickCardFromOpenDeskEventRecieved.userId = "0";
  pickCardFromOpenDeskEventRecieved.seatIndex = 0;
  pickCardFromOpenDeskEventRecieved.totalPoints = 0;
  pickCardFromOpenDeskEventRecieved.cards = _scards;
  // The tap target goes on the last card of the open deck's list, the one `ClickOnOpenDeck` also
  // takes.
  if (!c->openCardDeskList.empty() && c->openCardDeskList.back()) {
    openDeckButton = TapTarget(&c->openCardDeskList.back()->object(), &PoolRummy_FTUEManager::ClickOnOpenDeck);
  }
  if (auto* m = gm()) m->isMyturn = true;
}

void PoolRummy_FTUEManager::ClickOnOpenDeck() {
  auto* c = centre();
  // The card is looked up before the answer runs, since the answer may take it off this list. Its
  // own layer keeps it undimmed on the way into the hand.
  if (c != nullptr && !c->openCardDeskList.empty() && c->openCardDeskList.back()) {
    core::Object& card = c->openCardDeskList.back()->object();
    if (auto* drag = card.getComponent<PoolRummy_CardDragAndDrop>()) core::destroy(drag);
    core::logInfo("V52KD_FTUE || ClickOnOpenDeck => " + card.name());
    RemoveTapTarget(openDeckButton);
    if (auto* layer = Layer(&card, 11)) myCardCanvas.emplace_back(layer);
  }
  RemoveLayer(enemyPlayerCanvas);
  RemoveLayer(enemyPlayerDealerCanvas);
  RemoveTapTarget(openDeckButton);
  if (auto* b = buttons()) b->GetResponsePickCardFromOpenDesk(pickCardFromOpenDeskEventRecieved);
  SetHandLayers(true);
  // Done after the answer and `SetHandLayers`, so 11 is the order the picked card ends up with,
  // whatever those calls did to it. Step 6 emptied the list, so it holds no layers from the
  // earlier hand.
  for (auto& layer : myCardCanvas) {
    if (!layer) continue;
    layer->setEnabled(false);
    layer->setSortingOrder(11);
    layer->setEnabled(true);
    core::logInfo("V52KD_FTUE || ClickOnOpenDeck => " + layer->object().name());
  }
  RemoveLayer(opendiscardedCardCanvas);
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE9() {
  // However short, the wait lets `ClickOnOpenDeck` return first; without it this clean-up and the
  // start of step 10 would run inside that handler's own `NextSTAPE` call.
  co_await core::wait::seconds(0.0001);
  handHide(0);
  if (openDeckGraphicRaycaster) openDeckGraphicRaycaster->setEnabled(false);
  if (openDeckCanvas) openDeckCanvas->setSortingOrder(7);
  logStep(9);
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE10() {
  logStep(10);
  typeStep(10);
  co_await core::wait::seconds(0.5);
  CardhandPos();
  heart4Card = core::Ref<core::Object>();
  // H_4 is searched by name because it ends the impure group in the middle of the hand, not the
  // hand itself. The reference is cleared first, so a failed search cannot leave an older card in
  // it.
  if (auto* h = cards()) {
    for (const auto& card : h->my13CardList) {
      if (card && card->object().name() == "H_4_0_1") heart4Card = &card->object();
    }
  }
  if (!heart4Card) {
    core::logError("PoolRummy_FTUEManager || STAPE10 || the hand holds no H_4_0_1");
    co_return;
  }
  handMove(heart4Card.get(), 0);
  heart4Button = TapTarget(heart4Card.get(), &PoolRummy_FTUEManager::ClickOnHeart4Card);
  heart4GraphicRaycaster = heart4Card->addComponent<ui::TouchReceiver>();
}

void PoolRummy_FTUEManager::ClickOnHeart4Card() {
  SelectCard(heart4Card.get());
  handHide(0);
  RemoveTapTarget(heart4Button);
  RemoveReceiver(heart4GraphicRaycaster);
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE11() {
  logStep(11);
  typeStep(11);
  co_await core::wait::seconds(0.5);
  auto* c = centre();
  ButtonhandPos();
  if (c != nullptr && c->finishButton) handGenerator(&c->finishButton->object());
  // Throwing H_4 leaves 13 cards in four groups, 4 + 3 + 3 + 3, all scoring 0. The impure group is
  // written out anew because `kImpure` still contains H_4, which goes into the finish record as
  // the finish card.
  _scards = {kPure, group({"H_14_0_1", "C_6_J_1", "H_3_0_1"}, "Impure Sequence", 0), kSet,
             group({"S_3_0_1", "S_5_0_1", "S_4_0_1"}, "Pure Sequence", 0)};
  _finishDeck = {"H_4_0_1"};
  finishButtonClickEventRecieved.userId = "0";
  finishButtonClickEventRecieved.seatIndex = 0;
  finishButtonClickEventRecieved.turnTimer = 0;
  finishButtonClickEventRecieved.cards = _scards;
  finishButtonClickEventRecieved.totalScorePoint = 0;
  finishButtonClickEventRecieved.finishCard = _finishDeck;
  if (c != nullptr && c->finishButton) TakeOver(finish_, c->finishButton.get(), &PoolRummy_FTUEManager::FinishButtonAction);
}

// After this tap the table's buttons are hidden and the hand is lifted to be looked at. Steps 12
// to 15 then advance by time alone, until step 16 shows the buttons again.
void PoolRummy_FTUEManager::FinishButtonAction() {
  // The finish button's game handler stays off until the end.
  RemoveListener(finish_);
  if (auto* b = buttons()) b->GetResponseFinishbuttonClick(finishButtonClickEventRecieved);
  if (auto* c = centre(); c != nullptr && c->allButtonHolder) c->allButtonHolder->setActive(false);
  SetHandLayers(true);
  core::logInfo("V52KD_FTUE || myCardCanvas.Count || " + std::to_string(myCardCanvas.size()));
  if (myCardGraphicRaycaster) myCardGraphicRaycaster->setEnabled(false);
  for (auto& layer : myCardCanvas) RemoveLayer(layer);
  myCardCanvas.clear();
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE12() {
  logStep(12);
  typeStep(12);
  co_await core::wait::seconds(3);
  NextSTAPE();
}

// Shared by steps 13 to 15, and reads its number from `STAPENo`, so it must be started by
// `NextSTAPE`. `groups` is taken by value because the caller's list is gone once the caller
// returns. `wait` has to outlast the typing: step 15's default 60 letters need about 3.45 s of its
// 4 s.
core::Routine PoolRummy_FTUEManager::GlowStep(std::vector<int> groups, float wait) {
  const int step = STAPENo;
  logStep(step);
  DestroymyCardCanvas();
  // Lowered once, in step 13; the hand then stays below the overlay through steps 14 and 15 until
  // step 16 lifts it.
  if (step == 13) SetHandLayers(false);
  for (int i : groups) GlowGenerator(i);
  typeStep(step);
  co_await core::wait::seconds(wait);
  DestroyGlow();
  NextSTAPE();
}

// The numbers are positions in step 11's finish record: 0 and 3 are the two pure sequences, 1 the
// impure sequence, 2 the set.
core::Routine PoolRummy_FTUEManager::STAPE13() { return GlowStep({0, 3}, 4); }
core::Routine PoolRummy_FTUEManager::STAPE14() { return GlowStep({1}, 3); }
core::Routine PoolRummy_FTUEManager::STAPE15() { return GlowStep({2}, 4); }

core::Routine PoolRummy_FTUEManager::STAPE16() {
  logStep(16);
  DestroymyCardCanvas();
  DestroyGlow();
  SetHandLayers(true);
  typeStep(16);
  co_await core::wait::seconds(0.5);
  auto* c = centre();
  ButtonhandPos();
  if (c == nullptr || !c->declairButton) co_return;
  // Taken over while the button holder is still hidden. The holder is shown as the last act of the
  // step, so no tap can reach Declare before the tutorial's handler is in place.
  TakeOver(declare_, c->declairButton.get(), &PoolRummy_FTUEManager::DecliarButtonAction, false);
  handHide(1);
  handMove(&c->declairButton->object(), 1);
  if (c->allButtonHolder) c->allButtonHolder->setActive(true);
}

// No answer record is played here; the declaration leads straight to the win text. The button is
// hidden before its game handler comes back, so the player cannot set off a real declare.
void PoolRummy_FTUEManager::DecliarButtonAction() {
  RemoveLayer(lastDealPopUpCanvasOut);
  handHide(0);
  auto* c = centre();
  if (c != nullptr && c->declairButton) c->declairButton->object().setActive(false);
  RemoveListener(declare_);
  if (c != nullptr) GameHandler(c->declairButton.get(), true);
  NextSTAPE();
}

core::Routine PoolRummy_FTUEManager::STAPE17() {
  logStep(17);
  typeStep(17);
  // The last step has no tap: after 5 s the routine ends the tutorial itself, so nothing may
  // follow that call.
  co_await core::wait::seconds(5);
  V52KD_FTUELastFuntion();
}

}  // namespace PoolRummy
