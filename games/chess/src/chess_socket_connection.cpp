/*
 * Runs the game's socket through callbacks that the constructor ties to a client and a reconnect
 * watchdog. The start timer, a return to the foreground, the watchdog and an unanswered sign-up
 * all go through StartConnection, which reaches SocketConnectionStart only with a network and no
 * tutorial due. Results come back as changes of socketState, which the watchdog polls and
 * SocketConnectionStart tests. A connect leads to the sign-up and its guard timer, while incoming
 * events are unwrapped and passed to the receiver as text.
 */
#include "chess_socket_connection.h"

#include <exception>
#include <optional>

#include "chess_custom_events.h"
#include "chess_game_manager.h"
#include "chess_host_config.h"
#include "chess_internet_handler.h"
#include "chess_socket_event_manager.h"
#include "chess_socket_event_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "SocketConnection || ";
constexpr const char* kStartConnection = "StartConnection";
constexpr const char* kSignUpGuard = "CheckSignupAckReceivedOrNot";

// The reader is built on first use and then shared by every event, so unwrapping a message does
// not construct a new one.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{}};
  return reader;
}

}  // namespace

// Only wiring happens here; no connection is opened until StartConnection runs. The callbacks
// capture `this`, so they depend on the object staying at its address.
SocketConnection::SocketConnection() {
  gamenet::ReconnectWatchdogSettings& watch = checkSocketRoutine.settings;
  watch.clock = core::ClockKind::Game;
  watch.period = 1;
  watch.errorsToGiveUp = kErrorsBeforeSlowAttempts;
  watch.giveUpOnLaterErrors = true;
  watch.stopAtGiveUp = true;
  checkSocketRoutine.needsReconnect = [this] {
    return gamenet::oneOf(socketState, {SocketState::Disconnect, SocketState::Error});
  };
  checkSocketRoutine.reconnect = [this] { WatchdogTick(); };
  checkSocketRoutine.onGiveUp = [this](int errors) {
    core::logError(std::string(kPrefix) + "SocketError || " + std::to_string(errors) +
                   " errors in a row: the next attempts come every " + core::formatGeneral(kSlowAttemptSeconds) + " s");
    // With a count of 6 or more this call picks the 5 s rhythm and starts the watchdog again, so
    // attempts go on after the give-up.
    CheckSocketConnectedAllTime();
  };

  manager.auth = [] { return std::optional<nlohmann::json>(nlohmann::json{{"token", hostConfig().accessToken.str()}}); };
  manager.on_connect = [this] { SocketConnected(); };
  manager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { SocketError(ChessSocketError::from(error)); };
  manager.on_disconnect = [this](const std::string& reason) {
    core::logInfo(std::string(kPrefix) + "SocketDisconnect || " + reason);
    SocketDisconnect();
  };
  manager.on_message = [this](const tolvi::socketio::Event& event) { OnEvent(event); };
  manager.listen("HEART_BEAT", [this](const tolvi::socketio::Event&) { SocketHeartBeat(); });
}

// Static because the initializer of `manager` calls it while the object is still being
// constructed, before the members declared after `manager` exist.
std::vector<std::string> SocketConnection::eventNames() {
  std::vector<std::string> names;
  for (const CustomEventName& entry : kCustomEventNames) names.emplace_back(entry.name);
  return names;
}

gamenet::ConnectionSettings SocketConnection::OverridedSocketOptions() {
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::WebSocket,
                                     .reconnection = true,
                                     .connectTimeoutMs = 20000,
                                     .path = gamenet::PathRule::Always};
}

gamenet::RequestRules SocketConnection::RequestRules() {
  gamenet::RequestRules rules{.others = {.ack = true, .volatileEmit = false}};
  rules.set(std::string(eventName(CustomEvents::HB)), {.ack = true, .volatileEmit = true});
  return rules;
}

void SocketConnection::onWake() {
  engine().setRunInBackground(false);
  if (auto* device = tolvi::device::Device::current()) device->setRunInBackground(false);
  // The timers refer to these operations by name, so both must be registered before onStart or a
  // connect schedules them.
  registerOperation(kStartConnection, [this] { StartConnection(); });
  registerOperation(kSignUpGuard, [this] { CheckSignupAckReceivedOrNot(); });
}

void SocketConnection::onStart() {
  IsFtueFinished = !hostConfig().lobbyData.IsFTUE;
  // A return to the foreground came first and has made its attempt.
  if (isFirstBackground) return;
  // The first attempt comes at once and the timer repeats until StartConnection cancels it;
  // without a network or before the end of the tutorial it keeps going.
  callRepeating(kStartConnection, 0, 2);
}

void SocketConnection::onDestroy() { manager.close(); }

void SocketConnection::onPause(bool paused) {
  if (!IsFtueFinished) return;
  if (paused) {
    core::logInfo(std::string(kPrefix) + "the app went to the background");
    if (auto* device = tolvi::device::Device::current()) {
      device->collectGarbage();
      device->releaseUnusedAssets();
    }
    ResetAllGameDataCloseSocket();
    return;
  }
  core::logInfo(std::string(kPrefix) + "the app came back || state " + std::string(gamenet::stateName(socketState)));
  isFirstBackground = true;
  StartConnection();
}

void SocketConnection::StartConnection() {
  if (!Chess_InternetHandler::IsInternetAvailable()) {
    core::logError(std::string(kPrefix) + "StartConnection || no network on the device");
    if (auto* monitor = Chess_InternetHandler::Inst()) monitor->ShowNoInternetPopUp();
  } else if (IsFtueFinished) {
    std::string url = gamenet::hostWithPort(hostConfig().socketDetails.hostURL.str(), hostConfig().socketDetails.portNumber.str());
    // From here on the 2 s timer is no longer needed, as the watchdog takes over the retries. On
    // later attempts there is nothing left to cancel.
    cancel(kStartConnection);
    SocketConnectionStart(std::move(url));
  } else {
    core::logInfo(std::string(kPrefix) + "StartConnection || the tutorial comes first");
    table->ShowTutorial();
    if (Chess_InternetHandler::IsInternetPopupOpened) table->SetNoInternetOkInteractable(true);
  }
  // Each path ends in a restart of the watchdog, including an attempt the watchdog made itself, so
  // the next look waits the full first delay. While the 2 s timer still runs, the usual 3 s delay
  // is restarted before it can elapse.
  CheckSocketConnectedAllTime();
}

void SocketConnection::SocketConnectionStart(std::string socketURL) {
  if (socketState == SocketState::Open) {
    core::logInfo(std::string(kPrefix) + "SocketConnectionStart || already open");
    return;
  }
  std::string url = gamenet::withPath(std::move(socketURL), gamenet::PathRule::Always);
  core::logInfo(std::string(kPrefix) + "SocketConnectionStart || " + url);
  table->SetPreloaderPanel(true);
  manager.open(std::move(url));
  if (auto* monitor = Chess_InternetHandler::Inst()) monitor->CheckInternetWithPingPong();
}

void SocketConnection::OnEvent(const tolvi::socketio::Event& event) {
  const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
  // An event that cannot be unwrapped is logged and dropped; the connection and its state stay as
  // they are.
  if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
    core::logError(std::string(kPrefix) + event.name() + " || " + message.problem);
    return;
  }
  if (!message.ok()) {
    core::logError(std::string(kPrefix) + event.name() + " || the event carries no message");
    return;
  }
  SocketResponse(message.text);
}

void SocketConnection::SocketResponse(std::string_view jsonData) {
  if (auto* receiver = SocketEventReceiver::instance()) receiver->ReceiveDataFromServer(jsonData);
}

void SocketConnection::SocketHeartBeat() {
  Chess_InternetHandler::IsPongReceived = true;
  socketState = SocketState::Running;
}

void SocketConnection::SocketConnected() {
  core::logInfo(std::string(kPrefix) + "SocketConnected");
  socketState = SocketState::Open;
  // The rhythm has to be read before connected() ends the run of errors. If it was slow, the call
  // below then finds a low count and returns to a 3 s first delay and a 1 s period.
  const bool slow = checkSocketRoutine.settings.period != 1;
  checkSocketRoutine.connected();
  if (slow) CheckSocketConnectedAllTime();
  ConnectionSignUp();
}

void SocketConnection::ConnectionSignUp() {
  try {
    // The flag is cleared before sending, so an answer to this sign-up cannot be wiped out
    // afterwards.
    isSignupReceived = false;
    if (auto* gm = ChessGameManager::instance()) gm->ForgetMoveRequests();
    const std::string text = SocketEventManager::SignUpRequest();
    SendToSocket(eventName(CustomEvents::SIGN_UP), text, [this](const std::string& ack) { SignUpExpectAcknowledgement(ack); });
    // A guard left from an earlier connect must go first. With connects at 0 s and 1 s, the old
    // one would fire at 1.5 s and give the second sign-up only 0.5 s.
    cancel(kSignUpGuard);
    callLater(kSignUpGuard, singUpRetryTime);
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "ConnectionSignUp || " + e.what());
  }
}

// The acknowledgement does not count as the sign-up answer: isSignupReceived is untouched, so the
// guard still waits for a message.
void SocketConnection::SignUpExpectAcknowledgement(const std::string& expectAcknowledgement) {
  core::logInfo(std::string(kPrefix) + "SIGN_UP acknowledgement || " + expectAcknowledgement);
}

void SocketConnection::CheckSignupAckReceivedOrNot() {
  if (isSignupReceived) return;
  core::logInfo(std::string(kPrefix) + "no sign-up answer in " + core::formatGeneral(singUpRetryTime) +
                " s: the connection is renewed");
  ReconnectOnSlowInternet();
}

bool SocketConnection::SendToSocket(std::string_view eventName, std::string_view json, AckHandler callback) {
  try {
    if (eventName != "HB") {
      core::logInfo(std::string(kPrefix) + "SendToSocket || " + std::string(eventName) + " || " + std::string(json));
    }
    return manager.send(eventName, json, std::move(callback));
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SendToSocket || " + std::string(eventName) + " || " + e.what());
    return false;
  }
}

bool SocketConnection::SendToSocket(std::string_view eventName, std::string_view json) {
  // The name is copied because the acknowledgement arrives later, when the text behind the
  // string_view may no longer exist.
  std::string name(eventName);
  return SendToSocket(eventName, json, [name](const std::string& ack) {
    core::logInfo(std::string(kPrefix) + name + " acknowledgement || " + ack);
  });
}

// After the error is logged, the close leaves the state at Disconnect, from which the watchdog
// reconnects. Counting comes last because it can trigger onGiveUp, which restarts the watchdog.
void SocketConnection::SocketError(const ChessSocketError& customError) {
  core::logError(std::string(kPrefix) + "SocketError || " + customError.text());
  socketState = SocketState::Error;
  ForcefullyCloseSocket();
  checkSocketRoutine.countError();
}

// The table is not reset here, unlike in ResetAllGameDataCloseSocket; the new state is enough for
// the watchdog to open another connection.
void SocketConnection::SocketDisconnect() {
  socketState = SocketState::Disconnect;
  manager.disconnect();
  if (auto* monitor = Chess_InternetHandler::Inst()) monitor->needToCheckInternet = false;
}

void SocketConnection::ForcefullyCloseSocket() {
  core::logInfo(std::string(kPrefix) + "ForcefullyCloseSocket");
  // The state must leave Open, or the next SocketConnectionStart would return without connecting.
  // ReconnectOnSlowInternet and the return from the background depend on this.
  socketState = SocketState::Disconnect;
  manager.disconnect();
}

void SocketConnection::ResetAllGameDataCloseSocket() {
  ForcefullyCloseSocket();
  OnlyResetGame();
}

void SocketConnection::OnlyResetGame() {
  table->ResetGame();
  // Without this, the guard of the closed connection could still fire and force another reconnect.
  cancel(kSignUpGuard);
}

void SocketConnection::ReconnectOnSlowInternet() {
  core::logInfo(std::string(kPrefix) + "ReconnectOnSlowInternet");
  ResetAllGameDataCloseSocket();
  isFirstBackground = true;
  StartConnection();
}

void SocketConnection::CheckSocketConnectedAllTime() {
  // Five errors still give a first delay of 3 s and a period of 1 s; the sixth makes both 5 s. The
  // settings are written before start() so that the new run uses them.
  const bool slow = socketErrorCounter >= kErrorsBeforeSlowAttempts;
  checkSocketRoutine.settings.firstDelay = slow ? kSlowAttemptSeconds : firstCheckConnectionDelay;
  checkSocketRoutine.settings.period = slow ? kSlowAttemptSeconds : 1;
  checkSocketRoutine.start();
}

void SocketConnection::WatchdogTick() {
  if (!Chess_InternetHandler::IsInternetPopupOpened) {
    core::logInfo(std::string(kPrefix) + "CheckSocket || " + std::string(gamenet::stateName(socketState)) +
                  ": a new connection");
    StartConnection();
  } else if (Chess_InternetHandler::IsInternetAvailable()) {
    table->SetNoInternetOkInteractable(true);
  }
}

}  // namespace Quick_Classic
