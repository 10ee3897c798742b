/*
 * Takes each message from the socket, finds its event name and runs the matching handler. The
 * constructor fills the router through route(); after that RecieveDataFromServer reads the name
 * and passes on the whole text, which the handler parses into a typed record. Handlers then update
 * the table, the manager, the sign-up state or the popup. Some records are stored in members and
 * stay after the call, while those read through body() last only as long as the handler runs. The
 * board mode set by setMode links messages: a power's first answer changes it and the answer to
 * the player's pick sets it back to SELECT_BALL.
 */
#include "bingo_socket_event_reciever.h"

#include "bingo_all_listners.h"
#include "bingo_game_manager.h"
#include "bingo_game_start_handler.h"
#include "bingo_internet_handler.h"
#include "bingo_show_common_popup_handler.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "bingo_ui_event_handler.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Bingo {

namespace core = tolvi::core;

namespace {

// Popup records are read leniently: keys match in any letter case, a field of the wrong type falls
// back to its default, and a number such as 404 can fill a text field.
constexpr tolvi::json::RecordOptions kPopupReadOptions{.keys = tolvi::json::KeyMatch::CaseInsensitive,
                                                       .wrongType = tolvi::json::WrongType::FieldDefault,
                                                       .numberToText = true};

// The message's record; false (logged) when the text does not read at all.
template <class R>
bool parse(std::string_view name, std::string_view text, R& out,
           const tolvi::json::RecordOptions& options = kMessageReadOptions) {
  auto read = tolvi::json::read<R>(text, options);
  // Warnings are written before the result is checked, so they reach the log even when the record
  // as a whole fails.
  for (const std::string& warning : read.warnings()) {
    core::logWarning("SocketEventReciever || " + std::string(name) + " || kept its default: " + warning);
  }
  if (!read) {
    core::logError("SocketEventReciever || " + std::string(name) + " || the record does not read: " + read.error());
    return false;
  }
  // Assigned only after a successful read, so a bad message leaves the earlier record in the
  // caller's member untouched.
  out = std::move(*read);
  return true;
}

// The variant for handlers that do not keep the record: an empty result means the text did not
// read and has already been logged.
template <class R>
std::optional<R> record(std::string_view name, std::string_view text) {
  R out;
  if (!parse(name, text, out)) return std::nullopt;
  return out;
}

BingoTable& table() { return GameManager::table(); }

// The message as the log line shows it: a very long one is cut.
std::string shownText(std::string_view text) {
  constexpr std::size_t kShown = 4096;
  // A message of 5000 bytes is shown as its first 4096 bytes followed by "... (5000 bytes)"; one
  // of exactly 4096 bytes is shown whole.
  if (text.size() <= kShown) return std::string(text);
  return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Like the two helpers below, this does nothing while there is no GameManager, so handlers can
// call it without a check.
void setMode(BoardNumberEnum mode) {
  if (auto* manager = GameManager::Instance()) manager->boardNumberEnum = mode;
}

void bingoButton(bool interactable) {
  if (auto* manager = GameManager::Instance()) manager->SetBingoButtonInteractable(interactable);
}

void loader(bool shown) {
  if (auto* manager = GameManager::Instance()) manager->ShowLoader(shown);
}

// A handler that reads the message's record and gives its body to `then`.
template <class R, class F>
tolvi::gamenet::MessageRouter::Handler body(std::string name, F then) {
  // The name and the callback are moved into the closure because the router keeps it after route()
  // returns. The record is local to one call, so the callback must not hold on to a reference to
  // the body. Text that does not read never reaches the callback.
  return [name = std::move(name), then = std::move(then)](std::string_view text) {
    if (auto r = record<R>(name, text)) then(r->Data);
  };
}

}  // namespace

SocketEventReciever::SocketEventReciever() {
  // An event with no handler is ignored without an error; RecieveDataFromServer has already logged
  // it by then.
  router_.on_unknown = [](std::string_view, std::string_view) {};
  router_.on_failure = [](std::string_view name, std::string_view what) {
    // The event name comes from the message, so at most 80 characters of it go into the line.
    core::logError("SocketEventReciever || " + std::string(name).substr(0, 80) + " || the handler failed: " +
                   std::string(what));
  };
  route();
}

void SocketEventReciever::route() {
  using namespace std::string_literals;
  auto name = [](AllListners e) { return std::string(eventName(e)); };

  router_.add(name(AllListners::SIGNUP), [this](std::string_view text) {
    // An unreadable answer leaves isSignRequested set, so the guard goes on sending the sign-up.
    if (!parse("SIGNUP", text, signUpResponse)) return;
    if (auto* connection = SocketConnection::Instance()) {
      // The flag has to fall before CancelSignUp below, which cancels nothing while it is set.
      // Zeroing the counter gives the next sign-up its full number of tries before a reopen.
      connection->isSignRequested = false;
      connection->signUpRetryCounter = 0;
    }
    loader(false);
    if (auto* connection = SocketConnection::Instance()) connection->CancelSignUp();
    bingoButton(false);
    if (auto* manager = GameManager::Instance()) manager->ResetGame();
    // Table requests and heartbeats carry this id, so they depend on this answer having been
    // handled.
    if (auto* builder = SocketEventManager::Instance()) builder->selfUserID = signUpResponse.Data.userId.str();
    if (auto* ui = UiEventHandler::Instance()) ui->userProfileUrl = signUpResponse.Data.userProfile.str();
  });
  router_.add(name(AllListners::JOIN_TABLE), [this](std::string_view text) {
    // Runs before the parse, so the bingo button is disabled even when the record does not read.
    // SEND_BALL enables it again.
    bingoButton(false);
    if (!parse("JOIN_TABLE", text, joinTableResponse)) return;
    hasJoinTable = true;
    core::logInfo("tableid " + joinTableResponse.Data.tableId.str());
    table().ClearTimeUpClip();
    table().JoinTableHandler(joinTableResponse.Data);
  });
  router_.add(name(AllListners::NEW_USER), [this](std::string_view text) {
    if (!parse("NEW_USER", text, newUserData)) return;
    table().ClearTimeUpClip();
    table().NewUserHandler(newUserData.Data);
  });
  router_.add(name(AllListners::GAME_START), body<GameStartRespoClass::GameStartRespo>("GAME_START", [](const auto& d) {
    table().GameStartHandler(d);
    // The table handles the start in any case; the panel and its countdown from d.timer also need
    // a manager with a gameStartHandler.
    if (auto* manager = GameManager::Instance(); manager != nullptr && manager->gameStartHandler != nullptr) {
      manager->ShowGameStartPanel(true);
      manager->gameStartHandler->OneTwoThreeTimer(d.timer);
    }
    bingoButton(false);
  }));
  router_.add(name(AllListners::SEND_BALL), body<SendBallReponseClass::SendBallResponse>("SEND_BALL", [](const auto& d) {
    // Runs on every ball, so the first one takes down the start panel that GAME_START put up.
    if (auto* manager = GameManager::Instance()) manager->ShowGameStartPanel(false);
    bingoButton(true);
    table().SendBallHandler(d);
  }));
  router_.add(name(AllListners::SELECT_BALL), body<SelectBallDataClass::SelectedBallResponse>(
                                                   "SELECT_BALL", [](const auto& d) { table().SelectBallResponseHandler(d); }));
  router_.add(name(AllListners::HEART_BEAT), [this](std::string_view text) {
    core::logInfo("HEART_BEAT || " + shownText(text));
    // The result is not checked: the arrival alone shows that the link works, so OnReceiveHB runs
    // even when the body does not read.
    parse("HEART_BEAT", text, heartBeatResponse);
    if (auto* heart = Bingo_InternetHandler::Inst()) heart->OnReceiveHB();
  });
  router_.add(name(AllListners::WINNER_DECLARE), [this](std::string_view text) {
    if (!parse("WINNER_DECLARE", text, winningResponse)) return;
    // Drops a number pick still open from a power, so the board is back in its normal mode when
    // the round ends.
    setMode(BoardNumberEnum::SELECT_BALL);
    auto* builder = SocketEventManager::Instance();
    auto* connection = SocketConnection::Instance();
    // The confirmation needs both objects, but the table's stop and wait steps below run without
    // them too.
    if (builder != nullptr && connection != nullptr) {
      connection->SendDataToSocket(eventName(AllListners::WIN_CONFIRMATION), builder->WinnerConfirmRequestSend());
    }
    table().StopTimeUp();
    table().ClearTimeUpClip();
    table().StopBackgroundAndEffects();
    table().WinnerWaitPreloader();
  });
  router_.add(name(AllListners::BINGO),
              body<BingoDataClass::BingoResponse>("BINGO", [](const auto& d) { table().BingoHandler(d); }));
  router_.add(name(AllListners::DOUBLE_SCORE), body<DoubleScoreClass::DoubleScoreResponse>("DOUBLE_SCORE", [](const auto& d) {
    // Opens the pick for this power: the mode holds until the SELECT_DOUBLE_SCORE answer puts
    // SELECT_BALL back. FREE_DAUB works the same way with its own mode.
    setMode(BoardNumberEnum::SELECT_DOUBLE_SCORE);
    table().DoubleScoreHandler(d);
  }));
  // Unlike the powers that need a number, this one leaves the board mode alone.
  router_.add(name(AllListners::EXTRA_TIME), body<ExtraTimerSuperPowerClass::ExtraTimerResponse>(
                                                  "EXTRA_TIME", [](const auto& d) { table().ExtraTimeHandler(d); }));
  router_.add(name(AllListners::SELECT_FREE_DAUB),
              body<SelectedFreeDaubPowerClass::SelectedFreeDaubPowerResponse>("SELECT_FREE_DAUB", [](const auto& d) {
                // The table handles the answer before the mode changes, so its code still runs
                // under the power's mode.
                table().SelectFreeDaubClickHandler(d);
                setMode(BoardNumberEnum::SELECT_BALL);
              }));
  router_.add(name(AllListners::SELECT_DOUBLE_SCORE),
              body<DoubleScoreClass::SelectDoubleScoreNumberResponse>("SELECT_DOUBLE_SCORE", [](const auto& d) {
                table().SelectDoubleScoreNumber(d);
                setMode(BoardNumberEnum::SELECT_BALL);
              }));
  // Nothing has to happen on this event; registering it keeps it away from on_unknown.
  router_.add(name(AllListners::WIN_CONFIRMATION), [](std::string_view) {});
  router_.add(name(AllListners::GOLDEN_BALL),
              body<GoldenBallPowerClass::GoldenBallResponse>("GOLDEN_BALL", [](const auto& d) {
                // The golden ball takes up to three messages: this one sets the mode,
                // GOLDEN_BALL_FROM_FOUR sets it again, and SELECT_GOLDEN_BALL returns to
                // SELECT_BALL.
                setMode(BoardNumberEnum::SELECT_GOLDEN_BALL);
                table().GoldenBallPowerFirstResponse(d);
              }));
  router_.add(name(AllListners::GOLDEN_BALL_FROM_FOUR),
              body<GoldenBallPowerClass::GoldenBallFromFourResponse>("GOLDEN_BALL_FROM_FOUR", [](const auto& d) {
                table().GoldenBallFromFourResponse(d);
                setMode(BoardNumberEnum::SELECT_GOLDEN_BALL);
              }));
  router_.add(name(AllListners::SHOW_POPUP), [this](std::string_view text) {
    if (!parse("SHOW_POPUP", text, showPopUpData, kPopupReadOptions)) return;
    loader(false);
    // A popup also ends the wait for a sign-up: the pending guard finds the flag down and returns.
    // signUpRetryCounter is not reset here, only by a sign-up answer.
    if (auto* connection = SocketConnection::Instance()) connection->isSignRequested = false;
    auto* manager = GameManager::Instance();
    if (manager != nullptr && manager->showCommonPopUpHandler != nullptr) {
      manager->showCommonPopUpHandler->ShowServer_CommonPopup(showPopUpData.data);
    }
  });
  router_.add(name(AllListners::SCORE_BOARD), body<ScoreBoardDataClass::ScoreBoardResponse>(
                                                   "SCORE_BOARD", [](const auto& d) { table().ScoreBoardFirstHandler(d); }));
  router_.add(name(AllListners::SELECT_GOLDEN_BALL),
              body<GoldenBallPowerClass::SelectGoldenBallFromBaordResponse>("SELECT_GOLDEN_BALL", [](const auto& d) {
                table().SelectNumberOfGoldenBall(d);
                setMode(BoardNumberEnum::SELECT_BALL);
              }));
  router_.add(name(AllListners::LEAVE_TABLE), body<LeaveTableClass::LeaveTableResponse>(
                                                   "LEAVE_TABLE", [](const auto& d) { table().LeaveTableHandling(d); }));
  router_.add(name(AllListners::FREE_DAUB), body<FreeDaubSuperPowerClass::FreeDaubResponse>("FREE_DAUB", [](const auto& d) {
    setMode(BoardNumberEnum::SELECT_FREE_DAUB);
    table().FreeDaubHandling(d);
  }));
  router_.add(name(AllListners::USERS_SCORE), body<UserScoreResponseClass::UserScoreResponse>(
                                                   "USERS_SCORE", [](const auto& d) { table().UserScoreUpdateHandler(d); }));
  router_.add(name(AllListners::TIME_OVER), body<TimeOverResponseClass::TimeOverResponse>(
                                                 "TIME_OVER", [](const auto& d) { table().TimeOverReceive(d); }));
  router_.add(name(AllListners::ALERT),
              body<AlertResponseClass::Alertresponse>("ALERT", [](const auto& d) { table().AlertPopUp(d); }));
  router_.add(name(AllListners::PLAYER_NOT_FOUND), body<NoPlayerFoundDataClass::NoPlayerDataResponse>(
                                                        "PLAYER_NOT_FOUND", [](const auto& d) { table().NoPlayerFoundPopUp(d); }));
  router_.add(name(AllListners::REJOIN), [](std::string_view text) {
    // The reset comes before the parse, so the old round is gone before the rejoin data goes in,
    // and it happens even when the record does not read.
    if (auto* manager = GameManager::Instance()) manager->ResetGame();
    if (auto r = record<RejoinDataClass::RejoinResponse>("REJOIN", text)) table().RejoinDataSet(r->Data);
  });
}

void SocketEventReciever::RecieveDataFromServer(std::string_view jsonString) {
  const std::optional<std::string> name = envelope_.name(jsonString);
  // The name is read on its own first, because the record type to parse depends on it.
  if (!name) {
    core::logError("SocketEventReciever || RecieveDataFromServer || a message without \"en\" (or no JSON object) is dropped");
    return;
  }
  // Logged before routing, so the log shows the message even when no handler exists or the handler
  // fails. Both name and text go through shownText, which limits their length.
  core::logInfo(core::formatDateTime(core::localNow()) + "<color><b> " + shownText(*name) +
                "  </b></color><color=blue><b> || RECVIE EVENT NAME </b></color>" + shownText(jsonString) + " || ");
  // The handler gets the whole text, envelope included, since each record type is read from the
  // full message.
  router_.route(*name, jsonString);
}

}  // namespace Bingo
