/*
 * Turns each message text from the server into changes of the game's state and screens.
 * `ReceiveDataFromServerEnd` reads the event name, converts it to an enum member and routes the
 * text to the handler registered under that member's name; the handler decodes the record and
 * drives the table, the popups and the screens. The sign-up handler stores the table id, the own
 * user id and the board size, which the move handler and the request builders rely on later. For
 * the player in seat 1 the piece values are swapped between the two owners before the table sees
 * them.
 */
#include "swapfire_socket_event_receiver.h"

#include <charconv>

#include "swapfire_all_popup_manager.h"
#include "swapfire_game_config.h"
#include "swapfire_game_manager.h"
#include "swapfire_receiver_decode.h"
#include "swapfire_internet_handler.h"
#include "swapfire_match_making.h"
#include "swapfire_sign_up.h"
#include "swapfire_socket_connection.h"
#include "swapfire_spalsh_screen.h"
#include "swapfire_winner_screen.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Swapfire {

namespace core = tolvi::core;

namespace {

using receiver::decode;
using receiver::kPrefix;
// Logged when no event name can be read from the text; `kSwitchCase` is for a name that was read
// but leads to no handler.
constexpr const char* kNoName = "Swapfire_SocketEventReceiver || ReceiveDataFromServerEnd || EVENT NAME NOT FOUND IN JSON DATA";
constexpr const char* kSwitchCase =
    "Swapfire_SocketEventReceiver || ReceiveDataFromServerEnd || SWITCH CASE || EVENT NAME NOT FOUND IN JSON DATA";
// The wait handed to the table for an opponent's valid move, automatic or not; an own valid move
// passes 0.
constexpr double kOpponentRemovalWait = 0.5;

// Returned by reference and used without a test, unlike the popups and screens, which are pointers
// and are skipped when null.
SwapfireTable& table() { return Swapfire_GameManager::Table(); }

Swapfire_AllPopupManager* popups() { return Swapfire_AllPopupManager::Instance(); }

bool seatOne() { return Swapfire_GameConfig::selfData.seatIndex == 1; }

// A placement the server left out stays absent, so the move handler can still tell it from an
// empty one.
void swapValues(std::optional<PiecePlacement>& placement) {
  if (placement) Swapfire_SocketEventReceiver::ChangeValidMovePieceList(placement->value);
}

}  // namespace

Swapfire_SocketEventReceiver::Swapfire_SocketEventReceiver() {
  router_.on_unknown = [](std::string_view, std::string_view) { core::logError(kSwitchCase); };
  router_.on_failure = [](std::string_view name, std::string_view what) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the handler failed: " + std::string(what));
  };
  route();
}

// Joined under `this`, the same key `onDisable` leaves with, so a disabled receiver is no longer
// reset through this action.
void Swapfire_SocketEventReceiver::onEnable() {
  Swapfire_GameManager::ResetAllGameAction.join(this, [this] { ResetGame(); });
}
void Swapfire_SocketEventReceiver::onDisable() { Swapfire_GameManager::ResetAllGameAction.leave(this); }

// Ends pending work only; the records decoded last stay as they are.
void Swapfire_SocketEventReceiver::ResetGame() {
  cancelAll();
  stopAllRoutines();
}

// Exchanges a final 1 and 2 and keeps the tens: 1 becomes 2, 42 becomes 41. Other values, such as
// 0 or 13, come back unchanged. A second call restores the first value, so each list or board must
// pass through exactly once per message.
int Swapfire_SocketEventReceiver::SwappedOwner(int value) {
  switch (value) {
    case 1: return 2;
    case 2: return 1;
    case 11: return 12;
    case 12: return 11;
    case 21: return 22;
    case 22: return 21;
    case 31: return 32;
    case 32: return 31;
    case 41: return 42;
    case 42: return 41;
    default: return value;
  }
}

// Changes the board in place and returns the same object, not a copy.
Board& Swapfire_SocketEventReceiver::ChangeBoardArrayForOppennetPlayer(Board& board) {
  for (int& v : board.cells()) v = SwappedOwner(v);
  return board;
}

std::vector<int>& Swapfire_SocketEventReceiver::ChangeValidMovePieceList(std::vector<int>& list) {
  for (int& v : list) v = SwappedOwner(v);
  return list;
}

// Accepts a member's name or its number as text. An empty result with `silent` set means a number
// above the last member, which the caller passes over without an error; with `silent` false the
// text was not a usable event.
std::optional<Swapfire_CustomEvents> Swapfire_SocketEventReceiver::Convert(std::string_view en, bool& silent) {
  silent = false;
  if (auto e = tolvi::json::enumFromName<Swapfire_CustomEvents>(en)) return *e;
  long long value = 0;
  const char* end = en.data() + en.size();
  auto [at, ec] = std::from_chars(en.data(), end, value);
  // The number must fill the whole text: "12x" stops at the x and is refused, and "-1" parses but
  // fails the sign test. Both end in the error below.
  if (!en.empty() && ec == std::errc{} && at == end && value >= 0) {
    if (value > kLastEventValue) {
      silent = true;
      return std::nullopt;
    }
    return static_cast<Swapfire_CustomEvents>(value);
  }
  // On overflow `from_chars` leaves `value` at 0 and reports the range error, so the comparison
  // above cannot catch such a number. A negative one is left to the error below.
  if (ec == std::errc::result_out_of_range && at == end && !en.empty() && en.front() != '-') {
    silent = true;  // a number far above the last member
    return std::nullopt;
  }
  // Cut to 80 characters so that a long malformed name cannot flood the log.
  core::logError(std::string(kPrefix) + "\"" + std::string(en.substr(0, 80)) + "\" is no event name");
  return std::nullopt;
}

// Accepts only a square board of the announced size: for 8, both `size()` and `columns()` must be
// 8. The range is tested first, so a size of 0 is refused even if an empty board would match it.
bool Swapfire_SocketEventReceiver::BoardFits(const Board& board, int size, std::string_view what) const {
  if (size < 1 || size > maxBoardSize) {
    core::logError(std::string(kPrefix) + std::string(what) + " || gameBoard " + std::to_string(size) +
                   " is outside 1 to " + std::to_string(maxBoardSize) + "; the board is skipped");
    return false;
  }
  const bool fits = board.size() == static_cast<std::size_t>(size) && board.columns() == static_cast<std::size_t>(size);
  if (!fits) {
    core::logError(std::string(kPrefix) + std::string(what) + " || the board is not " + std::to_string(size) + " by " +
                   std::to_string(size) + "; it is skipped");
  }
  return fits;
}

// Takes pushed messages and acknowledgement answers alike. A text that names no usable event is
// dropped here, before any handler runs.
void Swapfire_SocketEventReceiver::ReceiveDataFromServerEnd(std::string_view recivedJson) {
  const std::optional<std::string> en = envelope_.name(recivedJson);
  if (!en) {
    core::logError(kNoName);
    return;
  }
  bool silent = false;
  const std::optional<Swapfire_CustomEvents> event = Convert(*en, silent);
  if (!event) {
    if (!silent) core::logError(kSwitchCase);
    return;
  }
  // `none` is a real member, so `Convert` can return it; it is treated like an unknown name.
  if (*event == Swapfire_CustomEvents::none) {
    core::logError(kSwitchCase);
    return;
  }
  // Dropped before the log line and the router, as it needs no action here.
  if (*event == Swapfire_CustomEvents::ENIMATION_COMPLETED) return;
  // Taken from the member and not from the message, so an event sent as a number still finds the
  // handler registered under its name.
  const std::string_view name = eventName(*event);
  if (*event != Swapfire_CustomEvents::HEART_BEAT) {
    // One buffer for every message's line: a board answer is a kilobyte, copied once.
    line_.assign(kPrefix).append(name).append(" || ").append(recivedJson);
    core::logInfo(line_);
  }
  router_.route(name, recivedJson);
}

// Registers the handlers under `eventName`, the same function the dispatch uses for its lookup; a
// name written by hand could drift from it.
void Swapfire_SocketEventReceiver::route() {
  auto add = [this](Swapfire_CustomEvents e, void (Swapfire_SocketEventReceiver::*handler)(std::string_view)) {
    router_.add(std::string(eventName(e)), [this, handler](std::string_view text) { (this->*handler)(text); });
  };
  add(Swapfire_CustomEvents::SIGNUP, &Swapfire_SocketEventReceiver::HandleSignupReponse);
  // The beat's content is not decoded; its arrival is all the internet handler is told.
  router_.add(std::string(eventName(Swapfire_CustomEvents::HEART_BEAT)), [](std::string_view) {
    if (auto* heart = Swapfire_InternetHandler::Inst()) heart->OnReceiveHB();
  });
  add(Swapfire_CustomEvents::MOVE, &Swapfire_SocketEventReceiver::HandleMovePieceData);
  add(Swapfire_CustomEvents::JOIN_TABLE, &Swapfire_SocketEventReceiver::HandleJoinTableData);
  add(Swapfire_CustomEvents::ROUND_TIMER_STARTED, &Swapfire_SocketEventReceiver::HandleRoundTimerData);
  add(Swapfire_CustomEvents::USER_TURN_STARTED, &Swapfire_SocketEventReceiver::HandleUserTurnData);
  add(Swapfire_CustomEvents::LEAVE_TABLE, &Swapfire_SocketEventReceiver::HandleLeaveTableData);
  add(Swapfire_CustomEvents::WINNER_DECLARE, &Swapfire_SocketEventReceiver::HandleWinnerData);
  add(Swapfire_CustomEvents::RESHUFFLE, &Swapfire_SocketEventReceiver::HandleReShuffleCardResponseData);
  add(Swapfire_CustomEvents::HAMMER, &Swapfire_SocketEventReceiver::HandleHammerResponseData);
  add(Swapfire_CustomEvents::BOOSTER_ACTIVATES, &Swapfire_SocketEventReceiver::HandleBoosterResponseData);
  add(Swapfire_CustomEvents::PRE_HAMMER_CLICK, &Swapfire_SocketEventReceiver::HandlePreHammerEventData);
  add(Swapfire_CustomEvents::HINTS, &Swapfire_SocketEventReceiver::HamndleHintResponse);
  // The flag is set before decoding, so a popup counts as an answer to the sign-up even when its
  // record does not read, and the connection does not send the sign-up again.
  router_.add(std::string(eventName(Swapfire_CustomEvents::SHOW_POPUP)), [this](std::string_view text) {
    Swapfire_SocketConnection::isSignupRecived = true;
    HandleShowPopUpResponse(text);
  });
}

// Stores the configuration first, then fills the table and the screens, then either restores a
// running game or opens the match making. A text that does not decode changes none of these.
void Swapfire_SocketEventReceiver::HandleSignupReponse(std::string_view text) {
  if (!decode("SIGNUP", text, signUpRes)) return;
  const GAMETABLEINFO& info = signUpRes.data.GAME_TABLE_INFO;
  const SignUpUser& user = signUpRes.data.SIGNUP;
  // A copy, so that the swap for seat 1 leaves the board in `signUpRes` as the server sent it.
  Board board = info.boardArray;
  const bool boardFits = BoardFits(board, info.gameBoard, "SIGNUP");
  // A board that does not fit leaves the earlier size and table board in place, while the rest of
  // the sign-up still runs. The size stored here is what `HandleMovePieceData` later checks its
  // boards against.
  if (boardFits) {
    Swapfire_GameConfig::totalColumnCount = info.gameBoard;
    Swapfire_GameConfig::totalRowCount = info.gameBoard;
  }
  Swapfire_GameConfig::tableId = info.tableId.str();
  Swapfire_GameConfig::totalUserTurnTimer = info.totalUserTurnTimer;
  Swapfire_GameConfig::selfData.userId = user.userId.str();
  Swapfire_GameConfig::selfData.profilePic = user.pp.str();
  Swapfire_GameConfig::selfData.balance = user.balance;
  // The seat is taken from this message, since the handler itself has not stored
  // `selfData.seatIndex`. The swap must come before `SetUpGameBoard`.
  if (info.seatIndex == 1) ChangeBoardArrayForOppennetPlayer(board);
  if (boardFits) table().SetUpGameBoard(board);
  if (auto* signUp = Swapfire_SignUp::inst()) signUp->CloseSignUpPanel();
  if (auto* matchMaking = Swapfire_MatchMaking::inst()) matchMaking->SetPlayerDeatails(info.seats);
  table().SetPlayerDeatails(info.seats);
  table().SetPlayerBoosterDeatails(info.seats);
  table().SetCurrentRound(info.currentRound);
  if (info.isRejoin) {
    // 2 and false stand where `HandleUserTurnData` passes the remaining moves and the new-round
    // mark; the next call then hands over the seats' own data.
    table().StartUserTurn(info.currentTurnSI, info.userTurnTimer, info.currentRound, 2, false);
    table().SetRemainMoves(info.seats);
    // The game canvas to the front, the other screens closed.
    if (auto* m = Swapfire_MatchMaking::inst()) {
      // The pending splash is cancelled before the panel closes, so that it does not open over the
      // rejoined game.
      m->CancelSplashOpening();
      m->ClosedMatchMakingPanal();
    }
    if (auto* s = Swapfire_SpalshScreen::inst()) s->ClosedSplash();
    table().SetCanvasAtRejoin();
    // The player came back during the countdown, so it is shown again from the server's
    // `gameStartTimer`.
    if (info.tableState == "ROUND_TIMER_STARTED") {
      if (auto* p = popups()) p->StartRoundTimer("Game will start in 0", info.gameStartTimer);
    }
    table().TurnChangeDoFadeAnimation();
  } else {
    if (auto* s = Swapfire_SpalshScreen::inst(); s != nullptr && s->mainCanvas) s->mainCanvas->setSortingOrder(0);
    if (auto* signUp = Swapfire_SignUp::inst()) signUp->OpenMatchMakingPanal();
  }
  // Reached by a rejoin and a new game alike, once the table and the screens have been filled.
  if (auto* connection = Swapfire_SocketConnection::intance()) connection->ShowConnecting(false);
  const auto* manager = Swapfire_GameManager::Inst();
  core::logInfo(std::string(kPrefix) + "isEventSend || " +
                std::string(core::boolText(manager != nullptr && manager->isEventSend)));
}

// Handles the result of either player's move. An own valid move goes straight to the removal, an
// own refused one is handed back to the player, and an opponent's valid one is shown first unless
// it was automatic. An opponent's refused move changes no pieces, but the counts and the booster
// state at the end are updated in all four cases.
void Swapfire_SocketEventReceiver::HandleMovePieceData(std::string_view text) {
  if (!decode("MOVE", text, movePieceData)) return;
  MovePieceResponseData& d = movePieceData.data;
  if (d.isExtraMove) {
    if (auto* p = popups()) p->OpenExtraMovePopUp();
  }
  // Swapped in the record itself and before any use below, so the board, the removed values and
  // the new pieces agree on the owners.
  if (seatOne()) {
    ChangeBoardArrayForOppennetPlayer(d.updatedBoard);
    ChangeValidMovePieceList(d.pieceValue);
    swapValues(d.arrowData);
    swapValues(d.bombData);
    swapValues(d.sparkData);
  }
  // A refused move leaves the turn timers running.
  if (d.isValidMove) table().StopAllUserTimer();
  const bool own = d.userId == Swapfire_GameConfig::selfData.userId;
  // Empty means that no pieces are to be removed or created; 0 means to do it without a wait, so
  // the two must not be merged.
  std::optional<double> removalWait;
  if (own) {
    if (d.isValidMove) {
      if (auto* manager = Swapfire_GameManager::Inst()) manager->isEventSend = true;
      removalWait = 0;
    } else {
      // The third argument is false here and true for an opponent's move; afterwards the board
      // takes clicks again so the player can try another move.
      table().MovePiece(d.to, d.from, false);
      table().MakeBoardClickeble(true);
    }
  } else if (d.isValidMove) {
    if (!d.isAutoMove) table().MovePiece(d.to, d.from, true);
    removalWait = kOpponentRemovalWait;
  }
  // The server swapped the pieces of an automatic move; the board follows without showing it.
  if (d.isValidMove && d.isAutoMove) table().SwapAutoMove(d.from, d.to);
  if (removalWait) {
    // A board that does not fit skips only the removal; the new pieces below are still created.
    if (BoardFits(d.updatedBoard, Swapfire_GameConfig::totalRowCount, "MOVE")) {
      table().RemoveMatchingPieces(d.updatedBoard, d.validPiecesArray, d.pieceValue, d.userId.str(), d.validSparkPosition,
                                   *removalWait);
    }
    // Tells two cases apart: an absent placement is logged as an error, while one present with no
    // values is normal and passes quietly.
    auto created = [&](const std::optional<PiecePlacement>& p, const char* what, auto start) {
      if (!p) {
        core::logError(std::string(kPrefix) + "MOVE || no " + what + "; its pieces are skipped");
        return;
      }
      if (!p->value.empty()) start(*p);
    };
    const double w = *removalWait;
    created(d.arrowData, "arrowData", [w](const PiecePlacement& p) { table().GetANewPieceForBooster(p, w); });
    created(d.bombData, "bombData", [w](const PiecePlacement& p) { table().GetANewPieceForBomb(p, w); });
    created(d.sparkData, "sparkData", [w](const PiecePlacement& p) { table().GetANewPieceForSpark(p, w); });
  }
  table().SetPlayerMoves(d.seatIndex, d.remainingMove, d.totalPoints, d.previousPoints);
  // The booster calls take own or other side instead of a seat number, hence the comparison.
  const bool moverIsSelf = d.seatIndex == Swapfire_GameConfig::selfData.seatIndex;
  // Without the details the charge keeps its last state, but the button below is still set.
  if (d.playBoosterDetails) {
    table().SetPlayBoosterDetails(moverIsSelf, d.playBoosterDetails->currentPieceCount, d.playBoosterDetails->totalPieceCount);
  } else {
    core::logError(std::string(kPrefix) + "MOVE || no playBoosterDetails; the booster charge is skipped");
  }
  table().SetBoosterButton(moverIsSelf, d.isBoosterActivates);
}

// The record is local, as nothing needs it after the call; the same player list goes to each
// screen and to the table.
void Swapfire_SocketEventReceiver::HandleJoinTableData(std::string_view text) {
  Message<JoinTableResponseModelData> join;
  if (!decode("JOIN_TABLE", text, join)) return;
  const auto& players = join.data.playarDetails;
  if (auto* m = Swapfire_MatchMaking::inst()) m->SetPlayerDeatails(players);
  if (auto* s = Swapfire_SpalshScreen::inst()) s->SetPlayerDeatails(players);
  table().SetPlayerDeatails(players);
  table().SetPlayerBoosterDeatails(players);
  table().SetRemainMoves(players);
  // Comes last, so the match making screen already has the players when it is told of the
  // opponent.
  if (join.data.isPlayScreen) {
    if (auto* m = Swapfire_MatchMaking::inst()) m->OpponentFound();
  }
}

// Clears the waiting popup and the splash, including one still due to open, before the countdown
// starts, so that they do not cover it.
void Swapfire_SocketEventReceiver::HandleRoundTimerData(std::string_view text) {
  RoundTimerResponse timer;
  if (!decode("ROUND_TIMER_STARTED", text, timer)) return;
  if (auto* p = popups()) p->CloseWaitingForPlayer();
  if (auto* m = Swapfire_MatchMaking::inst()) m->CancelSplashOpening();
  if (auto* s = Swapfire_SpalshScreen::inst()) s->ClosedSplash();
  if (auto* p = popups()) p->StartRoundTimer(timer.data.massage.str(), timer.data.timer);
}

// Closes the time-up popup of the previous turn before the new turn starts.
void Swapfire_SocketEventReceiver::HandleUserTurnData(std::string_view text) {
  UserTurnReponse turn;
  if (!decode("USER_TURN_STARTED", text, turn)) return;
  if (auto* p = popups()) p->ClosedTimeUpPopUp();
  const UserTurnReponseData& d = turn.data;
  table().StartUserTurn(d.currentTurnSI, d.turnTimer, d.currentRound, d.remainingMove, d.isNewRound);
  table().SetCurrentRound(d.currentRound);
}

void Swapfire_SocketEventReceiver::HandleLeaveTableData(std::string_view text) {
  if (!decode("LEAVE_TABLE", text, leaveTableRes)) return;
  if (auto* manager = Swapfire_GameManager::Inst()) manager->HanadleLeavePlayer(leaveTableRes.data);
  // Runs even when there is no game manager to handle the leaving player.
  table().HideReShuffleBG();
}

// The hint line is hidden before decoding, so it goes even when the record does not read; the
// reshuffle background is hidden only after a good read.
void Swapfire_SocketEventReceiver::HandleWinnerData(std::string_view text) {
  table().HideHintLine();
  if (!decode("WINNER_DECLARE", text, winnerResponse)) return;
  if (auto* w = Swapfire_WinnerScreen::inst()) {
    // The data is set before the screen opens, so that it does not open with old results.
    w->SetPlayerDeatails(winnerResponse.data);
    w->OpenWinnerScreen();
  }
  table().HideReShuffleBG();
}

// Reads with the popup's own options instead of the shared `decode`, which the other handlers here
// use.
void Swapfire_SocketEventReceiver::HandleShowPopUpResponse(std::string_view text) {
  auto read = tolvi::json::read<ShowPopUpRecieverd>(text, tolvi::gamenet::kServerPopupReadOptions);
  // Logged before the success test, so the warnings appear whether or not the read succeeds.
  for (const std::string& warning : read.warnings()) {
    core::logWarning(std::string(kPrefix) + "SHOW_POPUP || kept its default: " + warning);
  }
  if (!read) {
    core::logError(std::string(kPrefix) + "SHOW_POPUP || the record does not read: " + read.error());
    return;
  }
  // Replaced only after a good read; a failed one keeps the previous popup's record.
  showPopUpRecieverd = std::move(*read);
  if (auto* p = popups()) p->OpenServer_CommanPopup(showPopUpRecieverd.data);
}

}  // namespace Swapfire
