// The rejoin restore of the table controller: a player coming back to a running table gets the
// rejoin snapshot; the restore re-seats everybody and rebuilds the header state, the trick on the
// table, the own hand, bids and hands won and the running turn with its remaining time, then marks
// the playable cards as a turn start would. The answers of the rejoin-to-older-game popup are
// here too.

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "callbreak_all_popup_handler.h"
#include "callbreak_assets_references.h"
#include "callbreak_bid_select_handle.h"
#include "callbreak_card_code.h"
#include "callbreak_card_deal.h"
#include "callbreak_decimal_text.h"
#include "callbreak_game_manager.h"
#include "callbreak_gs.h"
#include "callbreak_hand_layout.h"
#include "callbreak_host_config.h"
#include "callbreak_my_card.h"
#include "callbreak_player_controller.h"
#include "callbreak_received_records.h"
#include "callbreak_request_sender.h"
#include "callbreak_show.h"
#include "callbreak_ui_manager.h"
#include "callbreak_users.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
using CallBreak_Socketmanager::CallBreak_ReceivedRecords;
using CallBreak_Socketmanager::REJOIN;

namespace {

constexpr int kUnlockLaterFrom = 15;  // seconds left from which the own cards unlock 0.7 s later
// Placeholder in turnCurrentCards for a seat that has no card in the trick. The list is indexed by
// seat, so the entry has to be skipped and not removed.
constexpr const char* kNoCard = "U-0";

bool isOneOf(const std::string& state, std::initializer_list<const char*> states) {
  for (const char* s : states) {
    if (state == s) return true;
  }
  return false;
}

// Throws instead of returning null, so the restore steps can use the record unchecked.
// ReJoinGameReset catches the exception and logs it.
CallBreak_ReceivedRecords& received() {
  auto* r = CallBreak_ReceivedRecords::Inst();
  if (r == nullptr) throw std::runtime_error("no CallBreak_SocketEventReceiver in the scene");
  return *r;
}

// Returns null, after logging, when there is no game manager or no panel for the seat. Callers
// then leave out that seat and carry on with the others.
CallBreak_Users* panelOfSeat(int seat) {
  auto* manager = CallBreak_GameManager::Inst();
  CallBreak_Users* panel = manager != nullptr ? manager->GetPlayerSeatIndex(seat) : nullptr;
  if (panel == nullptr) core::logError("CallBreak_UIManager || rejoin || no panel shows seat " + std::to_string(seat));
  return panel;
}

// The sign-up to the chosen game, over the current connection.
void sendChoice() {
  // Both popup answers end here. The older-game answer has already written its data to the host
  // config, while the new-game answer leaves the config as it is.
  requests().REJOIN_OR_NEW_GAME();
  if (auto* popups = CallBreak_AllPopupHandler::Instance()) popups->CloseRejoinToOldGamePopup();
}

}  // namespace

// Copies the snapshot's table data into the shared game state and then seats the players. The
// state comes first because seating depends on the own seat and the table size. Throws when the
// receiver's record is missing.
void CallBreak_UIManager::SetPlayerDataAfterAppKillRejoin() {
  core::logInfo("<color=Blue>Set App Kill Rejoin Player Data</color>");
  const REJOIN& rejoin = received().getRejoinData;
  CallBreak_GS& gs = CallBreak_GS::Required();
  gs.gameinfo.tabelId = rejoin.tableId.str();
  core::logInfo("Table Id::" + gs.gameinfo.tabelId);
  gs.userinfo.Current_Table_ID = rejoin.tableId.str();
  gs.MaxPlayer = rejoin.noOfPlayer;
  gs.ActivePlayer = rejoin.totalPlayers;
  gs.userinfo.Player_Seat = rejoin.seatIndex;
  gs.gameinfo.potValue = rejoin.potValue;
  gs.bootData.bootValue = decimalField(rejoin.bootValue, "REJOIN.bootValue");
  gs.userTurnTimer = rejoin.userTurnTimer;
  gs.SetWinningScores(rejoin.winningScores, "REJOIN");
  if (auto* manager = CallBreak_GameManager::Inst()) {
    // The panel list is dealt with before the own seat is set, since the seat shown by panel i is
    // (s + i) mod n and n is the length of that list. With own seat 2 and four panels, they show
    // seats 2, 3, 0 and 1.
    manager->RemovePlayerToPlayerList(gs.MaxPlayer);
    for (const auto& entry : rejoin.playarDetail) {
      // The own record is found by user id. Without a match the manager's seat is not touched,
      // although Player_Seat has already been taken from the snapshot's seatIndex.
      if (!entry.userId.empty() && entry.userId.str() == gs.userinfo.ID) manager->setseatindex(entry.seatIndex);
    }
  }
  if (auto* controller = CallBreak_PlayerController::Inst()) controller->SitUserOnExistingTable();
  core::logInfo("<color=Blue>App Kill Rejoin Player Data Set Successfully</color>");
  // Cleared only at the end, so an exception on the way leaves the flag as it was.
  gs.isRejoinOrNot = false;
}

// Runs the restore in three steps: header and seats, then cards and bids, then the running turn.
// Each has its own try block, so a failure while restoring the cards is logged and the turn is
// still restored. If the seating fails, the other two are skipped, because they look up panels by
// seat.
void CallBreak_UIManager::ReJoinGameReset() {
  bool seated = false;
  try {
    seated = RejoinHeaderAndSeats();
  } catch (const std::exception& e) {
    core::logError(std::string("CallBreak_UIManager || rejoin header and seats || ") + e.what());
  }
  bool handRestored = false;
  if (seated) {
    try {
      handRestored = RejoinCardsBidsAndSeats();
    } catch (const std::exception& e) {
      core::logError(std::string("CallBreak_UIManager || rejoin cards and bids || ") + e.what());
    }
    try {
      RejoinRunningTurn();
    } catch (const std::exception& e) {
      core::logError(std::string("Rejoin:") + e.what());
    }
  }
  // Read through Inst() with a null check and not through received(), because this part is outside
  // the try blocks and must not throw for a missing receiver.
  auto* r = CallBreak_ReceivedRecords::Inst();
  const std::string state = r != nullptr ? r->getRejoinData.tableState.str() : std::string();
  if (isOneOf(state, {"BID_ROUND_TIMER_STARTED", "BID_ROUND_STARTED", "ROUND_STARTED", "START_DEALING_CARD"})) {
    core::logInfo("<color=Blue>Display User Hand Cards:</color>" + std::string(core::boolText(handRestored)));
    // The own row is opened only if the hand was rebuilt and the state is one of the four above.
    // In other states its width is not changed here.
    if (handRestored && MyCardsParent) tween::scaleX(MyCardsParent->transform(), 1, 0.2);
  }
  // Runs after failed steps too, so a logged restore error does not leave the player behind the
  // reconnection panel.
  SetReconnectionPanel(false);
}

// Returns true whenever it reaches its end; the caller's `seated` stays false only when an
// exception leaves it early.
bool CallBreak_UIManager::RejoinHeaderAndSeats() {
  const REJOIN& rejoin = received().getRejoinData;
  CallBreak_GS& gs = CallBreak_GS::Required();
  auto* popups = CallBreak_AllPopupHandler::Instance();
  const std::string state = rejoin.tableState.str();
  core::logInfo("  Re join game reset || Table state Recived From backend  || " + state);
  // LOCK_IN_PERIOD is in this list and in the test below, so that state gets the countdown as well
  // as the big toast and the disabled leave button.
  if (isOneOf(state, {"ROUND_TIMER_STARTED", "LOCK_IN_PERIOD", "SCOREBOARD_DECLARED"})) {
    core::logInfo("RTS Time::" + std::to_string(rejoin.remaningRoundTimer));
    if (popups != nullptr) popups->StartRTSTimer(rejoin.remaningRoundTimer, " New Round Start in ");
  }
  if (state == "LOCK_IN_PERIOD") {
    if (popups != nullptr) popups->OpenBigTopMsgToast(rejoin.massage.str());
    if (leaveTableButton) leaveTableButton->setInteractable(false);
  } else {
    // Every other state undoes both, as the toast and the disabled button may be left from before
    // the connection was lost.
    if (popups != nullptr) popups->CloseBigTopMsgToast();
    if (leaveTableButton) leaveTableButton->setInteractable(true);
  }
  // Has to come before the rest of the method: it sets ActivePlayer, and the dealer lookup further
  // down needs players already matched to panels.
  SetPlayerDataAfterAppKillRejoin();
  if (SideMenuBtn) {
    SideMenuBtn->setInteractable(true);
    if (auto* image = SideMenuBtn->getComponent<tolvi::ui::Image>()) image->setSprite(EnableSideMenuBtn);
  }
  core::logInfo("Active Player Count::" + std::to_string(gs.ActivePlayer));
  auto* controller = CallBreak_PlayerController::Inst();
  if (gs.ActivePlayer != 4 && controller != nullptr) controller->SeatPlayerOnRejoin();
  if (controller != nullptr) {
    // All panels are cleared before the snapshot's dealer is marked; otherwise the icon of an
    // earlier dealer could stay beside the new one.
    for (CallBreak_Users* panel : controller->Panels()) {
      panel->HideTimerAndOverlay();
      panel->SetDealerIcon(false);
    }
  }
  gs.isMyTurn = false;
  // -1 means the snapshot names no dealer, and then no panel shows the icon.
  if (rejoin.dealerPlayer != -1) {
    core::logInfo(">>>>>>>>>>>>>::" + std::to_string(rejoin.dealerPlayer));
    if (CallBreak_Users* dealer = panelOfSeat(rejoin.dealerPlayer)) dealer->SetDealerIcon(true);
  }
  auto* dealer = CallBreak_CardDeal::Inst();
  // While cards are still being dealt the centre toast is left open.
  if ((dealer == nullptr || !dealer->CardDealAnimOnGoing) && popups != nullptr) popups->CloseCenterMsgToast();
  return true;
}

// Replaces the trick on the table, then updates each player's panel. Returns true only if an entry
// for the own seat was found and its hand rebuilt. An exception from RebuildOwnHand leaves the
// method, so the remaining players are not updated.
bool CallBreak_UIManager::RejoinCardsBidsAndSeats() {
  CallBreak_ReceivedRecords& r = received();
  const REJOIN& rejoin = r.getRejoinData;
  CallBreak_GS& gs = CallBreak_GS::Required();
  auto* dealer = CallBreak_CardDeal::Inst();
  if (dealer != nullptr) {
    // The old trick is destroyed immediately and its list emptied before any snapshot card is
    // thrown, so old and new cards never share the table.
    for (const auto& card : dealer->DisCardedCardsList) {
      if (core::Object* c = card.get()) core::destroyImmediate(c);
    }
    core::logInfo(" Rejoin Event ");
    dealer->DisCardedCardDestroyImmediate();
    dealer->DisCardedCardsList.clear();
  }

  // Example: {"S-9", "U-0", "S-2", "U-0"} with own seat 2 gives CardOrder 2. Index 0 is thrown
  // through UserCardThrow and index 2 through Player1CardThrowRejoin. The count goes up even
  // without a card dealer, since it describes the trick and not the objects shown.
  r.CardOrder = 0;
  for (std::size_t k = 0; k < rejoin.turnCurrentCards.size(); ++k) {
    const std::string& card = rejoin.turnCurrentCards[k];
    if (card == kNoCard) continue;
    r.CardOrder += 1;
    if (dealer == nullptr) continue;
    if (static_cast<int>(k) == gs.userinfo.Player_Seat) {
      dealer->Player1CardThrowRejoin(card);
    } else {
      dealer->UserCardThrow(card, static_cast<int>(k), true);
    }
  }
  if (dealer != nullptr && dealer->discardedCardContainer) setWidthScale(&dealer->discardedCardContainer->object(), 1);

  bool handRestored = false;
  for (const auto& entry : rejoin.playarDetail) {
    // An entry without a user id is an empty seat.
    if (entry.userId.empty()) continue;
    if (entry.seatIndex == gs.userinfo.Player_Seat) {
      RebuildOwnHand(entry.currentCards);
      handRestored = true;
    }
    CallBreak_Users* panel = panelOfSeat(entry.seatIndex);
    if (panel == nullptr) continue;
    panel->MyHandCollect = entry.hands;
    panel->MyBidValue = entry.bid;
    panel->ShowHandsAndBid();
    if (panel->MyScore) panel->MyScore->setText(core::formatGeneral(entry.point));
    // During bidding, bidTurn marks a player whose bid is already in: the badge shows it here, and
    // RejoinRunningTurn starts no timer for that player.
    if (rejoin.isBidTurn && entry.bidTurn) {
      panel->ShowBidBadge(entry.bid);
      panel->MyBidSelected = true;
    } else {
      panel->HideBidBadge();
      panel->MyBidSelected = false;
    }
    // Auto and left shows "LEFT", auto alone shows "DISCONNECTED", and neither makes the panel
    // active. A player who has left without auto matches no branch, so the panel keeps its look.
    if (entry.isAuto && entry.isLeft) {
      panel->MakeInActive("LEFT");
    } else if (entry.isAuto) {
      panel->MakeInActive("DISCONNECTED");
    } else if (!entry.isLeft) {
      panel->MakeActive();
      core::logInfo("Make " + entry.username.str() + " User Active");
    }
  }
  if (!handRestored) {
    core::logError("CallBreak_UIManager || rejoin || no player of the snapshot sits at the own seat " +
                   std::to_string(gs.userinfo.Player_Seat) + "; the hand stays as it is");
  }
  return handRestored;
}

// Rebuilds the row from the card template, one object per code up to kHandCards. It needs the row,
// the template and the player controller, and throws before changing anything if one is missing.
void CallBreak_UIManager::RebuildOwnHand(const std::vector<std::string>& codes) {
  auto* controller = CallBreak_PlayerController::Inst();
  if (!MyCardsParent || controller == nullptr || !CardMain) {
    throw std::runtime_error("the scene has no own row or card template");
  }
  core::Object& row = MyCardsParent->object();
  // The list is emptied before its cards are destroyed, so it holds no references to dead cards.
  // The loop below ends only because destroyImmediate lowers childCount at once.
  controller->_myCardList.clear();
  while (row.childCount() > 0) core::destroyImmediate(row.child(0));
  if (codes.size() > static_cast<std::size_t>(kHandCards)) {
    core::logError("CallBreak_UIManager || rejoin || the own hand holds " + std::to_string(codes.size()) +
                   " cards; the first " + std::to_string(kHandCards) + " are shown");
  }
  const std::size_t held = std::min(codes.size(), static_cast<std::size_t>(kHandCards));
  for (std::size_t i = 0; i < held; ++i) core::instantiate(CardMain, &row);
  core::logInfo("Rejoin Game Reset _myCardList.Count::" + std::to_string(controller->_myCardList.size()));
  // Cards may already have entered the list while being instantiated. The row is read only if the
  // list is still empty, so no card is listed twice.
  if (controller->_myCardList.empty()) {
    for (int i = 0; i < row.childCount(); ++i) {
      if (auto* card = row.child(i)->getComponent<CallBreak_MyCard>()) controller->_myCardList.emplace_back(card);
    }
  }
  auto* assets = CallBreak_AssetsReferences::Inst();
  for (std::size_t i = 0; i < held && i < controller->_myCardList.size(); ++i) {
    CallBreak_MyCard* card = controller->_myCardList[i].get();
    // Code i belongs to list entry i. A code that cannot be parsed or is not in the pack is logged
    // and skipped; its card stays in the row, so later codes keep their index.
    auto code = CardCode::parse(codes[i]);
    if (card == nullptr || !code || !code->inPack()) {
      core::logError("CallBreak_UIManager || rejoin || not a card code in the hand: " + codes[i]);
      continue;
    }
    if (auto* image = card->picture(); image != nullptr && assets != nullptr) image->setSprite(assets->CardSprite(codes[i]));
    card->cardName = codes[i];
    card->cardValue = code->power();
    card->type = code->suit;
    card->object().setName(codes[i]);
  }
  core::logInfo("<color=yellow>ReJoin Card Count::" + std::to_string(codes.size()) + " MyCardsParent childCount::" +
                std::to_string(row.childCount()) + "</color>");
  // Trims from the end until the row holds exactly the dealt number. Each card leaves the
  // controller's list before it is destroyed, since the pointer is needed to find its entry.
  while (row.childCount() > static_cast<int>(held)) {
    core::Object* extra = row.child(row.childCount() - 1);
    controller->RemoveMyCard(extra->getComponent<CallBreak_MyCard>());
    core::logInfo("<color=yellow>Remove Extra Card::</color>");
    core::destroyImmediate(extra);
  }
  core::logInfo("<color=yellow>After Reset In Hand Card Count::</color>" + std::to_string(controller->_myCardList.size()));
  // The layout is switched on once the number of children is final.
  if (auto* layout = row.getComponent<CallBreak_HandLayout>()) layout->setEnabled(true);
  // The rebuilt cards start locked; RejoinRunningTurn unlocks them if it is the own turn to throw.
  if (auto* gs = CallBreak_GS::Inst()) gs->DisableAllMyCardTrigger();
}

// Resumes a bidding round or a trick with the time left on the server. It must run after the hand
// is rebuilt, because it looks at the cards held and counts the row's children.
void CallBreak_UIManager::RejoinRunningTurn() {
  CallBreak_ReceivedRecords& r = received();
  const REJOIN& rejoin = r.getRejoinData;
  CallBreak_GS& gs = CallBreak_GS::Required();
  // -1 means no turn is running, so no timer starts and isMyTurn stays false from the header step.
  if (rejoin.currentTurn == -1) return;
  const int left = rejoin.currentTurnTimer;
  gs.userTurnTimer = rejoin.userTurnTimer;
  core::logInfo("<color=red>is Bid Turn?::" + std::string(core::boolText(rejoin.isBidTurn)) + "</color>");
  const int own = gs.userinfo.Player_Seat;

  if (rejoin.isBidTurn) {
    // A failure to stop the deal animation is caught here, so the timers and the bid popup are
    // still restored.
    try {
      if (auto* dealer = CallBreak_CardDeal::Inst(); dealer != nullptr && dealer->DealAnimEnumeator) {
        dealer->KillCardDealAnimation();
      }
    } catch (const std::exception&) {
      core::logError(" Error in Stop Card Deal Animation ");
    }
    core::logInfo("Self SeatIndeax:" + std::to_string(own) + " == " + std::to_string(rejoin.currentTurn) + " ?");
    // Bids are not taken one by one: each player without a bid gets the same remaining time. The
    // popup and itsMyBidTurn follow only for the own seat.
    for (const auto& entry : rejoin.playarDetail) {
      if (entry.bidTurn) continue;
      if (CallBreak_Users* panel = panelOfSeat(entry.seatIndex)) panel->StartRemainingTurnTimer(static_cast<float>(left), entry.seatIndex);
      if (entry.seatIndex != own) continue;
      auto* bids = CallBreak_BidSelectHandle::Inst();
      if (bids != nullptr) bids->Bid_Button_Update(CallBreak_BidSelectHandle::kBids, false);
      if (core::Object* content = BidSelectPopupContent.get()) {
        popIn(*content, 0.5);
        if (BidSelectPopup) BidSelectPopup->setEnabled(true);
      }
      core::logInfo(" Remaining Turn Time in Rejoin:: " + std::to_string(left));
      if (bids != nullptr) bids->itsMyBidTurn = true;
    }
  } else {
    // Cleared for every trick and set again below only when the trick is trumped and the own turn
    // is running.
    isSpeacialCase = false;
    const std::string led = rejoin.turnCardSequence.str();
    std::vector<std::string> onTable;
    for (const std::string& card : rejoin.turnCurrentCards) {
      if (card != kNoCard) onTable.push_back(card);
    }
    for (const std::string& card : onTable) {
      auto code = CardCode::parse(card);
      if (!code) continue;
      if (code->suit == kSpades) core::logInfo("Spade Card on table:- ");
      core::logInfo("Card on table:- " + card + " With Power ==>>>" + std::to_string(code->power()));
    }
    // The power is the one the own card is measured against. Say the led suit's best card has
    // power 12 and a spade of power 3 was thrown in. A hand holding the led suit keeps 12, because
    // it has to follow suit; a hand without it gets 3, the best spade.
    int power = highestPowerOfSuit(onTable, led);
    const bool trumped = isTrumpedTrick(onTable, led);
    if (trumped) {
      core::logInfo(" <color=yellow>Its a Speacial Case found</color>");
      bool holdsLed = false;
      for (CallBreak_MyCard* card : MyCards()) holdsLed = holdsLed || card->type == led;
      if (!holdsLed) {
        power = highestPowerOfSuit(onTable, kSpades);
        core::logInfo(" Same Suit card not Found High Card is S-" + std::to_string(power));
      }
    }
    core::logInfo("Card on table With Power ==>>>" + std::to_string(power));
    HideAllPlayerBidToolTip();
    if (rejoin.currentTurn == own) {
      gs.isMyTurn = true;
      gs.throwSentThisTurn = false;
      // With 15 seconds or more left the cards unlock after 0.7 s, with 14 or fewer at once, so a
      // short turn loses no time.
      if (left >= kUnlockLaterFrom) {
        gs.callLater("EnableAllMyCardTrigger", 0.7);
      } else {
        gs.EnableAllMyCardTrigger();
      }
      if (trumped) {
        isSpeacialCase = true;
        core::logInfo(" <color=yellow>Its a Speacial Case </color>");
      }
      EnableAllSuit();
      HighlightCurrentSuitGroup(led, power);
      // The last card leaves no choice, so it is thrown automatically after 0.1 s.
      if (MyCardsParent && MyCardsParent->object().childCount() == 1) requests().AutoThrowCardLater(0.1);
    } else {
      gs.isMyTurn = false;
      // On another player's turn "N" is passed in place of the led suit.
      HighlightCurrentSuitGroup("N", power);
    }
    // In these two states no throw is awaited, so the turn timer is not started.
    if (!isOneOf(rejoin.tableState.str(), {"SCOREBOARD_DECLARED", "START_DEALING_CARD"})) {
      if (CallBreak_Users* panel = panelOfSeat(rejoin.currentTurn)) {
        panel->StartRemainingTurnTimer(static_cast<float>(left), rejoin.currentTurn);
      }
    }
  }
  core::logInfo("<color=Blue>ReJoin Data Set Successfully</color>");
}

// ---- the rejoin popup's answers ----

void CallBreak_UIManager::SendRejoinToOldGame() {
  // Accepts the older game: both checks come first, then its record is copied into the host
  // config, and the sign-up goes out last. Without a receiver or game state it does nothing, and
  // the popup stays open.
  core::logInfo(" Singup Old game data send ");
  auto* r = CallBreak_ReceivedRecords::Inst();
  auto* popups = CallBreak_AllPopupHandler::Instance();
  auto* gs = CallBreak_GS::Inst();
  if (r == nullptr || gs == nullptr) return;
  const auto& older = r->rejoinResponseHandler.data.rejoinUserData;
  TolviSDK::SDKConfigData& config = hostConfig();
  // An offer from an earlier connection is dropped: the popup closes and nothing is sent.
  if (popups == nullptr || !popups->RejoinOfferIsCurrent()) {
    core::logError("CallBreak_UIManager || the older game was offered over an earlier connection; the choice is dropped");
    if (popups != nullptr) popups->CloseRejoinToOldGamePopup();
    return;
  }
  // Checked before the config is written, so a record of another user changes nothing and the new
  // game starts with the player's own data.
  if (older.userId.str() != config.selfUserDetails.userID.str()) {
    core::logError("CallBreak_UIManager || the older game's record names another user; a new game starts");
    SendNewGameDataFromRejoinPopup();
    return;
  }
  gs->isAlredyPlaying = true;
  // The token is registered with the log as a secret before it is copied anywhere else.
  if (!older.acessToken.empty()) core::Log::addSecret(older.acessToken.str());
  // From here the older game replaces the host's lobby, user and game data. sendChoice must stay
  // after the last of these lines, or the request could go out with a mix of both games.
  config.accessToken = older.acessToken;
  config.lobbyData.minPlayer = integerField(older.minPlayer, "rejoinUserData.minPlayer");
  config.lobbyData.noOfPlayer = integerField(older.noOfPlayer, "rejoinUserData.noOfPlayer");
  config.lobbyData._id = older.lobbyId;
  config.lobbyData.isUseBot = older.isUseBot;
  config.lobbyData.entryFee = decimalField(older.entryFee, "rejoinUserData.entryFee");
  config.lobbyData.moneyMode = older.moneyMode;
  config.lobbyData.noOfRounds = older.totalRound;
  config.lobbyData.winningAmount =
      decimalField(older.winningAmount, "rejoinUserData.winningAmount");
  config.selfUserDetails.displayName = older.userName;
  config.selfUserDetails.userID = older.userId;
  config.selfUserDetails.avatar = older.profilePic;
  config.gameData.gameId = older.gameId;
  config.lobbyData.IsFTUE = older.isFTUE;
  gs->fromBack = older.fromBack;
  sendChoice();
}

void CallBreak_UIManager::SendNewGameDataFromRejoinPopup() {
  core::logInfo(" Singup new game  data send ");
  sendChoice();
}

}  // namespace MarloGamesCallBreak
