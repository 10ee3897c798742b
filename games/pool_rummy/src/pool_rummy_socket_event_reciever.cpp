/*
 * Turns each server message into steps on the game manager and the table. `HandleEventResponse`
 * takes the name out of the text and routes the whole text to the handler registered under it in
 * the constructor, which parses it into a record and acts on it, for longer jobs through a
 * `Set...` method. Most records are members, so they outlive the message; a failed read leaves the
 * previous one in place. Steps placed before a handler's read happen even when the message cannot
 * be read, and steps after it do not, so their order matters.
 */
#include "pool_rummy_socket_event_reciever.h"

#include <optional>
#include <stdexcept>

#include "pool_rummy_audio_manager.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_inter_net_handler.h"
#include "pool_rummy_socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/envelope.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "PoolRummy_SocketEventReciever || ";
constexpr const char* kCloseBigTopMsgToast = "CloseBigTopMsgToast";

// The reader is built at the first call and then shared by all messages.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{}};
  return reader;
}

// Parses into a temporary and moves it out only on success, so after a failure `out` still holds
// the previous message's values. Warnings do not fail the read: the affected field has its default
// and the result is still true. Callers must check the result before acting on `out`.
template <class T>
bool readInto(T& out, std::string_view text, std::string_view name,
              const json::RecordOptions& options = kMessageReadOptions) {
  auto read = json::read<T>(text, options);
  for (const std::string& warning : read.warnings()) {
    core::logWarning(std::string(kPrefix) + std::string(name) + " || field kept its default: " + warning);
  }
  if (!read) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the message does not read: " + read.error());
    return false;
  }
  out = std::move(*read);
  return true;
}

// A record read from the message's "data" member.
template <class T>
bool readData(T& out, std::string_view text, std::string_view name) {
  // The wrapper matches the outer message, and only its inner part is kept. As in `readInto`,
  // `out` is untouched when the read fails.
  InData<T> whole;
  if (!readInto(whole, text, name)) return false;
  out = std::move(whole.data);
  return true;
}

// Throws instead of returning null, so handlers can use the result directly. A missing manager
// ends the handler at this call; steps that ran before it keep their effect.
PoolRummy_GameManager& gm() {
  auto* manager = PoolRummy_GameManager::instance();
  if (manager == nullptr) throw std::runtime_error("no PoolRummy_GameManager");
  return *manager;
}

// Tells the game manager that a response came. A handler that calls this before its read counts an
// unreadable message as a response; one that calls it after the read does not.
void answered() { gm().IsGetResponse(); }

// Sets the flag for the connection's sign-up guard. Both "SIGN_UP" and "SHOW_POP" call it, because
// a popup is also an answer to a sign-up and must not lead to a retry.
void signUpAnswered() {
  if (auto* connection = PoolRummy_SocketConnection::instance()) connection->isSignupRecived = true;
}

void playCardMovement() {
  if (auto* audio = PoolRummy_AudioManager::instance()) audio->CardMovement();
}

// A narrow view of the "SHOW_POP" data that picks out only the lobby, which is read separately
// from the popup itself.
struct PopupLobby {
  SignUpData signUpData;
  TOLVI_JSON_FIELDS(PopupLobby, signUpData)
};

}  // namespace

PoolRummy_SocketEventReciever::PoolRummy_SocketEventReciever() { routes(); }

// Registers the operation under the name that `SetLockInPeriodData` later passes to `callLater`;
// both must use the same constant.
void PoolRummy_SocketEventReciever::onWake() {
  registerOperation(kCloseBigTopMsgToast, [this] { table->CloseBigTopMsgToast(); });
}

// Fills the router once, from the constructor. The handlers capture `this`, which is sound because
// the router is a member and ends with the object.
void PoolRummy_SocketEventReciever::routes() {
  router_.add("SIGN_UP", [this](std::string_view m) {
    // Comes before the read, so even an unreadable reply stops the guard from signing up again.
    signUpAnswered();
    if (readInto(signUpDataReciever, m, "SIGN_UP")) SetSignupData(signUpDataReciever);
  });
  // Only the arrival counts, so the text is not parsed.
  router_.add("HEART_BEAT", [](std::string_view) {
    if (auto* monitor = PoolRummy_InterNetHandler::Inst()) monitor->OnReceiveHB();
  });
  router_.add("SHOW_POP", [this](std::string_view m) {
    signUpAnswered();
    // The loader is taken down before the read, so an unreadable popup does not leave the player
    // waiting behind it.
    table->SetLoader(false);
    table->SetLoaderText(false);
    ServerPopupDataResponse record;
    InData<gamenet::ServerPopupData> popup;
    if (!readInto(popup, m, "SHOW_POP", gamenet::kServerPopupReadOptions)) return;
    InData<PopupLobby> lobby;
    // The same text is read a second time, with the default options. The result is ignored on
    // purpose: without a readable lobby the popup is still shown, and `signUpData` keeps its
    // defaults.
    readInto(lobby, m, "SHOW_POP");
    record.en = "SHOW_POP";
    record.data.popup = std::move(popup.data);
    record.data.signUpData = lobby.data.signUpData;
    // Stored before it is shown, because a later "PopupReJoinGame" sign-up takes its lobby from
    // this member.
    serverPopupDataResponse = std::move(record);
    ShowServerPopup(serverPopupDataResponse);
  });
  router_.add("JOIN_TABLE", [this](std::string_view m) {
    if (readInto(joinTableDataReciever, m, "JOIN_TABLE")) SetJoinTableData(joinTableDataReciever);
  });
  router_.add("REJOIN_TABLE", [this](std::string_view m) {
    // A local record: it is used up by `SetRejoinTableData` and not kept for later.
    RejoinEventRecived record;
    if (readInto(record, m, "REJOIN_TABLE")) SetRejoinTableData(record);
  });
  router_.add("REJOIN_POPUP", [this](std::string_view m) {
    answered();
    if (readInto(rejoinPouupRecieved, m, "REJOIN_POPUP")) table->SetRejoinPopup(true);
  });
  router_.add("ARRANGE_SEATING", [this](std::string_view m) {
    if (readInto(arrangeSitingEventRecieved, m, "ARRANGE_SEATING")) {
      gm().ResetTableProfile(arrangeSitingEventRecieved.data.playersCount);
    }
  });
  router_.add("WAITING_FOR_PLAYER", [this](std::string_view m) {
    // The read comes first here, so an unreadable message neither counts as a response nor starts
    // the timer.
    if (!readData(waitingForPlayerData, m, "WAITING_FOR_PLAYER")) return;
    answered();
    table->StartRTSTimer(waitingForPlayerData.timer, waitingForPlayerData.msg);
  });
  router_.add("ROUND_TIMER_STARTED", [this](std::string_view m) {
    if (!readData(roundTimerStartData, m, "ROUND_TIMER_STARTED")) return;
    answered();
    table->StartRTSTimer(roundTimerStartData.timer, roundTimerStartData.msg);
  });
  router_.add("LOCK_IN_PERIOD", [this](std::string_view m) {
    if (readData(tableLockEventRecievedData, m, "LOCK_IN_PERIOD")) SetLockInPeriodData(tableLockEventRecievedData);
  });
  router_.add("COLLECT_BOOT_VALUE", [this](std::string_view m) {
    if (!readData(collectBootValueEventRecieverData, m, "COLLECT_BOOT_VALUE")) return;
    // Closed only after a good read; an unreadable message leaves the toast and the amounts as
    // they were.
    table->CloseCenterMsgToast();
    SetCollectBootValueData(collectBootValueEventRecieverData);
  });
  router_.add("TOSS_CARD", [this](std::string_view m) {
    if (!readData(tossCardEventRecievedData, m, "TOSS_CARD")) return;
    answered();
    // The lock-in toast may still be up if the toss comes within its 3 seconds, so it is closed
    // before the animation starts.
    table->CloseBigTopMsgToast();
    table->SetTossCardAnimation(tossCardEventRecievedData);
  });
  router_.add("SET_DEALER", [this](std::string_view m) {
    answered();
    if (!readData(setDealerRecievedData, m, "SET_DEALER")) return;
    // The split requests take their round from this game manager field, so it has to follow each
    // new deal.
    gm().currentRound = setDealerRecievedData.currentRound;
    gm().SetDealer(setDealerRecievedData.seatIndex);
  });
  router_.add("PROVIDED_CARDS", [this](std::string_view m) {
    answered();
    if (!readData(providedCardRecievedData, m, "PROVIDED_CARDS")) return;
    table->CardSpradeAnimation(providedCardRecievedData);
    if (auto* audio = PoolRummy_AudioManager::instance()) audio->CardDistributeAudio();
  });
  router_.add("USER_TURN_STARTED", [this](std::string_view m) {
    // The state and the leave button change before the read, so a turn message puts the table into
    // the started round even when its body is unreadable. Only `SetUserTurn` depends on the data.
    gm().poolTableState = PoolRummyCustom_TableState::ROUND_STARTED;
    answered();
    table->SetLeaveTableButton(true);
    if (!readData(userTurnStartedRecievedData, m, "USER_TURN_STARTED")) return;
    const UserTurnStartedRecievedData& d = userTurnStartedRecievedData;
    gm().SetUserTurn(d.currentTurnSI, d.turnTimer, d.turnTimer, d.isSecondaryTurn, d.isSeconderyTurnsRemain,
                     d.currentTurnUserId);
  });
  router_.add("PICK_CARD_FROM_CLOSE_DECK", [this](std::string_view m) {
    answered();
    if (!readData(pickCardFromClosedDeskEventRecievedData, m, "PICK_CARD_FROM_CLOSE_DECK")) return;
    table->GetResponsePickCardFromclosedDesk(pickCardFromClosedDeskEventRecievedData);
    // The sound follows the table's step, so a message that fails to read stays silent.
    playCardMovement();
  });
  router_.add("PICK_CARD_FROM_OPEN_DECK", [this](std::string_view m) {
    answered();
    if (!readData(pickCardFromOpenDeskEventRecievedData, m, "PICK_CARD_FROM_OPEN_DECK")) return;
    table->GetResponsePickCardFromOpenDesk(pickCardFromOpenDeskEventRecievedData);
    playCardMovement();
  });
  router_.add("DISCARD_CARD", [this](std::string_view m) {
    answered();
    if (!readData(discardButtonClickEventRecievedData, m, "DISCARD_CARD")) return;
    table->GetResponseDiscardButtonclick(discardButtonClickEventRecievedData);
    playCardMovement();
  });
  router_.add("CARDS_IN_SORTS", [this](std::string_view m) {
    answered();
    if (readData(sortButtonEventRecievedData, m, "CARDS_IN_SORTS")) {
      table->GetResponseSortButtonClick(sortButtonEventRecievedData);
    }
  });
  router_.add("GROUP_CARDS", [this](std::string_view m) {
    answered();
    if (readData(groupbuttonClickEventRecievedData, m, "GROUP_CARDS")) {
      table->GetResponseGroupButtonClick(groupbuttonClickEventRecievedData);
    }
  });
  router_.add("END_DRAG", [this](std::string_view m) {
    answered();
    if (readData(endDragEventRecievedData, m, "END_DRAG")) table->GetResponseEndDragEvent(endDragEventRecievedData);
  });
  router_.add("SHOW_OPENDECK_CARDS", [this](std::string_view m) {
    if (readInto(showOpenDeskCardEventRecieved, m, "SHOW_OPENDECK_CARDS")) {
      table->GetResponeShowOpenDeskCardEvent(showOpenDeskCardEventRecieved);
    }
  });
  router_.add("FINISH_TIMER_STARTED", [this](std::string_view m) {
    answered();
    // A watcher keeps the leave button. For a player it goes off here, before the read, and
    // "USER_TURN_STARTED" turns it on again.
    if (gm().userState != "WATCHING") table->SetLeaveTableButton(false);
    if (readData(finishButtonClickEventRecievedData, m, "FINISH_TIMER_STARTED")) {
      table->GetResponseFinishbuttonClick(finishButtonClickEventRecievedData);
    }
  });
  router_.add("DECLARE", [this](std::string_view m) {
    if (readInto(DeclareResponseRecived, m, "DECLARE")) table->GetResponseDecliarButtonClick(DeclareResponseRecived);
  });
  router_.add("DROP_ROUND", [this](std::string_view m) {
    if (readData(dropEventRecievedData, m, "DROP_ROUND")) gm().GetResponseDropButtonClick(dropEventRecievedData);
  });
  router_.add("LEAVE_TABLE", [this](std::string_view m) {
    // The waiting panel closes whoever left, and even when the rest of the message cannot be read.
    table->SetWaitingAnotherPlayerPanel(false);
    LeaveTableResponse record;
    if (!readData(record, m, "LEAVE_TABLE")) return;
    if (gm().GetResponseLeaveEvent(record)) return;  // the own leave ended the module
    table->SetTotalBootAmountText("₹" + core::formatGeneral(record.winPrize));
  });
  router_.add("RESUFFAL_CARD", [this](std::string_view m) {
    if (readInto(reshuffleCardEventRecieved, m, "RESUFFAL_CARD")) table->Shuffle(reshuffleCardEventRecieved);
  });
  router_.add("UPDATE_USER_WALLET", [this](std::string_view m) {
    UpdatUserWallatRecieved record;
    if (!readInto(record, m, "UPDATE_USER_WALLET")) return;
    // The amount arrives as text. The optional separates zero from failure: "0" sets the wallet to
    // 0, while "12.5" is logged and dropped.
    const std::optional<int> chips = core::parseInt(record.data.chips);
    if (!chips) {
      core::logError(std::string(kPrefix) + "UPDATE_USER_WALLET || chips \"" + record.data.chips +
                     "\" is no decimal integer: dropped");
      return;
    }
    // Stored only once the number is known to be good, so a dropped message changes neither the
    // kept record nor the wallet.
    updatUserWallatRecieved = std::move(record);
    gm().SetWallatAmount(*chips);
  });
  router_.add("SETTING_MENU_GAME_TABLE_INFO", [this](std::string_view m) {
    if (readInto(getTableInfoRecieved, m, "SETTING_MENU_GAME_TABLE_INFO")) {
      table->GetResponseTableInformation(getTableInfoRecieved);
    }
  });
  router_.add("SCORE_BORAD", [this](std::string_view m) {
    gm().isFromScoreBord = true;
    // The old board and card are closed before the read, so a failed read leaves no outdated
    // scores on screen.
    table->CloseAndResetScoreBoard();
    table->CloseAndResetScoreCard();
    if (readData(scoreBoardEventRecievedData, m, "SCORE_BORAD")) table->OpenAndSetScoreBoard(scoreBoardEventRecievedData);
  });
  router_.add("DECLARE_IN_SCORE_BOARD", [this](std::string_view m) {
    // The buttons are reset whether or not the message can be read.
    table->ResetButtons();
    if (readInto(declareInScoreBoardResponse, m, "DECLARE_IN_SCORE_BOARD")) {
      table->SetUserDataDeclareInScoreBoard(declareInScoreBoardResponse);
    }
  });
  router_.add("SCORE_CARD", [this](std::string_view m) {
    table->CloseAndResetScoreCard();
    if (readInto(scoreCardDataRecieved, m, "SCORE_CARD")) table->GetResponseScoreCard(scoreCardDataRecieved);
  });
  router_.add("SCOREBOARD_TIMER_AND_SPLIT", [this](std::string_view m) {
    gm().isFromScoreBord = true;
    ScoreBoardSplitTimerResponse record;
    if (readInto(record, m, "SCOREBOARD_TIMER_AND_SPLIT")) table->OpenSplitButtonOnScoreBoard(record);
  });
  router_.add("MANUAL_SPLIT_AMOUNT", [this](std::string_view m) {
    SplitPopupResponseHandler record;
    if (readInto(record, m, "MANUAL_SPLIT_AMOUNT")) table->OpenAndSetSplitPopupData(record);
  });
  router_.add("SPLIT_AMOUNT", [this](std::string_view m) {
    SplitPopupResponseHandler record;
    if (readInto(record, m, "SPLIT_AMOUNT")) table->OpenSplitResultPopup(record);
  });
  router_.add("NEW_GAME_START", [this](std::string_view m) {
    // Every seat is refreshed before the read; with a `playerCount` of 4 these are indexes 0 to 3.
    for (int i = 0; i < gm().playerCount; ++i) table->SetUserViewAt(i);
    table->CloseAndResetScoreBoard();
    table->CloseAndResetScoreCard();
    if (!readInto(newGameStartEventRecieved, m, "NEW_GAME_START")) return;
    // A new game needs a fresh sign-up over the existing connection. Its "SIGN_UP" answer comes
    // back through this same router.
    if (newGameStartEventRecieved.data.isNewGameStart) {
      if (auto* connection = PoolRummy_SocketConnection::instance()) connection->SendSignUpData();
    }
  });
  router_.add("REJOIN_GAME_AGAIN", [this](std::string_view m) {
    if (readInto(rejoinGameAgainEventDataRecieved, m, "REJOIN_GAME_AGAIN")) {
      table->OpenRejoinGameAgainPopUp(rejoinGameAgainEventDataRecieved);
    }
  });
  router_.on_route = [](std::string_view name, std::string_view message) {
    if (name == "HEART_BEAT") return;
    core::logInfo("<color><b>" + std::string(name) + "</b></color><color=blue> || On Response : </color> " +
                  std::string(message));
  };
  // The connection has logged the text of a message no handler takes.
  router_.on_unknown = [](std::string_view, std::string_view) {};
}

// Entry point for every message text. The name is looked up first and the whole text is passed on,
// because each handler parses it into its own record type.
void PoolRummy_SocketEventReciever::HandleEventResponse(std::string_view jsonString) {
  const std::optional<std::string> name = envelope().name(jsonString);
  if (!name) {
    core::logError(std::string(kPrefix) + "HandleEventResponse || no \"en\" in a JSON object: the message is dropped");
    return;
  }
  router_.route(*name, jsonString);
}

// Applies a sign-up answer. The variant, pool and deal types are stored before the seats are laid
// out and the table details are set, and the header text is read last, so it reflects whatever
// those calls made of it.
void PoolRummy_SocketEventReciever::SetSignupData(const SighUpDataReciever& record) {
  PoolRummy_GameManager& manager = gm();
  manager.IsGetResponse();
  const SignupResponse& s = record.data.signupResponse;
  manager.rummyType = s.rummyType;
  manager.pooltype = s.gamePoolType;
  manager.dealType = s.dealType;
  // Guards `front()`, which is undefined on an empty list. Only the seat layout is skipped; the
  // table details and the header are still set.
  if (record.data.gameTableInfoData.empty()) {
    core::logError(std::string(kPrefix) + "SIGN_UP || no table information: the seats are not laid out");
  } else {
    manager.TableSetting(s.maximumSeat, record.data.gameTableInfoData.front().playersCount);
  }
  manager.SetTableDetails(s._id, s.chips, s.tableId);
  table->SetGameTypeText(manager.rummyTypeHeader);
}

// Outside points rummy both buttons depend on there being an earlier round: round 1 turns both
// off, round 2 turns both on. In points rummy the score card stays off and the last deal stays on,
// whatever the round.
void PoolRummy_SocketEventReciever::SetScoreCardAndLastDealButtons(int currentRound) {
  if (gm().rummyType != "POINT_RUMMY") {
    table->SetScoreCardButton(currentRound != 1);
    table->SetLastDealButton(currentRound != 1);
  } else {
    table->SetScoreCardButton(false);
    table->SetLastDealButton(true);
  }
}

// Brings the screen to the state of the joined table: buttons first, then seats and amounts, and
// only then are the old score views, split popups and loader cleared away.
void PoolRummy_SocketEventReciever::SetJoinTableData(const JoinTableDataReciever& record) {
  PoolRummy_GameManager& manager = gm();
  const TableInfo& info = record.data.tableInfo;
  SetScoreCardAndLastDealButtons(info.currentRound);
  const std::string& state = info.tableState;
  // In these four states the button is left as it is, not turned off; turning it off is done by
  // the "LOCK_IN_PERIOD" and "FINISH_TIMER_STARTED" handlers.
  if (state != "LOCK_IN_PERIOD" && state != "COLLECTING_BOOT_VALUE" && state != "FINISH_TIMER_START" &&
      state != "ROUND_OVER") {
    table->SetLeaveTableButton(true);
  }
  table->SetSelectPlayerPanel(false);
  table->SetRejoinPopup(false);
  manager.SetUserDetails(static_cast<float>(info.winPrice), info.seats, info.tableId,
                         static_cast<float>(info.bootAmount), info.userTurnTimer, info.totalUserSeconderyTimer);
  table->CloseAndResetScoreBoard();
  table->CloseAndResetScoreCard();
  table->ResetSplitPopups();
  table->SetLoader(false);
  table->SetLoaderText(false);
  // Tested after `SetUserDetails`, so a change of `userState` made during that call is taken into
  // account.
  if (manager.userState == "WATCHING") manager.SetWatchingUserTableDetails(record);
  table->SetCurrentRoundText(manager.roundOrDeal + std::to_string(info.currentRound));
}

// Sets the round text twice. The first is the bare number from the message; the second adds the
// prefix and uses the manager's own `currentRound`, so it must come after `SetRejoinData`. The
// second text is the one that stays.
void PoolRummy_SocketEventReciever::SetRejoinTableData(const RejoinEventRecived& record) {
  PoolRummy_GameManager& manager = gm();
  table->SetCurrentRoundText(std::to_string(record.data.currentRound));
  table->SetSelectPlayerPanel(false);
  SetScoreCardAndLastDealButtons(record.data.currentRound);
  manager.SetRejoinData(record);
  table->SetCurrentRoundText(manager.roundOrDeal + std::to_string(manager.currentRound));
}

void PoolRummy_SocketEventReciever::ShowServerPopup(const ServerPopupDataResponse& record) {
  gm().IsGetResponse();
  table->ShowServerPopup(record);
}

// Leaving is blocked for the lock-in: an open leave popup is closed as well as the button turned
// off, since the popup alone would still offer the way out.
void PoolRummy_SocketEventReciever::SetLockInPeriodData(const TableLockEventRecievedData& record) {
  gm().IsGetResponse();
  table->SetLeavePopup(false);
  table->SetLeaveTableButton(false);
  table->OpenBigTopMsgToast(record.msg);
  // Runs the operation registered in `onWake` 3 seconds later. "TOSS_CARD" and
  // "COLLECT_BOOT_VALUE" may close the toast sooner.
  callLater(kCloseBigTopMsgToast, 3);
}

void PoolRummy_SocketEventReciever::SetCollectBootValueData(const CollectBootValueEventRecieverData& record) {
  PoolRummy_GameManager& manager = gm();
  manager.IsGetResponse();
  table->SetTotalBootAmountText("₹" + core::formatGeneral(record.winPrice));
  manager.CollectBootValueFromUser(record);
  // Comes after the collection step, so the balance sent by the server is the last amount this
  // method gives the wallet.
  manager.SetWallatAmount(record.balance);
  table->CloseBigTopMsgToast();
}

}  // namespace PoolRummy
