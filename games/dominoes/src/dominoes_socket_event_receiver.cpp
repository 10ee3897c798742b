/*
 * Turns incoming message texts into typed records and passes them to the game objects. The
 * constructor fills a router with one handler per event name, and ReceiveData logs a message and
 * routes it by name. Handlers with a payload go through readMessage, so a text that cannot be read
 * is logged and goes no further. The sign-up answer takes its own path in two steps: ReadSignUp
 * checks it without changing anything, then SignUpReceiveData stores it and chooses between
 * rejoin, play again and a first start.
 */
#include "dominoes_socket_event_receiver.h"

#include "dominoes_events.h"
#include "dominoes_game_manager.h"
#include "dominoes_internet_handler.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_show_popup_manager.h"
#include "dominoes_socket_event_manger.h"
#include "dominoes_table.h"
#include "tolvi/core/log.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesSocketEventReceiver || ";

// The record of a message, or none (logged) when it does not read or names a bad tile.
template <class T>
std::optional<T> readMessage(std::string_view text, std::string_view name) {
  // Errors come back as a value, so a bad message ends as an empty optional and not as an
  // exception through the router.
  auto read = tolvi::json::read<T>(text, kMessageReadOptions);
  if (!read) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the message does not read: " + read.error());
    return std::nullopt;
  }
  // Decided at compile time: record types with a matching tileNameProblem get the check, and for
  // others the block disappears. A new record with tiles is covered once it has such a function.
  if constexpr (requires(const T& record) { tileNameProblem(record); }) {
    if (auto bad = tileNameProblem(*read)) {
      // At most 40 characters of the bad name are logged, so a very long value cannot flood the
      // log.
      core::logError(std::string(kPrefix) + std::string(name) + " || no tile name: \"" + bad->substr(0, 40) +
                     "\"; the message is dropped");
      return std::nullopt;
    }
  }
  return std::move(*read);
}

// Gives handlers a table they can call without a null test: when no game manager exists, the call
// goes to the stand-by object from DominoesTable::none(). With a manager, its table must already
// be set, because it is dereferenced here.
DominoesTable& table() {
  auto* gm = DominoesGameManager::Inst();
  return gm != nullptr ? *gm->table : DominoesTable::none();
}

}  // namespace

DominoesSocketEventReceiver::DominoesSocketEventReceiver() {
  using E = DominoesEvents;
  // Registers a handler under its event name and also passes it that name, so the log lines of
  // readMessage say which event failed. The lambdas below capture nothing and look up their
  // targets at each message, which keeps them valid after a scene reload.
  auto route = [this](E event, auto handler) {
    router_.add(std::string(eventName(event)), [name = eventName(event), handler](std::string_view m) { handler(m, name); });
  };
  route(E::JOIN_TABLE, [](std::string_view m, std::string_view n) {
    auto r = readMessage<JoinTableData>(m, n);
    auto* gm = DominoesGameManager::Inst();
    // Both a readable record and a live game manager are needed; otherwise the message has no
    // effect.
    if (!r || gm == nullptr) return;
    const PlayerDetail& p = r->playerDetail;
    gm->SetOpponentsPlayerProfile(1, p.profilePicture, p.username, p.userId, p.seatIndex);
  });
  route(E::ROUND_TIMER_STARTED, [](std::string_view m, std::string_view n) {
    auto r = readMessage<RoundTimerStartedData>(m, n);
    if (auto* gm = DominoesGameManager::Inst(); r && gm != nullptr) gm->RoudTimerStart(static_cast<float>(r->timer));
  });
  route(E::SHOW_MY_PILES, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<ShowMyPilesData>(m, n)) table().GenerateDominoes(*r);
  });
  route(E::USER_TURN_STARTED, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<UserTurnStarted>(m, n)) table().UserTurnStart(*r, false);
  });
  route(E::USER_THROW_PILE, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<UserThrowPileShow>(m, n)) table().ShowOpponetPilesThrow(*r);
  });
  route(E::USER_PICK_PILE, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<userPickPile>(m, n)) table().receiveBoneyardData(*r);
  });
  route(E::WIN_OF_ROUND, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<RoundEndEvent>(m, n)) table().ShowRoundEndPopup(*r);
  });
  route(E::USER_GET_BONUS, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<UserBonusData>(m, n)) table().ShowBonusScore(*r);
  });
  route(E::WINNER_DECLARE, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<WinnerDeclare>(m, n)) table().SetWinningData(*r);
  });
  route(E::LEAVE_TABLE, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<LeaveTable>(m, n)) table().UserLeaveTable(*r);
  });
  route(E::SHOW_POPUP, [](std::string_view m, std::string_view n) {
    auto r = readMessage<ShowPopup>(m, n);
    if (auto* popups = DominoesShowPopupManager::Inst(); r && popups != nullptr) popups->ShowCommonPopup(*r);
  });
  // The text is not parsed, because the arrival alone is what the monitor needs to know.
  route(E::HEART_BEAT, [](std::string_view, std::string_view) {
    if (auto* monitor = DominoesInternetHandler::Inst()) monitor->OnReceiveHB();
  });
  route(E::GAME_PAUSE_RESUME_TIMER, [](std::string_view m, std::string_view n) {
    if (auto r = readMessage<GamePauseTimer>(m, n)) table().setRoundAnimation(*r);
  });
  // These two names are known to the router but change nothing. The sign-up answer is handled
  // through the acknowledgement, which reaches ReadSignUp and not this route.
  route(E::SIGNUP, [](std::string_view, std::string_view) {});
  route(E::LOCK_IN_PERIOD, [](std::string_view, std::string_view) {});
}

void DominoesSocketEventReceiver::ReceiveData(std::string_view message, std::string_view name) {
  if (name != eventName(DominoesEvents::HEART_BEAT)) {
    core::logInfo(std::string(kPrefix) + "ReceiveData || " + std::string(name) + " || " + std::string(message));
  }
  router_.route(name, message);
}

// Kept apart from SignUpReceiveData so that the caller can look at isRejoin and prepare the rejoin
// manager before the answer takes effect. An empty result means the answer was dropped and the
// stored signupData is untouched.
std::optional<SIGNUPDATA> DominoesSocketEventReceiver::ReadSignUp(std::string_view answer) const {
  core::logInfo(std::string(kPrefix) + "SIGNUP answer || " + std::string(answer));
  auto read = readMessage<SIGNUPDATA>(answer, "SIGNUP");
  if (read) {
    // The tiles of a sign-up answer sit inside its table information, so that nested record is
    // checked here. One bad tile name drops the whole answer.
    if (auto bad = tileNameProblem(read->data.GAME_TABLE_INFO)) {
      core::logError(std::string(kPrefix) + "SIGNUP || no tile name: \"" + bad->substr(0, 40) + "\"; the answer is dropped");
      return std::nullopt;
    }
  }
  return read;
}

void DominoesSocketEventReceiver::SignUpReceiveData(const SIGNUPDATA& answer) {
  // Stored before the cases split, so a rejoin also leaves its answer here.
  signupData = answer;
  const GAMETABLEINFO& t = answer.data.GAME_TABLE_INFO;
  auto* gm = DominoesGameManager::Inst();
  auto* rejoin = DominoesReconnectionManager::Inst();
  // A rejoin is handed over whole to the rejoin manager. The matchmaking path below is not run, so
  // this class does not update the request builder's identifiers in this case.
  if (t.isRejoin) {
    if (rejoin != nullptr) rejoin->ReconnectionAction(answer);
    return;
  }
  // A new sign-up while the winner panel is up means another game. The matchmaking screen and the
  // new data are put in place first and the panel is hidden afterwards, so it covers the change.
  if (gm != nullptr && gm->table->WinnerPanelShowing()) {
    gm->ChangeScreen(kMatchMakingScreen);
    LoadMatchMakingAndGamePlay(answer);
    gm->table->HideWinnerPanel();
    if (rejoin != nullptr) {
      rejoin->SetLoading(false);
      // Clears the mark that signupResponse sets for a rejoin, so the new game does not start with
      // one left from the previous game.
      rejoin->ReconnectionPilesPlace = false;
    }
    return;
  }
  LoadMatchMakingAndGamePlay(answer);
}

void DominoesSocketEventReceiver::LoadMatchMakingAndGamePlay(const SIGNUPDATA& answer) {
  const GAMETABLEINFO& t = answer.data.GAME_TABLE_INFO;
  // The identifiers are stored before signUpSuccess is called, so a request built from there on
  // carries the new table and user and not those of the last game.
  if (auto* requests = DominoesSocketEventManger::instance()) {
    requests->tableId = t.tableId;
    requests->userId = answer.data.SIGNUP.userId;
    requests->entryFee = t.bootValue;
    requests->winningPoints = t.winningScores;
  }
  if (auto* gm = DominoesGameManager::Inst()) gm->signUpSuccess(answer);
  // Ends the loading panel that ReconnectionCall may have raised, for the case where the server
  // answers with a new table and not a rejoin.
  if (auto* rejoin = DominoesReconnectionManager::Inst()) rejoin->SetLoading(false);
}

}  // namespace Dominoes
