/*
 * Carries the server events of a rummy table to the views behind `table` and keeps the state that
 * decides what the player may touch. Seats come first: a layout call stores the player count,
 * SetTableDetails the own id, and SetUserDetails then finds the own seat and rotates the others
 * around it. From there userState and playerUniqueNo steer turns, drops and the timed operations
 * that reopen input. SetRejoinData goes through the same steps from one snapshot, while the resets
 * and the response watchdog clear the round state or rebuild a silent connection.
 */
#include "pool_rummy_game_manager.h"

#include <exception>
#include <optional>
#include <utility>

#include "pool_rummy_audio_manager.h"
#include "pool_rummy_request_records.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace PoolRummy {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "PoolRummy_GameManager || ";
// Both layout calls and validCount share these bounds. The log messages spell out "2 to 6" as
// plain text, so a changed bound has to be changed there too.
constexpr int kFewestSeats = 2;
constexpr int kMostSeats = 6;

// Asked anew at each use instead of being kept, and the result may be null, so callers test it
// before use.
PoolRummy_SocketConnection* connection() { return PoolRummy_SocketConnection::instance(); }

// The own states in which SetUserTurn leaves the button bar alone, because the player has no hand
// left to act on in this round.
bool handStatusGone(const std::string& state) {
  return state == PoolRummy_GameManager::kWinRound || state == PoolRummy_GameManager::kDropTableRound ||
         state == PoolRummy_GameManager::kWrongDeclared || state == PoolRummy_GameManager::kDeclared ||
         state == PoolRummy_GameManager::kWatching;
}

}  // namespace

PoolRummy_GameManager::PoolRummy_GameManager() = default;

void PoolRummy_GameManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) device->setMultiTouch(false);
  currentgameStatus = GameStaus::gamePlayAwake;
  // The delayed calls further down start and cancel these operations by name, so a name changed
  // here must change in each callLater, callRepeating and cancel as well.
  registerOperation("TableCardOn", [this] { TableCardOn(); });
  registerOperation("RaycastOn", [this] { RaycastOn(); });
  registerOperation("OpenDropButton", [this] { OpenDropButton(); });
  registerOperation("ClosedLoaderAfterRejoin", [this] {
    table->SetLoader(false);
    table->SetLoaderText(false);
  });
  registerOperation("CloseBigTopMsgToast", [this] { table->CloseBigTopMsgToast(); });
  registerOperation("LoadindPanal", [this] { LoadindPanal(); });
  registerOperation("TimeCount", [this] { TimeCount(); });
}

// Joined with `this` as the key, which onDisable uses to leave again, so ResetGame reaches this
// object only while it is enabled.
void PoolRummy_GameManager::onEnable() { ResetAllGameAction.join(this, [this] { ResetAllGame(); }); }

void PoolRummy_GameManager::onDisable() { ResetAllGameAction.leave(this); }

bool PoolRummy_GameManager::validCount() const { return playerCount >= kFewestSeats && playerCount <= kMostSeats; }

// Rotates list index i so that the own index j lands on position 0. The added count keeps the
// result from going negative: i = 0, j = 2, count = 6 gives -2, then 4, so that player sits at
// position 4. A count of zero or less gives -1 instead of a division by zero.
int PoolRummy_GameManager::SeatPosition(int i, int j, int count) {
  if (count <= 0) return -1;
  const int p = ((i - j) % count + count) % count;
  return p;
}

// Shows just the tail of a long id: "64f0c1a2b3d4" becomes "#c1a2b3d4".
std::string PoolRummy_GameManager::TableIdText(const std::string& id) { return "#" + std::string(core::lastChars(id, 8)); }

// ---- sign-up and seats ----

void PoolRummy_GameManager::TableSetting(int maximumSeat, int playersCount) {
  // A refused call returns before a field is written, so playerCount and maxPlayerCount keep the
  // last accepted layout and still match the seats on screen.
  if (playersCount < kFewestSeats || playersCount > kMostSeats || maximumSeat < kFewestSeats ||
      maximumSeat > kMostSeats) {
    core::logError(std::string(kPrefix) + "TableSetting || " + std::to_string(playersCount) + " players at " +
                   std::to_string(maximumSeat) + " seats is no table of 2 to 6: the seats are not laid out");
    return;
  }
  playerCount = playersCount;
  maxPlayerCount = maximumSeat;
  table->TableSetting(maximumSeat, playersCount);
}

// Rearranges the seats for a new number of players at the same table: playerCount changes,
// maxPlayerCount stays as TableSetting left it.
void PoolRummy_GameManager::ResetTableProfile(int playersCount) {
  if (playersCount < kFewestSeats || playersCount > kMostSeats) {
    core::logError(std::string(kPrefix) + "ARRANGE_SEATING || " + std::to_string(playersCount) +
                   " players is no table of 2 to 6: the seats stay");
    return;
  }
  playerCount = playersCount;
  table->ResetTableProfile(playersCount);
}

// Reads rummyType, and pooltype or dealType with it, so those must be set before the call. The
// stored playerId is what SetUserDetails later compares to find the own seat. An unknown type
// leaves the header and its text as they were.
void PoolRummy_GameManager::SetTableDetails(const std::string& playerId, int chips, const std::string& tableId) {
  if (rummyType == "POINT_RUMMY") {
    table->SetHeader(HeaderKind::Points);
    rummyTypeHeader = "Points Rummy";
  } else if (rummyType == "POOL_RUMMY") {
    table->SetHeader(HeaderKind::Pool);
    roundOrDeal = "Round-";
    rummyTypeHeader = pooltype == 101 ? "Pool-101" : "Pool-201";
  } else if (rummyType == "DEALS_RUMMY") {
    table->SetHeader(HeaderKind::Pool);
    roundOrDeal = "Round-";
    rummyTypeHeader = std::to_string(dealType) + " - Deal";
  }
  SetWallatAmount(chips);
  playerUniqueId = playerId;
  tableUniqueId = tableId;
}

void PoolRummy_GameManager::SetWallatAmount(int chips) { table->SetWalletText("₹" + std::to_string(chips)); }

// Needs the own id from SetTableDetails and a valid playerCount. The loop stops at the first seat
// with the own id and takes its list index for the rotation and its seat number for later events;
// these two can differ. Without a match, the index, seat number and state from before remain in
// force.
void PoolRummy_GameManager::SetUserDetails(float winPrice, const std::vector<PlayerDetails>& seats,
                                           const std::string& tableId, float entryFee, int time, int sTime) {
  totalUserTurnTime = time;
  totalUserSecondryTime = sTime;
  table->SetDashboardPanel(false);
  const std::string fee = core::formatGeneral(entryFee);
  table->SetBetAmountText(rummyType == "POINT_RUMMY" ? "₹" + fee : fee);
  table->SetTableIdText(TableIdText(tableId));
  table->SetTotalBootAmountText("₹" + core::formatGeneral(winPrice));
  tableUniqueId = tableId;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i].userId != playerUniqueId) continue;
    userSeatIndex = static_cast<int>(i);
    playerUniqueNo = seats[i].seatIndex;
    userState = seats[i].userStatus;
    table->SetPlayerScore(std::to_string(seats[i].gameScore));
    table->SetUniqueNoForResetTableProfile(playerUniqueNo);
    break;
  }
  if (seats.size() > 1) table->SetWaitingAnotherPlayerPanel(false);
  SetPlayerIndex(userSeatIndex, seats);
}

void PoolRummy_GameManager::SetPlayerIndex(int j, const std::vector<PlayerDetails>& seats) {
  try {
    // A count outside the range would have no view to rotate into, so nothing is filled and only
    // the log tells of it.
    if (!validCount()) {
      core::logError(std::string(kPrefix) + "SetPlayerIndex || no seat layout for " + std::to_string(playerCount) +
                     " players: the seats are not filled");
      return;
    }
    // Entries past the view count must not go on, since the rotation would wrap them onto taken
    // places: with 4 views and j = 0, entry 4 would land on position 0, over entry 0.
    const std::size_t usable = std::min(seats.size(), static_cast<std::size_t>(playerCount));
    if (seats.size() > usable) {
      core::logError(std::string(kPrefix) + "SetPlayerIndex || " + std::to_string(seats.size()) + " seats for " +
                     std::to_string(playerCount) + " views: the entries past the views are skipped");
    }
    for (std::size_t i = 0; i < usable; ++i) {
      const PlayerDetails& s = seats[i];
      const int position = SeatPosition(static_cast<int>(i), j, playerCount);
      table->SetUserInformation(position, s.profilePicture, s.username, s.seatIndex, s.gameScore, s.userStatus);
    }
    // A second pass, because these calls name a seat by its server seat number, which the first
    // pass handed to the views together with the rotated position.
    for (std::size_t i = 0; i < usable; ++i) {
      const PlayerDetails& s = seats[i];
      if (s.userStatus == kPlaying || s.userStatus == kDeclareing) {
        table->SetUserView(s.seatIndex);
      } else {
        table->SetDeclairMassage(s.seatIndex, s.userStatus);
      }
    }
    table->HideMyPlayerUserName();
    if (rummyType != "POINT_RUMMY") {
      for (std::size_t i = 0; i < usable; ++i) {
        if (seats[i].username.empty()) table->ResetTableBeforeLockIn(seats[i].seatIndex);
      }
    }
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SetPlayerIndex || " + e.what());
  }
}

// Draws a running round for someone who only looks on. The round label comes from currentRound, so
// that has to be set beforehand. Deck input is closed here, and the later TableCardOn opens it
// only for a playing userState.
void PoolRummy_GameManager::SetWatchingUserTableDetails(const JoinTableDataReciever& record) {
  const TableInfo& info = record.data.tableInfo;
  SetDealer(info.dealerPlayer);
  table->ShowTableCard();
  table->SetWildCardSprite(info.trumpCard);
  table->SetClosedCard();
  table->SetOpenCard(info.opendDeck);
  table->SetDeckInput(false);
  // A negative seat index means that no turn is running, so there is no timer to show.
  if (info.currentTurnSeatIndex >= 0) {
    SetUserTurn(info.currentTurnSeatIndex, info.totalTurnTime, info.timer, info.isSeconderyTimer,
                info.isRemainSeconderyTurns, info.currentTurnUserId);
  }
}

void PoolRummy_GameManager::SetDealer(int n) {
  table->SetCurrentRoundText(roundOrDeal + std::to_string(currentRound));
  table->SetPlayerDealer(n);
}

// ---- turns ----

void PoolRummy_GameManager::SetUserTurn(int currentTurnSI, int totalTurnTime, int turnTimer, bool isSecondaryTimer,
                                        bool isRemainSecondaryTurns, const std::string& currentTurnUserId) {
  table->SetDeckInput(false);
  table->CloseSettingsMenu();
  // Only the first turn after ResetAllGame opens the hand at once; on later turns RaycastOn does
  // it after its delay.
  if (userTurnResponseCount == 0) table->SetHandInput(true);
  table->SetLeavePopup(false);
  table->SetDropPopup(false);
  table->SetFinishPopup(false);
  table->CloseAndResetScoreBoard();
  table->CloseAndResetScoreCard();
  // From the first turn on OpenLeavePopup may show its popup; ResetAllGame takes this back.
  isLeave = true;
  currentgameStatus = GameStaus::gamePlayStart;
  userTurnId = currentTurnUserId;
  // Old turn displays are stopped before the new one starts, otherwise the seat of the previous
  // turn could go on showing its timer.
  table->SetPlayerTurnStopAll();
  table->SetPlayerTurn(currentTurnSI, totalTurnTime, turnTimer, isSecondaryTimer, isRemainSecondaryTurns);
  if (!handStatusGone(userState)) table->SetButtonBar(true);
  table->SetSortButton();
  table->SetGroupButton();
  // Compares server seat numbers, not view positions, so playerUniqueNo must already come from
  // SetUserDetails.
  if (currentTurnSI == playerUniqueNo) {
    table->ScaleOwnSeat(1.1f, 0.5);
    auto* store = tolvi::prefs::Store::current();
    if (store != nullptr && store->getString("Vaibrate") == "ON") {
      if (auto* device = tolvi::device::Device::current()) device->vibrate();
    }
    if (auto* audio = PoolRummy_AudioManager::instance()) audio->UserTurnReminder();
    isMyturn = true;
    isOpenDeskOrClosedDeskClickIsActive = true;
    // The deck was closed at the top and opens again after 0.7 seconds. The operation checks
    // userState when it fires, so a player who drops in between stays locked out.
    callLater("TableCardOn", 0.7);
    callLater("RaycastOn", 0.7);
    table->SetDropButton(true);
    table->SetDiscardAndFinishButton();
  } else {
    isMyturn = false;
    table->ScaleOwnSeat(1.0f, 0.2);
    isOpenDeskOrClosedDeskClickIsActive = false;
    // isRejoin doubles as the delay here; SetRejoinData sets it to 0, so a restored turn of
    // another player hides the drop button without a wait.
    callLater("OpenDropButton", isRejoin);
    callLater("TableCardOn", 0.7);
    callLater("RaycastOn", 0.7);
  }
  userTurnResponseCount += 1;
}

void PoolRummy_GameManager::TableCardOn() {
  if (userState == kPlaying) table->SetDeckInput(true);
}

void PoolRummy_GameManager::RaycastOn() {
  if (userState == kPlaying) table->SetHandInput(true);
}

void PoolRummy_GameManager::OpenDropButton() { table->SetDropButton(false); }

void PoolRummy_GameManager::CollectBootValueFromUser(const CollectBootValueEventRecieverData& record) {
  for (int seat : record.listOfSeatsIndex) table->CollectBootValueFromUSer(seat);
  SetWallatAmount(record.balance);
}

// ---- leave and drop ----

bool PoolRummy_GameManager::GetResponseLeaveEvent(const LeaveTableResponse& record) {
  // The own seat ends the session: the connection is closed, control goes to the host and the
  // result is true. For another seat only that seat's view changes and the result is false.
  if (record.seatIndex == playerUniqueNo) {
    core::logInfo(std::string(kPrefix) + "the own seat left: back to the host");
    if (auto* c = connection()) {
      c->StopInvoke();
      c->DisconnectSocket();
      c->socketState = SocketState::Disconnect;
    }
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) bridge->OnClickQuite(false);
    return true;
  }
  if (rummyType != "POINT_RUMMY" && record.isLeaveBeforeLockIn) table->ResetTableBeforeLockIn(record.seatIndex);
  // With the flag down, the next ResetAllGame starts the socket connection again.
  isFromScoreBord = false;
  table->SetSeatInformation(record.seatIndex, "", "", 0, kPlaying);
  table->SetDeclairMassage(record.seatIndex, " LEFT ");
  const std::string& state = record.tableState;
  // In these waiting states the seat gets SetUserView after the LEFT mark, the call SetPlayerIndex
  // uses for a seat without a status text, so the order of the two matters.
  if (state == "ROUND_TIMER_STARTED" || state == "LOCK_IN_PERIOD" || state == "WAIT_FOR_PLAYER" ||
      state == "WAITING_FOR_PLAYERS") {
    table->SetUserView(record.seatIndex);
  }
  if (record.message == "WATCHING_LEAVE") table->SetUserView(record.seatIndex);
  return false;
}

// A refused drop just gives the hand back. An accepted one marks the seat for everybody, but the
// cards, the state and the controls change only if the user id is the own one.
void PoolRummy_GameManager::GetResponseDropButtonClick(const DropEventRecievedData& record) {
  if (!record.isDrop) {
    table->SetHandInput(true);
    return;
  }
  table->SetPlayerTurnStop(record.seatIndex);
  table->SetDeclairMassage(record.seatIndex, "DROP");
  if (record.userId != playerUniqueId) return;
  table->SetCardsInGroup(record.cards);
  // This state makes a pending TableCardOn or RaycastOn do nothing and stops SetUserTurn from
  // showing the button bar again.
  userState = kDropTableRound;
  table->SetButtonBar(false);
  table->SetDeckInput(false);
  table->ShowDroppedHand();
  if (rummyType == "POINT_RUMMY") table->ShowSwitchTableButton();
}

// Matches the whole name with its exact case. An unknown name gives nullopt, which lets the caller
// tell it apart from a real "None" and log it.
std::optional<PoolRummyCustom_TableState> PoolRummy_GameManager::TableStateNamed(const std::string& name) {
  using S = PoolRummyCustom_TableState;
  static const std::pair<const char*, S> kNames[] = {
      {"None", S::None},
      {"WAIT_FOR_PLAYER", S::WAIT_FOR_PLAYER},
      {"WAITING_FOR_PLAYERS", S::WAITING_FOR_PLAYERS},
      {"ROUND_TIMER_STARTED", S::ROUND_TIMER_STARTED},
      {"LOCK_IN_PERIOD", S::LOCK_IN_PERIOD},
      {"COLLECTING_BOOT_VALUE", S::COLLECTING_BOOT_VALUE},
      {"PROVIDED_CARDS", S::PROVIDED_CARDS},
      {"TURN_STARTED", S::TURN_STARTED},
      {"ROUND_STARTED", S::ROUND_STARTED},
      {"FINISH_TIMER_START", S::FINISH_TIMER_START},
      {"ROUND_OVER", S::ROUND_OVER},
      {"DISPLAY_SCOREBOARD", S::DISPLAY_SCOREBOARD},
      {"AUTO_SPLIT_AMOUNT_START", S::AUTO_SPLIT_AMOUNT_START},
      {"CARD_DEALING", S::CARD_DEALING},
      {"TOSS_CARDS", S::TOSS_CARDS},
  };
  for (const auto& [text, state] : kNames) {
    if (name == text) return state;
  }
  return std::nullopt;
}

void PoolRummy_GameManager::SetRejoinData(const RejoinEventRecived& record) {
  using S = PoolRummyCustom_TableState;
  const RejoinEventRecivedData& d = record.data;
  isRejoin = 0;
  tableUniqueId = d.tableId;
  // The header's round also for a table that waits (the play restore sets it again).
  currentRound = d.currentRound;
  S state = S::None;
  if (auto named = TableStateNamed(d.tableState)) {
    state = *named;
  } else {
    core::logError(std::string(kPrefix) + "SetRejoinData || the table state " + d.tableState +
                   " names no state: restored as None");
  }
  // The snapshot's own status decides what is restored; for a round in play it also replaces the
  // userState that SetUserDetails took from the seat list.
  const std::string& own = d.selfPlayerDetails.userStatus;
  const bool watching = own == kWatching;
  try {
    SetWallatAmount(d.balance);
    if (state == S::WAIT_FOR_PLAYER) table->OpenServer_CenterToastPopup(d.message);
    if (state == S::WAITING_FOR_PLAYERS || state == S::ROUND_TIMER_STARTED) table->StartRTSTimer(d.timer, d.message);
    // The leave button is first switched on for nearly all states, and the later branches switch
    // it off where leaving is barred, so this line has to stay ahead of them.
    if (state != S::PROVIDED_CARDS) table->SetLeaveTableButton(true);
    if (state == S::LOCK_IN_PERIOD) {
      table->SetLeaveTableButton(false);
      if (d.timer != 0) table->StartRTSTimer(d.timer, d.message);
      // The toast needs its full 3 seconds: a timer of 5 starts the countdown and opens the toast,
      // 2 starts the countdown alone, and 0 does neither. Cancelling first keeps an older pending
      // close from cutting the new toast short.
      if (d.timer >= 3) {
        table->OpenBigTopMsgToast(d.popupData.msg);
        cancel("CloseBigTopMsgToast");
        callLater("CloseBigTopMsgToast", 3.0);
      }
    }
    if (state == S::COLLECTING_BOOT_VALUE || state == S::TOSS_CARDS) table->SetLeaveTableButton(false);
    if (d.isShowPopup) {
      if (watching) {
        table->OpenServer_DownToastPopup(d.popupData.msg);
      } else {
        table->OpenServer_CenterToastPopup(d.popupData.msg);
      }
    }
    if (d.isScoreBoard) {
      // Tells ResetAllGame not to start the socket connection while the player comes from the
      // score board.
      isFromScoreBord = true;
      table->OpenRejoinScoreBoard(d);
    }
    // Must run before SetUserTurn below, which needs the own seat number found here. The 30 and 15
    // are stored as the total turn times, while the restored turn itself gets its time from the
    // snapshot.
    SetUserDetails(static_cast<float>(d.winPrice), d.playersDetails, d.tableId, static_cast<float>(d.bootAmount), 30, 15);
    // A finished round is restored as a table with cards only while no score board is due;
    // otherwise the board opened above stands in for it.
    const bool inPlay = state == S::PROVIDED_CARDS || state == S::TURN_STARTED || state == S::FINISH_TIMER_START ||
                        (state == S::ROUND_OVER && !d.isScoreBoard);
    if (inPlay) {
      currentgameStatus = GameStaus::gamePlayStart;
      // Set ahead of SetUserTurn, which reads it for the button bar, as do the delayed input
      // operations.
      userState = own;
      poolTableState = state;
      table->ShowTableCard();
      table->SetPlayerScore(std::to_string(d.totalPoints));
      table->SetWildCardSprite(d.trumpCard);
      table->SetClosedCard();
      table->SetOpenCard(d.opendDeck);
      currentRound = d.currentRound;
      SetDealer(d.dealerIndex);
      // A watcher holds no cards, so only the shared table is restored. A player who has dropped
      // or declared gets the hand first and then its status on top.
      if (!watching) {
        table->SetRejoinHand(d.cards);
        if (own == kDropTableRound || own == kWrongDeclared || own == kDeclared) table->SetRejoinPlayerCards(own);
      }
      if (state == S::TURN_STARTED) {
        SetUserTurn(d.currentTurnSeatIndex, d.userTotalTurnTimer, d.timer, d.isSecondaryTurn, d.isSeconderyTurnsRemain,
                    d.currentTurnUserId);
      }
    }
    // Covers watchers in states outside the play restore too. After a restored turn it runs last,
    // so the deck ends up closed.
    if (watching && !d.isScoreBoard) {
      SetDealer(d.dealerIndex);
      table->ShowTableCard();
      table->SetWildCardSprite(d.trumpCard);
      table->SetClosedCard();
      table->SetOpenCard(d.opendDeck);
      table->SetDeckInput(false);
    }
    if (state == S::FINISH_TIMER_START) {
      currentgameStatus = GameStaus::gamePlayStart;
      table->SetSwitchTableInteractable(false);
      if (!watching) table->SetLeaveTableButton(false);
      table->SetFinishCard(d.finishDeck);
      table->SetDeclairingMode(d.timer, d.currentTurnSeatIndex);
      table->SetDeckInput(false);
      table->SetHandInput(true);
      // Only the player whose finish started the timer gets the declare button; the others see the
      // countdown.
      if (d.finishTimerStartPlayerDetail.userId == playerUniqueId) table->SetDeclareButton(true);
    }
    if (d.isDeclareTimerStart) {
      currentgameStatus = GameStaus::gamePlayStart;
      table->SetDeckInput(false);
      if (!watching) table->SetLeaveTableButton(false);
      table->SetFinishCard(d.finishDeck);
      // The snapshot is recast as a declare response, so the table restores this phase through the
      // handler it has for such responses. An empty list of declaring players sends nothing.
      DeclareResponse response;
      response.data.isValidDeclared = true;
      response.data.declareSeatIndex = -1;
      response.data.timer = d.timer;
      response.data.startDeclarTimerUser = d.otherPlayerDeclares;
      for (const StartDeclarTimerUser& entry : d.otherPlayerDeclares) {
        table->GetResponseDecliarButtonClick(response);
        if (entry.seatIndex == d.selfPlayerDetails.seatIndex) {
          table->SetDeclareButton(true);
          table->SetHandInput(true);
        }
      }
    }
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SetRejoinData || the restore stopped: " + e.what());
  }
  // Also after a failed restore: the loader never stays over a table that took its snapshot.
  cancel("ClosedLoaderAfterRejoin");
  callLater("ClosedLoaderAfterRejoin", 0.4);
}

// Does nothing between a reset and the first turn, since isLeave is false during that time.
void PoolRummy_GameManager::OpenLeavePopup() {
  if (isLeave) table->SetLeavePopup(true);
}

// Sends the saved sign-up data along with the choice, so the event manager must have built it
// earlier. Without a connection the request is dropped silently.
void PoolRummy_GameManager::RejoinOrNewGame(bool rejoin) {
  RejoinorNewGameEventSender request;
  request.data.isRejoin = rejoin;
  if (auto* builder = PoolRummy_SocketEventManager::intance()) request.data.signUpData = builder->signUpJson;
  if (auto* c = connection()) c->SendDataToServer("REJOIN_OR_NEW_GAME", tolvi::json::write(request));
}

// ---- resets ----

void PoolRummy_GameManager::ResetGame() {
  try {
    table->SetPlayerScore("0");
    // Runs the handlers that have joined the action, this object's ResetAllGame among them while
    // it is enabled.
    ResetAllGameAction.call();
    core::logInfo(std::string(kPrefix) + "ResetGame || done");
  } catch (const std::exception& e) {
    core::logError(std::string("Reset Game") + e.what());
  }
}

// Brings input, popups and counters back to their state before the first turn. userState, the seat
// numbers and the ids are left alone, so the next table data has to replace them.
void PoolRummy_GameManager::ResetAllGame() {
  try {
    table->HideSocketErrorPopup();
    userTurnResponseCount = 0;
    table->SetDeckInput(true);
    isLeave = false;
    table->SetLeavePopup(false);
    table->SetFinishPopup(false);
    table->SetDropPopup(false);
    selectCardCount = 0;
    isActive = false;
    isLastDeal = false;
    win = 0;
    isCardOnDrag = false;
    // The connection is started last, once the counters and flags are cleared. After a score board
    // it is skipped.
    if (!isFromScoreBord) {
      if (auto* c = connection()) c->SocketConnectionStart(c->hostURL);
    }
  } catch (const std::exception& e) {
    core::logError(std::string("Reset Game") + e.what());
  }
}

// ---- response watchdog ----

void PoolRummy_GameManager::IsNotGetResponse() {
  // Starts the wait for an answer. Both timers are cancelled first, so a new request restarts the
  // count instead of running a second one beside it.
  cancel("LoadindPanal");
  cancel("TimeCount");
  callLater("LoadindPanal", 0);
}

void PoolRummy_GameManager::LoadindPanal() {
  timeCount = 0;
  cancel("TimeCount");
  callRepeating("TimeCount", 0, 0.2);
}

// Three ticks pass without effect and the fourth gives up on the answer. It then closes the socket
// and runs IsGetResponse, which finds isActive set and goes on to rebuild the connection.
void PoolRummy_GameManager::TimeCount() {
  timeCount += 1;
  if (timeCount < 4) return;
  core::logInfo(std::string(kPrefix) + "no answer: the connection is rebuilt");
  table->SetLoaderText(true);
  if (auto* c = connection()) {
    c->ConnectingMsg(true);
    isActive = true;
    c->ForceSocketClose();
  }
  IsGetResponse();
}

// Serves two callers: an answer that arrives in time finds isActive false and merely stops the
// timers, while a timeout also goes through the reconnect.
void PoolRummy_GameManager::IsGetResponse() {
  if (isActive) {
    if (auto* c = connection()) {
      c->socketState = SocketState::Disconnect;
      // Cleared before CheckConnection, so a call that comes back here from inside it cannot begin
      // a second reconnect.
      isActive = false;
      c->CheckConnection();
    }
    isActive = false;
  }
  cancel("TimeCount");
  cancel("LoadindPanal");
}

}  // namespace PoolRummy
