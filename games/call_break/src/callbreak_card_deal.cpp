/*
 * Animates the table: dealing the own hand, throwing cards onto the trick, collecting the trick to
 * its winner and gathering the boot coins. Thrown cards wait in DisCardedCardsList, named after
 * the panel that threw them, and a collection finds the winning card by that name. Long steps run
 * as routines, tasks or tween callbacks that hold cards through Ref, since a card may be gone when
 * they resume. The own hand lives in a row whose layout is off while cards fly and on again when
 * they land.
 */
#include "callbreak_card_deal.h"

#include <exception>

#include "callbreak_assets_references.h"
#include "callbreak_card_code.h"
#include "callbreak_event_manager.h"
#include "callbreak_gs.h"
#include "callbreak_hand_layout.h"
#include "callbreak_my_card.h"
#include "callbreak_player_controller.h"
#include "callbreak_received_records.h"
#include "callbreak_request_sender.h"
#include "callbreak_show.h"
#include "callbreak_table_sounds.h"
#include "callbreak_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;
using CallBreak_Socketmanager::CallBreak_ReceivedRecords;
namespace {

// The winning card sorts above the rest of its trick, 3 against 1, while the others slide in
// beneath it.
constexpr int kWonCardOrder = 3;
constexpr int kCollectedOrder = 1;
constexpr double kUnlockDelay = 0.7;
constexpr double kRejoinTurn = 0.1;
constexpr const auto& kPanelNames = CallBreak_UIManager::kPanelNames;

// Start and end rotations (degrees about the screen axis) of the throws of panels 2, 3 and 4.
struct Flight {
  float startRotation;
  float endRotation;
  float originShiftX;
};
// Indexed by zero-based panel. Row 0 is the own seat, which only the rejoin placement reads, and
// it gives no turn.
constexpr Flight kFlights[4] = {{0, 0, 0}, {-30, 90, 100}, {-90, 0, 0}, {-60, -90, 0}};

ui::RectTransform* row() {
  auto* table = CallBreak_UIManager::Inst();
  return table != nullptr ? table->MyCardsParent.get() : nullptr;
}

void setRowLayout(bool on) {
  if (ui::RectTransform* r = row()) {
    if (auto* layout = r->getComponent<CallBreak_HandLayout>()) layout->setEnabled(on);
  }
}

// Counts what is still parented to the row, so an own card in flight is included until its landing
// callback moves it out.
int ownRowCount() {
  ui::RectTransform* r = row();
  return r != nullptr ? r->object().childCount() : 0;
}

void hideAllRingsAndOverlays() {
  if (auto* controller = CallBreak_PlayerController::Inst()) {
    for (CallBreak_Users* panel : controller->Panels()) panel->HideTimerAndOverlay();
  }
}

ui::RectTransform* trickPlace(int index) {
  auto* table = CallBreak_UIManager::Inst();
  if (table == nullptr || index < 0 || index >= static_cast<int>(table->DiscardPositions.size())) return nullptr;
  return table->DiscardPositions[static_cast<std::size_t>(index)].get();
}

// The own seat has no origin because its card leaves from the hand row.
ui::RectTransform* origin(int panel) {
  auto* table = CallBreak_UIManager::Inst();
  if (table == nullptr) return nullptr;
  switch (panel) {
    case 1: return table->P2DisGenPos.get();
    case 2: return table->P3DisGenPos.get();
    case 3: return table->P4DisGenPos.get();
    default: return nullptr;
  }
}

int panelIndex(const std::string& name) {
  for (int i = 0; i < 4; ++i) {
    if (name == kPanelNames[i]) return i;
  }
  return -1;
}

void setPicture(core::Object* card, const std::string& code) {
  auto* image = card->getComponent<ui::Image>();
  auto* assets = CallBreak_AssetsReferences::Inst();
  if (image != nullptr && assets != nullptr) image->setSprite(assets->CardSprite(code));
}

}  // namespace

int CurrentCardOrder() {
  auto* received = CallBreak_ReceivedRecords::Inst();
  return received != nullptr ? received->CardOrder : 0;
}

// Adds a canvas when the card lacks one. Without override sorting the card would follow its parent
// canvas and the order set here would have no effect.
void SetCardOrder(core::Object* card, int order) {
  if (card == nullptr) return;
  auto* canvas = card->getComponent<ui::Canvas>();
  if (canvas == nullptr) canvas = card->addComponent<ui::Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
}

// Joined and left under the same key, so the event reaches this component only while it is
// enabled.
void CallBreak_CardDeal::onEnable() {
  CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}
void CallBreak_CardDeal::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }
// ---- the deal ----

void CallBreak_CardDeal::StartDeal(int dealerSeat) {
  // Ends a deal still in progress, so that two routines do not fill the same row.
  stopRoutine(DealAnimEnumeator);
  DealAnimEnumeator = startRoutine(StartCardDeal(dealerSeat));
}

// Deals in stages: empty the row, create all 13 cards hidden, request the hand, then launch one
// card every 0.1 s. A missing table, row or template ends the deal early with the flag cleared.
core::Routine CallBreak_CardDeal::StartCardDeal(int) {
  CardDealAnimOnGoing = true;
  tempGeneratedCardList.clear();
  co_await core::wait::seconds(0.05);

  core::logInfo(" StartCardDeal || START card Deal Animation ");
  auto* table = CallBreak_UIManager::Inst();
  ui::RectTransform* hand = row();
  if (table == nullptr || hand == nullptr || !table->CardMain) {
    core::logError("CallBreak_CardDeal || StartCardDeal || the scene has no own row or card template");
    CardDealAnimOnGoing = false;
    co_return;
  }
  // The layout would pull flying cards to its own places, so it stays off until the last card's
  // flight completes.
  setRowLayout(false);
  while (hand->object().childCount() > 0) core::destroyImmediate(hand->object().child(0));
  tween::scaleX(hand->transform(), 1, 0.1);
  co_await core::wait::seconds(0.05);

  core::Object* from = table->CardGeneratePoint ? &table->CardGeneratePoint->object() : &hand->object();
  for (int i = 0; i < kHandCards; ++i) {
    core::Object* card = core::instantiate(table->CardMain, from);
    setWidthScale(card, 1);
    card->setParent(&hand->object(), true);
    card->setActive(false);
    tempGeneratedCardList.emplace_back(card);
  }
  requests().SetUserHandCards();
  co_await core::wait::seconds(0.5);

  core::logInfo(" Card Animation start ----" + std::to_string(hand->object().childCount()) + "  TEMP card List Count " +
                std::to_string(tempGeneratedCardList.size()));
  core::Object* slots = table->FaekCardHolder ? &table->FaekCardHolder->object() : nullptr;
  // The launches overlap: the last of 13 cards starts about 1.2 s after the first and lands 3 s
  // later, at about 4.2 s. The size is read again on each pass because the list can be cleared
  // during a wait.
  for (std::size_t i = 0; i < tempGeneratedCardList.size(); ++i) {
    core::Object* card = tempGeneratedCardList[i].get();
    core::Object* slot = slots != nullptr ? slots->child(static_cast<int>(i)) : nullptr;
    if (card != nullptr) {
      card->setActive(true);
      // The slot with the same index gives the landing point; without a slot the card heads for
      // zero.
      const ui::Vec2 to = slot != nullptr ? slot->transform().localPosition().xy() : ui::Vec2{};
      auto flight = ui::tweenAnchoredPosition(*ui::rectOf(card), to, 3).setSnapping().setEase(tween::Ease::OutElastic, 1, 1.3f);
      if (i + 1 == tempGeneratedCardList.size()) flight.onComplete([] { setRowLayout(true); });
    }
    PlayTableSound("CardDealing");
    co_await core::wait::seconds(0.1);
  }
  // Marks the end of the launches, not of the landings: the last card is about 0.1 s into its 3 s
  // flight here.
  CardDealAnimOnGoing = false;
  co_await core::wait::seconds(0.25);
}

// Stops a deal if one was started and empties the own row in either case. The row's width scale is
// 0 while the cards go and then grows back to 1 in 0.2 s.
void CallBreak_CardDeal::KillCardDealAnimation() {
  tempGeneratedCardList.clear();
  if (DealAnimEnumeator) {
    core::logInfo(" Stop Corutine ");
    stopAllRoutines();
    DealAnimEnumeator = {};
    tween::killTarget(object());
  }
  ui::RectTransform* hand = row();
  if (hand == nullptr) return;
  setWidthScale(&hand->object(), 0);
  auto* controller = CallBreak_PlayerController::Inst();
  while (hand->object().childCount() > 0) {
    core::Object* card = hand->object().child(0);
    // The tweens are stopped and the card is taken off the controller while it still exists, since
    // its component cannot be fetched after the destruction.
    tween::killTarget(*card, true);
    if (controller != nullptr) controller->RemoveMyCard(card->getComponent<CallBreak_MyCard>());
    core::logInfo(" Card Name " + card->name());
    core::destroyImmediate(card);
  }
  tween::scaleX(hand->transform(), 1, 0.2);
}

// ---- throws ----

void CallBreak_CardDeal::UserCardThrow(const std::string& cardName, int seatIndex, bool isRejoinThrow) {
  if (discardedCardContainer) setWidthScale(&discardedCardContainer->object(), 1);
  CallBreak_Users* panel = CallBreak_Users::ShowingSeat(seatIndex);
  if (panel == nullptr) {
    core::logError("CallBreak_CardDeal || UserCardThrow || no panel shows seat " + std::to_string(seatIndex));
    return;
  }
  const int index = panelIndex(panel->object().name());
  // On a rejoin the other seats' cards are put in place without a flight. Index 0 is left out
  // here; Player1CardThrowRejoin places the own card.
  if (isRejoinThrow) {
    if (index >= 1) RejoinPlacement(index, cardName);
    return;
  }
  PlayTableSound("HandCollect");
  if (index == 0) {
    try {
      core::Object* card = nullptr;
      // Player1CardThrow renames the card at once, so a second throw of the same code finds
      // nothing and returns, even while the first is still in flight.
      if (ui::RectTransform* hand = row()) card = hand->object().findChild(cardName);
      if (card == nullptr) {
        core::logInfo(" Player 1 Card Thrwod Before Animation ");
        return;
      }
      Player1CardThrow(card);
    } catch (const std::exception& e) {
      core::logError(std::string("Lelf Player:") + e.what());
    }
  } else if (index > 0) {
    OtherSeatCardThrow(index, cardName);
  }
}

// The card stays a child of the row until it lands, so the move uses world positions, and only
// then does it join the container. The bookkeeping does not wait for the landing: the trick list,
// the controller and the turn timer are updated at once.
void CallBreak_CardDeal::Player1CardThrow(core::Object* Card) {
  if (Card == nullptr) return;
  core::logInfo("<color=red> Self Player Player1 Card Throw </color>" + Card->name());
  if (auto* gs = CallBreak_GS::Inst()) gs->isMyTurn = false;
  SetCardOrder(Card, CurrentCardOrder());
  // From here on the name stands for the thrower instead of the card, which is what CollectTrick
  // compares.
  Card->setName(kPanelNames[0]);
  setRowLayout(false);
  // A deal flight lasts 3 s and could still be steering this card against the throw.
  tween::killTarget(*Card);
  if (ui::RectTransform* place = trickPlace(0)) {
    ui::tweenSizeDelta(*ui::rectOf(Card), place->sizeDelta(), cardThrowSpeed);
    tween::move(Card->transform(), place->transform().position(), cardThrowSpeed)
        .onComplete([card = core::Ref<core::Object>(Card), container = discardedCardContainer] {
          setRowLayout(true);
          if (core::Object* c = card.get()) {
            tween::killTarget(*c);
            if (container) c->setParent(&container->object(), true);
          }
        });
  }
  DisCardedCardsList.emplace_back(Card);
  auto* controller = CallBreak_PlayerController::Inst();
  if (controller != nullptr) controller->RemoveMyCard(Card->getComponent<CallBreak_MyCard>());
  if (controller != nullptr && !controller->playerList.empty()) {
    if (CallBreak_Users* own = controller->playerList.front().get()) own->StopTurnTimer();
  }
  hideAllRingsAndOverlays();
}

// Creates a trick card under the container, where the clearing methods look for it. Null tells the
// caller that nothing was created.
core::Object* CallBreak_CardDeal::TableCard(const core::Template& tmpl, const std::string& panelName, const std::string& code) {
  if (!tmpl || !discardedCardContainer) {
    core::logError("CallBreak_CardDeal || the scene has no trick card template or container");
    return nullptr;
  }
  core::Object* card = core::instantiate(tmpl, &discardedCardContainer->object());
  card->setName(panelName);
  SetCardOrder(card, CurrentCardOrder());
  setPicture(card, code);
  return card;
}

// For panel 1 the card starts at the origin's x plus 100, turned by -30 degrees, and turns to 90
// while it moves and resizes. The local positions of origin and place are used as they are, so
// both must be laid out in the container's coordinate space.
void CallBreak_CardDeal::OtherSeatCardThrow(int panel, const std::string& CardName) {
  hideAllRingsAndOverlays();
  core::Object* card = TableCard(CardPREFAB, kPanelNames[panel], CardName);
  if (card == nullptr) return;
  const Flight& flight = kFlights[panel];
  ui::RectTransform* from = origin(panel);
  core::Vec3 start = from != nullptr ? from->transform().localPosition() : core::Vec3{};
  start.x += flight.originShiftX;
  card->transform().setLocalPosition(start);
  card->transform().setLocalEulerAngles({0, 0, flight.startRotation});
  tween::localRotate(card->transform(), {0, 0, flight.endRotation}, cardThrowSpeed);
  if (ui::RectTransform* place = trickPlace(panel)) {
    ui::tweenSizeDelta(*ui::rectOf(card), place->sizeDelta(), cardThrowSpeed);
    tween::localMove(card->transform(), place->transform().localPosition(), cardThrowSpeed);
  }
  DisCardedCardsList.emplace_back(card);
}

void CallBreak_CardDeal::Player2CardThrow(const std::string& CardName) { OtherSeatCardThrow(1, CardName); }
void CallBreak_CardDeal::Player3CardThrow(const std::string& CardName) { OtherSeatCardThrow(2, CardName); }
void CallBreak_CardDeal::Player4CardThrow(const std::string& CardName) { OtherSeatCardThrow(3, CardName); }

// Restores a card that already lies on the table: it appears on its place at once, from the
// panel's own template, and only the turn is animated.
void CallBreak_CardDeal::RejoinPlacement(int panel, const std::string& CardName) {
  core::Object* card = TableCard(CardRejoin[static_cast<std::size_t>(panel)], kPanelNames[panel], CardName);
  if (card == nullptr) return;
  if (ui::RectTransform* place = trickPlace(panel)) card->transform().setLocalPosition(place->transform().localPosition());
  card->transform().setLocalEulerAngles({0, 0, kFlights[panel].startRotation});
  tween::localRotate(card->transform(), {0, 0, kFlights[panel].endRotation}, kRejoinTurn);
  DisCardedCardsList.emplace_back(card);
}

void CallBreak_CardDeal::Player1CardThrowRejoin(const std::string& CardName) { RejoinPlacement(0, CardName); }
void CallBreak_CardDeal::Player2RejoinCardThrow(const std::string& CardName) { RejoinPlacement(1, CardName); }
void CallBreak_CardDeal::Player3RejoinCardThrow(const std::string& CardName) { RejoinPlacement(2, CardName); }
void CallBreak_CardDeal::Player4RejoinCardThrow(const std::string& CardName) { RejoinPlacement(3, CardName); }

// ---- the trick collection ----

void CallBreak_CardDeal::HandCollectAnim(CallBreak_Users* TargetPlayer, int seatIndex) {
  if (TargetPlayer == nullptr) return;
  engine().spawn(CollectTrick(TargetPlayer, seatIndex), this);
}

// Punches the winning card and waits 400 ms, slides the others to it in 0.15 s and waits 300 ms,
// then sends the pile to the winner. The flag set here is cleared at the end of that last move.
core::Task CallBreak_CardDeal::CollectTrick(core::Ref<CallBreak_Users> target, int seatIndex) {
  cardCollectAnimation = true;
  core::Ref<core::Object> won;
  for (const auto& card : DisCardedCardsList) {
    if (card && target && card->name() == target->object().name()) {
      won = card;
      break;
    }
  }
  // The trick goes to a second list before the first wait, so cards thrown for the next trick
  // gather in the emptied list and are not swept along.
  DisCardedCardsListNEW = DisCardedCardsList;
  DisCardedCardsList.clear();
  if (!won) {
    core::logError("CallBreak_CardDeal || HandCollectAnim || the trick holds no card of the winner");
    co_return;
  }
  SetCardOrder(won.get(), kWonCardOrder);
  tween::punchScale(won->transform(), {0.8f, 0.3f, 0}, 0.2, 0, 1).setEase(tween::Ease::InBounce);
  co_await core::delay(400);

  // A clearing during the wait can destroy the card, so the Ref is tested after both waits before
  // the card is used.
  if (!won) co_return;
  PlayTableSound("HandCollect");
  for (const auto& ref : DisCardedCardsListNEW) {
    core::Object* card = ref.get();
    if (card == nullptr || card == won.get()) continue;
    SetCardOrder(card, kCollectedOrder);
    tween::rotateTo(card->transform(), won->transform().rotation(), 0.15);
    tween::move(card->transform(), won->transform().position(), 0.15);
    // As children of the winning card the others travel with it, so one tween later moves the
    // whole trick.
    card->setParent(won.get(), true);
  }
  DisCardedCardsListNEW.clear();
  co_await core::delay(300);

  if (!won) co_return;
  SetCardOrder(won.get(), kCollectedOrder);
  MoveCardToWinner(seatIndex, won.get());
}

// The panel's local position serves as the target in the card's own parent space, so both parents
// need the same origin and scale. Without a card or a panel the flag is cleared at once and no
// unlock is scheduled.
void CallBreak_CardDeal::MoveCardToWinner(int seatIndex, core::Object* cardWon) {
  CallBreak_Users* panel = CallBreak_Users::ShowingSeat(seatIndex);
  if (cardWon == nullptr || panel == nullptr) {
    core::logError("CallBreak_CardDeal || MoveCardToWinner || no card or no panel for seat " + std::to_string(seatIndex));
    cardCollectAnimation = false;
    return;
  }
  tween::localMove(cardWon->transform(), panel->transform().localPosition(), 0.25)
      .onComplete([this, card = core::Ref<core::Object>(cardWon)] {
        core::logInfo(" Called From Move Card To Winner  ");
        if (core::Object* c = card.get()) core::destroy(c);
        cardCollectAnimation = false;
        UnlockAfterClearing(" This is my turn  EnableAllMyCardTrigger ");
      });
}

// Schedules nothing when exactly one card is left in the row.
void CallBreak_CardDeal::UnlockAfterClearing(const char* log) {
  if (ownRowCount() == 1) return;
  if (auto* gs = CallBreak_GS::Inst()) {
    core::logInfo(log);
    gs->callLater("EnableAllMyCardTrigger", kUnlockDelay);
  }
}

// ---- boot coins ----

void CallBreak_CardDeal::BootCollectAnimation() {
  auto* gs = CallBreak_GS::Inst();
  if (gs == nullptr) return;
  gs->collectBootAnimation = true;
  if (gs->bootData.bootValue == 0) {
    core::logInfo(" CallBreak_CardDeal ||  BootCollectAnimation || Animation Now Show Boot Value" +
                  core::formatGeneral(gs->bootData.bootValue));
    return;
  }
  BootValueObjList.clear();
  if (!BootCollect || !PlayingUIBackground) return;
  for (const auto& panel : PlayerList) {
    if (!panel || !isScaledShown(&panel->object())) continue;
    core::Object* coin = core::instantiate(BootCollect, &panel->object());
    // The background as common parent gives all coins the same local zero, where DoMoveUpBootValue
    // brings them together.
    coin->setParent(&PlayingUIBackground->object(), true);
    BootValueObjList.emplace_back(coin);
    tween::punchScale(coin->transform(), {1.1f, 1.1f, 1.1f}, 0.2, 5, 1);
  }
  DoMoveUpBootValue();
}

// Each coin waits 0.3 s, takes 0.3 s to the background's zero point, waits 0.25 s and takes 0.5 s
// to the pot, about 1.35 s in all.
void CallBreak_CardDeal::DoMoveUpBootValue() {
  auto* table = CallBreak_UIManager::Inst();
  for (const auto& ref : BootValueObjList) {
    core::Object* coin = ref.get();
    if (coin == nullptr) continue;
    tween::localMove(coin->transform(), {0, 0, 0}, 0.3).setDelay(0.3).onComplete([this, ref, table] {
      core::Object* c = ref.get();
      if (c == nullptr) return;
      core::Vec3 pot = table != nullptr && table->PotAmount ? table->PotAmount->transform().position() : core::Vec3{};
      const core::Vec3 d = pot - c->transform().position();
      // The two moves run together and add up to the distance d. For a d of (100, 40) they give
      // (-500, 60) and (600, -20), together (100, 40). The factors must keep summing to 1 per
      // axis, or the coin misses the pot.
      tween::blendableMoveBy(c->transform(), {-5 * d.x, 1.5f * d.y, 0}, 0.5).setDelay(0.25);
      tween::blendableMoveBy(c->transform(), {6 * d.x, -0.5f * d.y, 0}, 0.5).setDelay(0.25).onComplete([this] {
        KillBootValueAnimation();
      });
    });
  }
}

// The first coin to arrive destroys them all and empties the list, so a further call finds nothing
// left to destroy.
void CallBreak_CardDeal::KillBootValueAnimation() {
  core::logInfo(" Kill Coin COllect ANimation ");
  for (const auto& ref : BootValueObjList) {
    if (core::Object* coin = ref.get()) core::destroy(coin);
  }
  if (auto* gs = CallBreak_GS::Inst()) gs->collectBootAnimation = false;
  BootValueObjList.clear();
}

// ---- clearing ----

void CallBreak_CardDeal::DisCardedCardDestroyImmediate() {
  if (discardedCardContainer) {
    core::Object& container = discardedCardContainer->object();
    // Relies on destroyImmediate taking the child out at once; with a deferred destroy the count
    // would not fall and the loop would not end.
    while (container.childCount() > 0) {
      core::Object* card = container.child(0);
      core::logInfo(" DisCarded Cards  Destroy Immediate " + card->name());
      core::destroyImmediate(card);
    }
  }
  DisCardedCardsList.clear();
  DisCardedCardsListNEW.clear();
  cardCollectAnimation = false;
  UnlockAfterClearing(" This is my turn  Enable All My Card Trigger ");
}

void CallBreak_CardDeal::ResetPreviousThrowsCards() {
  try {
    // An own card in flight is still a child of the hand row, so sweeping the container alone
    // would miss it.
    for (const auto& ref : DisCardedCardsList) {
      if (core::Object* card = ref.get()) core::destroyImmediate(card);
    }
    core::logInfo(" Called From ResetPreviousThrowsCards ");
    DisCardedCardDestroyImmediate();
    DisCardedCardsList.clear();
    hideAllRingsAndOverlays();
  } catch (const std::exception& e) {
    core::logError(std::string("ResetPreviousThrowsCards Exception ") + e.what());
  }
}

// Sweeps the container itself instead of calling DisCardedCardDestroyImmediate, so a new game
// schedules no card unlock. Removing the coins also clears the boot animation flag.
void CallBreak_CardDeal::ResetAllAfterNewGame() {
  if (discardedCardContainer) {
    core::Object& container = discardedCardContainer->object();
    while (container.childCount() > 0) core::destroyImmediate(container.child(0));
  }
  KillBootValueAnimation();
  DisCardedCardsList = {};
  DisCardedCardsListNEW = {};
  tempGeneratedCardList = {};
  tween::killTarget(object());
}

}  // namespace MarloGamesCallBreak
