/*
 * Takes each text that arrives from the socket, turns it into a typed record and drives the scene
 * through `table`. `SocketResponseHandling` reads the message's name from the envelope, and the
 * router calls the handler that the constructor registered under it. A handler parses the text,
 * checks the seats and counts that it depends on, keeps the record as the latest of its kind and
 * then calls the table in a fixed order. Later messages rely on kept records: seating players uses
 * the sign-up record, and extra time takes its kill flag from the last turn.
 */
#include "chowka_socket_event_receiver.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "chowka_connection_recipe.h"
#include "chowka_host_config.h"
#include "chowka_socket_event_manager.h"
#include "chowka_socket_events.h"
#include "chowka_socket_handler.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/json/json.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace json = tolvi::json;
using Receiver = SocketEventReceiver;

namespace {

constexpr const char* kPrefix = "SocketEventReceiver || ";
// Index of the last tile of a path of 25 tiles counted from 0. The positions in `TurnPassEvent`
// count this way, while the target in a MOVE message counts from 1.
constexpr int kHomeTile = 24;

struct Route {
  SocketEvents name;
  void (Receiver::*handler)(std::string_view);
};

// A plain search through the whole text, so it also recognises a heartbeat whose name could not be
// read.
bool holdsHeartBeat(std::string_view text) { return text.find("HEART_BEAT") != std::string_view::npos; }

// The record of a message; none (with an error line) when the text does not fit it.
template <class T>
std::optional<T> readMessage(std::string_view text, std::string_view name) {
  // On failure the handler gets nothing and returns, so neither the stored record nor the table
  // has changed.
  auto read = json::read<T>(text, kMessageReadOptions);
  if (!read) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the message does not fit its record, dropped: " +
                   read.error());
    return std::nullopt;
  }
  return std::move(*read);
}

// Whether the text has no white space outside its strings: then it is logged as it stands, since
// its parsed object would print the same, and the message path parses it only once.
bool compactText(std::string_view text) {
  // White space counts only outside strings: {"a":"b c"} is compact, {"a": 1} is not.
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the character after a backslash, so that an escaped quote does not end the string.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      return false;
    }
  }
  // A text that ends inside a string is not called compact; it goes to the parser, and is logged
  // as it came if that fails.
  return !inString;
}

// Only writes the log line; the caller has to return by itself.
void dropped(std::string_view name, const std::string& why) {
  core::logError(std::string(kPrefix) + std::string(name) + " || " + why + ", the message is dropped");
}

}  // namespace

SocketEventReceiver::SocketEventReceiver() : envelope_(chowkaEnvelope()), router_("SocketEventReceiver") {
  // A message needs an entry here to reach its handler; a name without one ends in `on_unknown`.
  static constexpr Route kRoutes[] = {
      {SocketEvents::SIGNUP, &Receiver::SIGNUP},
      {SocketEvents::HEART_BEAT, &Receiver::HEART_BEAT},
      {SocketEvents::CREATE_TABLE, &Receiver::CREATE_TABLE},
      {SocketEvents::JOIN_TABLE, &Receiver::JOIN_TABLE},
      {SocketEvents::NEW_USER, &Receiver::NEW_USER},
      {SocketEvents::GAME_START, &Receiver::GAME_START},
      {SocketEvents::COLLECT_BOOT, &Receiver::COLLECT_BOOT},
      {SocketEvents::TURN_INFO, &Receiver::TURN_INFO},
      {SocketEvents::MOVE, &Receiver::MOVE},
      {SocketEvents::TABLE_LOCK, &Receiver::TABLE_LOCK},
      {SocketEvents::EXTRA_TIME, &Receiver::EXTRA_TIME},
      {SocketEvents::TURN_MISSED, &Receiver::TURN_MISSED},
      {SocketEvents::ALERT, &Receiver::ALERT},
      {SocketEvents::REJOIN_TABLE, &Receiver::REJOIN_TABLE},
      {SocketEvents::WINNER_DECLARE, &Receiver::WINNER_DECLARE},
      {SocketEvents::LEAVE_TABLE, &Receiver::LEAVE_TABLE},
      {SocketEvents::TURN_PASS, &Receiver::TURN_PASS},
      {SocketEvents::DICE_ANIMATION_STARTED, &Receiver::DICE_ANIMATION_STARTED},
      {SocketEvents::WIN_CONFIRMATION, &Receiver::WIN_CONFIRMATION},
      {SocketEvents::ERROR_POPUP, &Receiver::ERROR_POPUP},
  };
  for (const Route& r : kRoutes) {
    // The callback holds a plain `this`, so it must not be called after the receiver is gone.
    router_.add(std::string(eventName(r.name)), [this, handler = r.handler](std::string_view text) { (this->*handler)(text); });
  }
  // The name comes from the message and has no limit of its own, so only its first 80 characters
  // are logged.
  router_.on_unknown = [](std::string_view name, std::string_view) {
    core::logError(std::string(kPrefix) + "SocketResponseHandling || no message of the game is named " +
                   std::string(name.substr(0, 80)) + ", dropped");
  };
  router_.on_failure = [](std::string_view name, std::string_view what) {
    core::logError(std::string(kPrefix) + std::string(name) + " || " + std::string(what));
  };
  router_.on_route = [](std::string_view name, std::string_view text) {
    // Heartbeats recur, so they leave before anything is logged or parsed.
    if (holdsHeartBeat(text)) return;
    core::logInfo(std::string(kPrefix) + "SocketResponseHandling || " + core::formatTime24Millis(core::localNow()) +
                  " || " + std::string(name));
    if (compactText(text)) {
      core::logInfo(std::string(kPrefix) + "SocketResponseHandling || " + std::string(text));
      return;
    }
    auto object = json::Value::parse(text);
    core::logInfo(std::string(kPrefix) + "SocketResponseHandling || " + (object ? object->dump() : std::string(text)));
  };
}

void SocketEventReceiver::SocketResponseHandling(std::string_view text) {
  const std::optional<std::string> name = envelope_.name(text);
  if (!name) {
    // A heartbeat without a readable name is dropped as well, but without an error line.
    if (!holdsHeartBeat(text)) core::logError(std::string(kPrefix) + "SocketResponseHandling || a message without \"en\", dropped");
    return;
  }
  router_.route(*name, text);
}

// The two flags keep a record that has never been received from passing for a turn through the
// seat number it happens to start with.
bool SocketEventReceiver::isCurrentTurn(int seat) const {
  return (turnInfoArrived_ && turninfoResponse.Data.currentTurn == seat) ||
         (extraTimeArrived_ && extraTimeResponse.Data.currentTurn == seat);
}

// Without a socket handler the message is dropped silently.
void SocketEventReceiver::send(std::string_view name, const std::string& text) {
  if (socketHandler != nullptr) socketHandler->DataSendToSocket(name, text);
}

// The amount is read from the host configuration at each call, not from the table message. The
// leading tag is rich text that stands for a picture.
std::string SocketEventReceiver::winAmountText() const {
  return "<sprite=0> " + core::formatGeneral(hostConfig().lobbyData.winningAmount);
}

// `rolled` counts the throws made so far and may not exceed the list. With two throws, 0 to 2
// pass; when `throwMade` is set only 1 and 2 do, because the caller then reads the entry at
// `rolled` less one. The lower bound is tested first, so the cast to an unsigned size never sees a
// negative number.
bool SocketEventReceiver::rolledFits(std::string_view name, int rolled, std::size_t throws, bool throwMade) const {
  const int lowest = throwMade ? 1 : 0;
  if (rolled >= lowest && static_cast<std::size_t>(rolled) <= throws) return true;
  dropped(name, "diseRolledCount " + std::to_string(rolled) + " is outside its list of " + std::to_string(throws));
  return false;
}

// Like `rolledFits`, it logs the reason itself, so a caller only has to return on false.
bool SocketEventReceiver::seated(std::string_view name, std::string_view field, int seat) const {
  if (table->HasProfile(seat)) return true;
  dropped(name, std::string(field) + " " + std::to_string(seat) + " is no seat of the table");
  return false;
}

void SocketEventReceiver::SIGNUP(std::string_view text) {
  auto record = readMessage<SignupResponse>(text, "SIGNUP");
  if (!record) return;
  // Kept because creating, joining and rejoining a table all pass this record on to the seating.
  signupResponse = std::move(*record);
  const SignupResponseData& d = signupResponse.Data;
  table->SignupDataSetup(d.playerCount, d.userName.str(), d.userId.str(), d.userProfile.str(), d.socketId.str());
}

void SocketEventReceiver::HEART_BEAT(std::string_view) {
  if (socketHandler != nullptr) socketHandler->isHeartBeatReceived = true;
}

void SocketEventReceiver::CREATE_TABLE(std::string_view text) {
  auto record = readMessage<TableResponse>(text, "CREATE_TABLE");
  if (!record) return;
  tableResponse = std::move(*record);
  const TableResponseData& d = tableResponse.Data;
  table->CreateTableDataSetup(d.playersArray, signupResponse, d.tableId.str(), d.maxPlayers);
  table->SetWinAmountText(winAmountText());
}

// Shares `tableResponse` with CREATE_TABLE, so the later of the two messages stands. Here the
// table size and the players go out in two calls, size first, as they do in `RejoinDataset`.
void SocketEventReceiver::JOIN_TABLE(std::string_view text) {
  auto record = readMessage<TableResponse>(text, "JOIN_TABLE");
  if (!record) return;
  tableResponse = std::move(*record);
  const TableResponseData& d = tableResponse.Data;
  table->ShowMatchMakingPanel();
  table->Playerdatasetup(d.maxPlayers);
  table->JoinTabeleDatasetup(d.playersArray, signupResponse, d.tableId.str());
  table->SetWinAmountText(winAmountText());
}

void SocketEventReceiver::NEW_USER(std::string_view text) {
  auto record = readMessage<NewUserResponse>(text, "NEW_USER");
  if (!record) return;
  newUserResponse = std::move(*record);
  const NewUserResponseData& d = newUserResponse.Data;
  table->NewUserDataSetup(d.seatIndex, d.userName.str(), d.userId.str(), d.pawnsArray, d.userProfile.str());
}

void SocketEventReceiver::GAME_START(std::string_view text) {
  auto record = readMessage<GameTimerResponse>(text, "GAME_START");
  if (!record) return;
  gameTimerResponse = std::move(*record);
  table->GameStartTimer(gameTimerResponse);
  table->TimeForLiving();
}

// Changes nothing on the table; the record is only kept.
void SocketEventReceiver::COLLECT_BOOT(std::string_view text) {
  if (auto record = readMessage<CollectBootValueResponse>(text, "COLLECT_BOOT")) collectBootValueResponse = std::move(*record);
}

// The checks read the local record, so a message that fails them leaves the last good turn in
// place. A rolled count of 0 is accepted, since a turn may begin before its first throw.
void SocketEventReceiver::TURN_INFO(std::string_view text) {
  auto record = readMessage<TurninfoResponse>(text, "TURN_INFO");
  if (!record) return;
  const TurninfoResponseData& d = record->Data;
  if (!rolledFits("TURN_INFO", d.diseRolledCount, d.diseNumberArr.size(), false) ||
      !seated("TURN_INFO", "currentTurn", d.currentTurn)) {
    return;
  }
  turninfoResponse = std::move(*record);
  turnInfoArrived_ = true;
  // Taken from the member, because `record` has been moved from.
  const TurninfoResponseData& t = turninfoResponse.Data;
  table->SetSettingButtonInteractable(true);
  table->SetTimingOver(true);
  // Comes before `TurnStarted`, an order that EXTRA_TIME keeps too.
  table->TimerDisable(t.currentTurn, t.isExtraTurn);
  table->TurnStarted(tolvi::core::Color(0, 1, 0, 1), t.totalTime, t.remainingTime, t.diseNumberArr, t.currentTurn,
                     t.isExtraTurn, t.kill, t.diseRolledCount, 0);
}

// Each check relies on the one before it: the seat has a profile, then the token exists, then it
// is not yet home. Only then is the target looked at.
void SocketEventReceiver::MOVE(std::string_view text) {
  auto record = readMessage<MoveResponse>(text, "MOVE");
  if (!record) return;
  const MoveResponseData& d = record->Data;
  if (!seated("MOVE", "seatIndex", d.seatIndex)) return;
  if (!table->HasToken(d.seatIndex, d.pawn)) {
    dropped("MOVE", "seat " + std::to_string(d.seatIndex) + " has no token " + std::to_string(d.pawn));
    return;
  }
  if (table->TokenFinished(d.seatIndex, d.pawn)) {
    dropped("MOVE", "token " + std::to_string(d.pawn) + " of seat " + std::to_string(d.seatIndex) + " is already home");
    return;
  }
  // The target counts from 1, so the centre is 25: 1 and 25 pass, 0 and 26 are dropped.
  if (d.pawnPositionNew < 1 || d.pawnPositionNew > kHomeTile + 1) {
    dropped("MOVE", "pawnPositionNew " + std::to_string(d.pawnPositionNew) + " is off the path");
    return;
  }
  if (d.isKill && d.killSeatIndex != 0) {
    if (!seated("MOVE", "killSeatIndex", d.killSeatIndex)) return;
    if (!table->HasToken(d.killSeatIndex, d.killPawnNumber)) {
      dropped("MOVE", "seat " + std::to_string(d.killSeatIndex) + " has no token " + std::to_string(d.killPawnNumber));
      return;
    }
  }
  // Stored only after every check, since the move is started from a reference to this member and
  // not from the local record.
  moveResponse = std::move(*record);
  table->StartMove(moveResponse.Data);
}

void SocketEventReceiver::TABLE_LOCK(std::string_view) { table->SetMusicMuted(false); }

void SocketEventReceiver::EXTRA_TIME(std::string_view text) {
  auto record = readMessage<ExtraTimeResponse>(text, "EXTRA_TIME");
  if (!record) return;
  const ExtraTimeResponseData& d = record->Data;
  if (!rolledFits("EXTRA_TIME", d.diseRolledCount, d.diseNumberArr.size(), false) ||
      !seated("EXTRA_TIME", "currentTurn", d.currentTurn)) {
    return;
  }
  extraTimeResponse = std::move(*record);
  extraTimeArrived_ = true;
  const ExtraTimeResponseData& e = extraTimeResponse.Data;
  // Extra time is passed on as an extra turn, here and in `TurnStarted`, whatever the previous
  // turn was.
  table->TimerDisable(e.currentTurn, true);
  if (e.currentTurn == table->mySeatIndex() && !table->ReconnectingPanelShown()) {
    table->AlertMessageShow("Extra Time", false, e.currentTurn);
  }
  // The kill flag is the one from the last accepted TURN_INFO; red sets this timer apart from the
  // green of an ordinary turn.
  table->TurnStarted(tolvi::core::Color(1, 0, 0, 1), e.totalTime, e.remainingTime, e.diseNumberArr, e.currentTurn, true,
                     turninfoResponse.Data.kill, e.diseRolledCount, 0);
}

// The seat's own turn is ended first, and the message shown while its seat is still known; the
// digits, highlights and throws of all players are cleared after that. The cowries are put to rest
// only for the seat that missed.
void SocketEventReceiver::TURN_MISSED(std::string_view text) {
  auto record = readMessage<TurnMissedResponse>(text, "TURN_MISSED");
  if (!record) return;
  if (!seated("TURN_MISSED", "seatIndex", record->Data.seatIndex)) return;
  turnMissedResponse = std::move(*record);
  const TurnMissedResponseData& d = turnMissedResponse.Data;
  table->TurnLifeSet(d.seatIndex, d.timeOut);
  table->StopProfileRoutines(d.seatIndex);
  table->ResetTurn(d.seatIndex, false);
  table->SetDiceThrow(false);
  // The third miss shows no message here; the first and second do.
  if (d.timeOut != 3) {
    const bool mine = d.seatIndex == table->mySeatIndex();
    table->AlertMessageShow(mine ? "You missed the turn" : "Opposite player missed the turn", false, d.seatIndex);
  }
  table->DigitDestroyOfAllPlayer();
  table->AllTokensAnimationClose();
  table->ClearEveryProfileThrow();
  table->RestCowries(d.seatIndex);
}

void SocketEventReceiver::ALERT(std::string_view text) {
  auto record = readMessage<AlertResponse>(text, "ALERT");
  if (!record) return;
  alertResponse = std::move(*record);
  const AlertResponseData& d = alertResponse.Data;
  const std::string& message = d.Message.str();
  // The texts are compared whole, so a change of wording at the sender would send the alert to the
  // last branch, as a passing message. Only the skipped-turn limit also marks the turn as missed.
  if (message == kTurnSkippedLimit) {
    table->SetTurnMissed(true);
    table->AlertPopupOnOFF("Alert", message);
  } else if (message == kGameGone) {
    table->AlertPopupOnOFF("Alert", message);
  } else {
    table->AlertMessageShow(message, d.throwOut, d.seatIndex);
  }
}

void SocketEventReceiver::REJOIN_TABLE(std::string_view text) {
  auto record = readMessage<RejoinResponse>(text, "REJOIN_TABLE");
  if (!record) return;
  rejoinResponse = std::move(*record);
  RejoinDataset(rejoinResponse);
}

// Rebuilds the table from one snapshot, in one of three states: not started (match-making again),
// running (board, seats and tokens) or started and already won. The last takes neither branch and
// gets only the common steps before and after them.
void SocketEventReceiver::RejoinDataset(const RejoinResponse& rejoin) {
  const RejoinResponseData& d = rejoin.Data;
  // An exception ends the rebuilding where it stands: it is logged, and the steps already done are
  // not undone.
  try {
    table->SetTableID(d.tableId.str());
    table->SetReconnectingPanel(true);
    table->SetTableText(d.tableId.str());
    table->BtnEventsSubscribe();

    table->Playerdatasetup(d.maxPlayers);
    table->JoinTabeleDatasetup(d.playersArray, signupResponse, d.tableId.str());

    // With `isGameStart` and `isWinning` both true this is false, so a finished game does not
    // bring the board back.
    const bool running = d.isGameStart && !d.isWinning;
    if (!d.isGameStart) {
      // A table still gathering players: the slots again, but counted once (by the seating above).
      table->HideSplashScreen();
      table->ShowMatchMakingPanel();
      table->AnimationStart();
      table->ResetMatchMaking();
      // With fewer than two entries nobody is announced. Entries of players who have left count
      // towards the two but are skipped in the loop.
      if (d.playersArray.size() >= 2) {
        for (const PlayersArrays& seat : d.playersArray) {
          if (!seat.isLeave) table->NewUserJoined(seat.userName.str(), seat.userProfile.str(), seat.seatIndex);
        }
      }
    } else if (running) {
      table->SetPlayingStatePlaying();
      table->SetWinAmountText(winAmountText());
      table->HideSplashScreen();
      table->SetTimingOver(true);
      table->SetSettingButtonInteractable(true);
      table->SetLivingTime(-1);
      table->ShowGamePanel();
      table->HideMatchMakingPanel();
      table->SetDiceThrow(false);
      // All cowries are closed before the seats are restored; `DiceSpriteSetting` opens those of
      // the current throw afterwards.
      table->CloseEveryCowrie();
      // Counts every entry, including players who have left: four entries with one gone still give
      // 4.
      const int seatCount = static_cast<int>(d.playersArray.size());
      for (const PlayersArrays& seat : d.playersArray) {
        if (!seat.isLeave) {
          // One seat without a profile is logged and passed over, so that the others are still
          // restored.
          if (!table->RejoinSeat(seat, seatCount)) {
            core::logError(std::string(kPrefix) + "RejoinDataset || seat " + std::to_string(seat.seatIndex) +
                           " has no profile, skipped");
          }
        } else {
          table->PlayerLeave(seat.seatIndex, seat.userId.str());
        }
        table->ShowGamePanel();
      }
      table->SetToken();
    }

    // The same range as in `rolledFits`, but without a return: a bad count costs only the cowries,
    // and the panels below must still be settled.
    if (d.diseRolledCount < 0 || static_cast<std::size_t>(d.diseRolledCount) > d.diseNumberArr.size()) {
      core::logError(std::string(kPrefix) + "RejoinDataset || diseRolledCount " + std::to_string(d.diseRolledCount) +
                     " is outside its list: the cowries are not shown");
    } else {
      DiceSpriteSetting(d.currentTurn, d.diseRolledCount, d.diseNumberArr);
    }
    // For a running game this method does not itself take down the reconnecting panel it has put
    // up.
    if (!running) {
      table->HideSplashScreen();
      table->SetReconnectingPanel(false);
    }
  } catch (const std::exception& e) {
    core::logError(std::string("<color=red>SocketEventReceiver || RejoinDataset || Catch : ") + e.what() + "</color>");
  }
}

void SocketEventReceiver::WINNER_DECLARE(std::string_view text) {
  auto record = readMessage<WinnerResponse>(text, "WINNER_DECLARE");
  if (!record) return;
  winnerResponse = std::move(*record);
  // The confirmation goes out before the screen changes, so it does not wait for the result
  // panels.
  if (socketEventManager != nullptr) {
    send("WIN_CONFIRMATION", socketEventManager->WinConfirmationRequest(table->userID(), table->mySocketId()));
  }
  table->HideGamePanel();
  table->SetTimingOver(false);
  table->ShowResultPanels();
  table->HideMatchMakingPanel();
  // Filled in after the result panels have been shown.
  table->WinningDataSet(winnerResponse.Data);
}

void SocketEventReceiver::LEAVE_TABLE(std::string_view text) {
  auto record = readMessage<LeaveResponse>(text, "LEAVE_TABLE");
  if (!record) return;
  leaveResponse = std::move(*record);
  table->OnClickQuite(leaveResponse.Data.seatIndex);
}

void SocketEventReceiver::TURN_PASS(std::string_view) { table->PlayTurnPassSound(); }

void SocketEventReceiver::DICE_ANIMATION_STARTED(std::string_view text) {
  auto record = readMessage<DiceAnimationResponse>(text, "DICE_ANIMATION_STARTED");
  if (!record) return;
  const DiceAnimationResponseData& d = record->Data;
  // At least one throw is required here, because the value is read at the count less one, and a
  // count of 0 would index before the list.
  if (!rolledFits("DICE_ANIMATION_STARTED", d.diseRolledCount, d.diseNumberArr.size(), true) ||
      !seated("DICE_ANIMATION_STARTED", "currentTurn", d.currentTurn)) {
    return;
  }
  diceAnimationResponse = std::move(*record);
  const DiceAnimationResponseData& a = diceAnimationResponse.Data;
  table->AllDicesEnableDisable(a.currentTurn, true, a.isExtraTurn);
  table->SetDiceThrow(false);
  // The latest throw: a count of 2 with the list {3, 5} gives 5.
  const int value = a.diseNumberArr[static_cast<std::size_t>(a.diseRolledCount - 1)];
  table->StartCowrieThrow(a.currentTurn, value, a.diseNumberArr, a.currentTurn, a.diseRolledCount, a.numberEight,
                          a.numberFour);
}

void SocketEventReceiver::WIN_CONFIRMATION(std::string_view) { core::logInfo("Response is not valid"); }

void SocketEventReceiver::ERROR_POPUP(std::string_view text) {
  if (auto record = readMessage<ErrorResponse>(text, "ERROR_POPUP")) errorResponse = std::move(*record);
}

// Shows a finished throw without its animation. The number of open cowries follows from the value,
// but which of them are open is drawn at random, so the picture can differ from one call to the
// next.
void SocketEventReceiver::DiceSpriteSetting(int seatIndex, int diceRolledCount, const std::vector<int>& diceIntList) {
  const int cowries = table->CowrieCount(seatIndex);
  // A negative count means the seat has no row to draw.
  if (cowries < 0) return;
  // No throw has been made yet, so the row only gets its pictures switched on.
  if (diceRolledCount <= 0) {
    table->SetCowriePicturesOn(seatIndex);
    return;
  }
  if (static_cast<std::size_t>(diceRolledCount) > diceIntList.size()) return;
  table->Trues(seatIndex);
  // All are closed first, so that faces left from an earlier throw do not add to the count.
  for (int i = 0; i < cowries; ++i) table->SetCowrieFace(seatIndex, i, false);
  const int value = diceIntList[static_cast<std::size_t>(diceRolledCount - 1)];
  // Values outside 1 to 7 open nothing: an 8, for example, leaves the whole row closed.
  if (value < 1 || value > 7) return;
  // Drawn from the cowries still closed, so a value above the row's size opens the whole row.
  std::vector<int> closed;
  for (int i = 0; i < cowries; ++i) closed.push_back(i);
  for (int n = std::min(value, cowries); n > 0; --n) {
    // Each pick is removed from `closed`, so no cowrie is drawn twice. With four cowries and a
    // value of 2, picking index 1 opens cowrie 1 and leaves {0, 2, 3}; index 1 again then opens
    // cowrie 2. The list cannot run empty, since the loop runs at most `cowries` times.
    const int pick = random.intRange(0, static_cast<int>(closed.size()));
    table->SetCowrieFace(seatIndex, closed[static_cast<std::size_t>(pick)], true);
    closed.erase(closed.begin() + pick);
  }
}

// Asks the server to pass the turn when no throw can be used by any token. One usable pair of
// throw and token is enough to keep the turn.
void SocketEventReceiver::TurnPassEvent(const std::vector<int>& intList, int rolled, const std::vector<int>& positions,
                                        int profileSeat, int seatIndex) {
  // An empty list, or one with throws still to come, is no reason to pass.
  if (intList.empty() || rolled != static_cast<int>(intList.size())) return;
  std::vector<int> throws = intList;
  std::sort(throws.begin(), throws.end());
  for (int d : throws) {
    // The centre must be hit exactly or not reached. Tokens at 23 and 24 with throws 2 and 3 have
    // no move, so the turn passes; a throw of 1 would take 23 to 24 and keep it. With no positions
    // at all, no throw counts as usable.
    const bool usable = std::any_of(positions.begin(), positions.end(), [d](int p) { return p + d <= kHomeTile; });
    if (usable) return;
  }
  // The request is sent only when both seats agree, so a check made for another seat's profile
  // ends here.
  if (seatIndex != profileSeat) return;
  if (socketEventManager != nullptr) {
    send("TURN_PASS", socketEventManager->TurnPassRequestFromFrontend(seatIndex, table->tableID()));
  }
}

}  // namespace Quelvar::Chowka_Bara
