/*
 * Keeps the game's socket connected: it picks the host, opens the connection, signs up and hands
 * incoming messages to the receiver. Control runs from StartConnection through
 * SocketConnectionStart to the connect callback, which sends the sign-up. The callbacks record
 * what happened in socketState, and a watchdog starts a new connection when it finds Disconnect or
 * Error there. A named timer guards the sign-up, sending it again and then reopening the
 * connection if no answer comes. Enough errors switch the watchdog to a slower pace.
 */
#include "swapfire_socket_connection.h"

#include "swapfire_game_manager.h"
#include "swapfire_host_config.h"
#include "swapfire_internet_handler.h"
#include "swapfire_sign_up.h"
#include "swapfire_winner_screen.h"
#include "swapfire_socket_event_manager.h"
#include "swapfire_socket_event_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "Swapfire_SocketConnection || ";
// These names are the keys that tie registerOperation, callLater and cancel together, so all three
// must use the same constant.
constexpr const char* kGuard = "CheckSignupAckRecivedOrNot";
constexpr const char* kStartConnection = "StartConnection";

gamenet::ConnectionSettings connectionSettings() {
  gamenet::ConnectionSettings s;
  s.transport = tolvi::socketio::Transport::WebSocket;
  s.reconnection = true;
  s.connectTimeoutMs = Swapfire_SocketConnection::kConnectTimeoutMs;
  s.path = gamenet::PathRule::Always;
  s.keepPlainSends = false;
  return s;
}

gamenet::RequestRules requestRules() {
  gamenet::RequestRules rules{.others = {.ack = false, .volatileEmit = true}};
  for (Swapfire_CustomEvents e : {Swapfire_CustomEvents::SIGNUP, Swapfire_CustomEvents::MOVE, Swapfire_CustomEvents::HEART_BEAT}) {
    rules.set(std::string(eventName(e)), {.ack = true, .volatileEmit = true});
  }
  return rules;
}

const gamenet::Envelope& envelope() {
  // Built on first use and shared by all later calls.
  static const gamenet::Envelope e(gamenet::EnvelopeSettings{});
  return e;
}

}  // namespace

// Only wires callbacks and named operations; no connection is opened here.
Swapfire_SocketConnection::Swapfire_SocketConnection()
    : socketManager(connectionSettings(), gamenet::Framing::perName(allEventNames()), requestRules()) {
  gamenet::ReconnectWatchdogSettings& w = checkSocketCorotine.settings;
  w.clock = core::ClockKind::Game;
  // A starting value only: CheckSocketConnectedAlltime sets both delays again before each start,
  // so a delay changed after construction still takes effect.
  w.firstDelay = firstCheckConnectionDelay;
  w.period = 1;
  w.network = gamenet::ReconnectWatchdogSettings::Network::WhenReconnectDue;
  // The attempt asks about the network itself (the no-internet path).
  checkSocketCorotine.networkAvailable = {};
  checkSocketCorotine.needsReconnect = [this] {
    return gamenet::oneOf(socketState, {SocketState::Disconnect, SocketState::Error});
  };
  checkSocketCorotine.reconnect = [this] {
    core::logInfo(std::string(kPrefix) + "CheckSocket || " + std::string(gamenet::stateName(socketState)) +
                  ": a new connection");
    ShowConnecting(true);
    StartConnection();
  };

  socketManager.auth = [this]() -> std::optional<nlohmann::json> {
    // Developer mode sends no auth data. Otherwise the token is read from the host's configuration
    // when the function is called, not when it is set up.
    if (!gameRunOnSDK) return std::nullopt;
    return nlohmann::json{{"token", hostConfig().accessToken.str()}};
  };
  socketManager.on_connect = [this] { SocketConnected(); };
  socketManager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) {
    CustomError e{error.message, std::nullopt};
    if (error.data.is_object()) {
      // Each field is copied only if it has the expected type. With a code of 7 and a numeric
      // content, the code is kept and the content stays at its default.
      ErrorData d;
      if (auto c = error.data.find("code"); c != error.data.end() && c->is_number_integer()) d.code = c->get<int>();
      if (auto c = error.data.find("content"); c != error.data.end() && c->is_string()) d.content = c->get<std::string>();
      e.data = d;
    }
    SocketError(e);
  };
  socketManager.on_disconnect = [this](const std::string& reason) {
    core::logInfo(std::string(kPrefix) + "disconnect || " + reason);
    SocketDisconnect();
  };
  socketManager.listen(std::string(eventName(Swapfire_CustomEvents::HEART_BEAT)), [this](const tolvi::socketio::Event& e) {
    // Only a heartbeat without an argument counts as the pong here; onEvent ignores events whose
    // argument is missing.
    if (!e.has(0)) SocketHeartBeat();
  });
  socketManager.on_message = [this](const tolvi::socketio::Event& event) { onEvent(event); };
  registerOperation(kGuard, [this] { CheckSignupAckRecivedOrNot(); });
  registerOperation(kStartConnection, [this] { StartConnection(); });
}

void Swapfire_SocketConnection::onWake() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setNeverSleep(true);
    device->setRunInBackground(false);
    device->setTargetFrameRate(60);
    if (device->isMobilePlatform()) device->setVSyncCount(0);
  }
  engine().setRunInBackground(false);
  isSignupRecived = false;
}

void Swapfire_SocketConnection::onStart() {
  if (gameRunOnSDK) {
    const TolviSDK::SDKConfigData& config = hostConfig();
    hostURL = gamenet::hostWithPort(config.socketDetails.hostURL.str(), config.socketDetails.portNumber.str());
  } else {
    // A negative serverType becomes a huge unsigned index and so fails the same bounds check as
    // one that is too large.
    const auto index = static_cast<std::size_t>(serverType);
    if (index < ALLServerURL.size()) {
      hostURL = ALLServerURL[index];
    } else {
      core::logError(std::string(kPrefix) + "no developer server URL at index " + std::to_string(index));
    }
  }
  core::logInfo(std::string(kPrefix) + "hostURL || " + hostURL);
  // In developer mode nothing connects yet; the sign-up screen's start control does that.
  if (gameRunOnSDK) StartConnection();
}

void Swapfire_SocketConnection::onDestroy() { socketManager.close(); }

bool Swapfire_SocketConnection::networkAvailable() const {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network is taken to be there, so the attempt still goes ahead.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void Swapfire_SocketConnection::ShowConnecting(bool shown) {
  if (connectingCanvas) connectingCanvas->setActive(shown);
}

void Swapfire_SocketConnection::StartConnection() {
  if (networkAvailable()) {
    Swapfire_GameManager::ResetAllGameAction();
    // Drops a delayed start that is still pending, so it cannot run on top of this one.
    cancel(kStartConnection);
    SocketConnectionStart(hostURL);
  } else {
    core::logError("No Internet Found In Your Device");
    if (auto* heart = Swapfire_InternetHandler::Inst()) heart->Show_Nointernetpopup();
  }
  // The watchdog is started on both paths, so being offline now does not end the checking.
  CheckSocketConnectedAlltime();
}

void Swapfire_SocketConnection::SocketConnectionStart(const std::string& socketURL) {
  if (socketState == SocketState::Open) {
    core::logInfo("Socket already connected Retrun from here");
    return;
  }
  // This is where a developer index without a URL ends up, if hostURL was empty before.
  if (socketURL.empty()) {
    core::logError("SERVER URL NOT FOUND = " + socketURL);
    return;
  }
  ShowConnecting(true);
  const std::string url = gamenet::withPath(socketURL, gamenet::PathRule::Always);
  core::logInfo(std::string(kPrefix) + "SocketConnectionStart || " + url);
  // A move still waiting to be sent belongs to the old connection's table.
  Swapfire_GameManager::Table().CancelMoveRequest();
  // The previous connection is disconnected and dropped inside; none of its callbacks runs later.
  socketManager.open(url);
  if (auto* heart = Swapfire_InternetHandler::Inst()) heart->CheckInternetWithPINGPONG();
}

void Swapfire_SocketConnection::onEvent(const tolvi::socketio::Event& event) {
  const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
  if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
    // The name comes from the network, so at most 80 characters of it are logged. A malformed
    // event returns before socketState is touched.
    core::logError(std::string(kPrefix) + event.name().substr(0, 80) + " dropped: " + message.problem);
    return;
  }
  if (!message.ok()) return;  // a missing argument is ignored
  if (event.name() != eventName(Swapfire_CustomEvents::HEART_BEAT)) {
    core::logInfo(std::string(kPrefix) + "received || " + event.name() + " || " + message.text);
  }
  // Any well-formed message proves the connection is alive, so the state is set before the
  // receiver acts on it.
  socketState = SocketState::Running;
  if (auto* receiver = Swapfire_SocketEventReceiver::Inst()) receiver->ReceiveDataFromServerEnd(message.text);
}

void Swapfire_SocketConnection::SocketConnected() {
  core::logInfo(std::string(kPrefix) + "SocketConnected");
  if (auto* heart = Swapfire_InternetHandler::Inst()) heart->Close_Nointernetpopup();
  const bool slow = socketErrorCounter >= kErrorsBeforeSlowAttempts;
  checkSocketCorotine.connected();
  // The watchdog goes back to its usual pace once a connection came through.
  if (slow) CheckSocketConnectedAlltime();
  socketState = SocketState::Open;
  // Each new connection gets its own two sign-up attempts before the guard reopens it.
  signUpRequestCount = 0;
  SendSignUpRequest();
}

void Swapfire_SocketConnection::SocketError(const CustomError& error) {
  core::logError(" Socket Error : " + error.text());
  socketState = SocketState::Error;
  // This replaces Error with Disconnect; the watchdog treats both as a reason to reconnect.
  ForcefullyCloseSocket();
  ++socketErrorCounter;
  // Equality logs the message only as the limit is reached, while the check below restarts the
  // watchdog on every error from there on.
  if (socketErrorCounter == kErrorsBeforeSlowAttempts) {
    core::logError(std::string(kPrefix) + std::to_string(socketErrorCounter) +
                   " errors in a row: the next attempts come every " + core::formatGeneral(kSlowAttemptSeconds) + " s");
  }
  if (socketErrorCounter >= kErrorsBeforeSlowAttempts) CheckSocketConnectedAlltime();
}

void Swapfire_SocketConnection::SocketDisconnect() {
  socketState = SocketState::Disconnect;
  socketManager.disconnect();
  // With the socket down no pong can arrive, so the internet check is told to rest.
  if (auto* heart = Swapfire_InternetHandler::Inst()) heart->needToCheckInternet = false;
  core::logError(std::string(kPrefix) + "SocketDisconnect");
}

void Swapfire_SocketConnection::SocketHeartBeat() {
  // The flag is shared with the internet handler; this method only raises it.
  Swapfire_InternetHandler::isPongReceived = true;
  socketState = SocketState::Running;
  core::logInfo(std::string(kPrefix) + "SocketHeartBeat");
}

void Swapfire_SocketConnection::SendSignUpRequest() {
  core::logInfo(std::string(kPrefix) + "SendSignUpRequest");
  ShowConnecting(true);
  ++signUpRequestCount;
  isSignupRecived = false;
  // Building the sign-up may throw. The error is logged and the guard below is armed all the same,
  // so the attempt is repeated after singUpRetryTime.
  try {
    const std::string text = Swapfire_SocketEventManager::SignUpData();
    SendDataWithAck(text, [](const std::string& answer) { Swapfire_SocketEventManager::SignUpAcknowledgement(answer); },
                    Swapfire_CustomEvents::SIGNUP);
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SendSignUpRequest || " + e.what());
  }
  // Cancelled first, so that only one guard is pending however often the sign-up is sent.
  cancel(kGuard);
  callLater(kGuard, singUpRetryTime);
}

// The first unanswered check finds a count of 1 and sends again, which makes it 2 and arms the
// guard anew; the second check finds 2 and reopens the connection. An answer must have set
// isSignupRecived by then to stop this.
void Swapfire_SocketConnection::CheckSignupAckRecivedOrNot() {
  if (isSignupRecived) return;
  if (signUpRequestCount > 1) {
    // Two sends unanswered: a fresh connection signs up again instead of waiting for good.
    core::logWarning(std::string(kPrefix) + "CheckSignupAckRecivedOrNot || " + std::to_string(signUpRequestCount) +
                     " sign-ups unanswered: the connection is opened afresh");
    ReconnectOnSlowInternet();
    return;
  }
  core::logInfo(std::string(kPrefix) + "CheckSignupAckRecivedOrNot || no answer: the sign-up goes again");
  SendSignUpRequest();
}

bool Swapfire_SocketConnection::SendDataWithAck(std::string_view jsonData, AckHandler onComplete,
                                                Swapfire_CustomEvents eventName) {
  return send(jsonData, eventName, std::move(onComplete), true);
}

bool Swapfire_SocketConnection::SendDataWithOutAck(std::string_view jsonData, Swapfire_CustomEvents eventName) {
  return send(jsonData, eventName, {}, false);
}

// Both public senders end here. Exceptions are logged and become false, so callers need no handler
// of their own.
bool Swapfire_SocketConnection::send(std::string_view jsonData, Swapfire_CustomEvents e, AckHandler onComplete, bool ack) {
  const std::string_view name = Swapfire::eventName(e);
  try {
    if (e != Swapfire_CustomEvents::HEART_BEAT) {
      // The sign-up's text is logged without its token by the request builder; here only its name.
      const std::string shown = e == Swapfire_CustomEvents::SIGNUP ? std::string("(sign-up)") : std::string(jsonData);
      core::logInfo(std::string(kPrefix) + "send || " + std::string(name) + " || " + shown);
    }
    if (!ack) onComplete = {};
    return socketManager.send(name, jsonData, std::move(onComplete));
  } catch (const std::exception& ex) {
    core::logError(std::string(kPrefix) + "send || " + std::string(name) + " || " + ex.what());
    return false;
  }
}

void Swapfire_SocketConnection::ForcefullyCloseSocket() {
  socketState = SocketState::Disconnect;
  // The manager check lets this be called before any connection was opened.
  if (socketManager.manager()) socketManager.disconnect();
}

// Stops only the sign-up guard; the connection stays as it is.
void Swapfire_SocketConnection::OnlyResetGame() { cancel(kGuard); }

void Swapfire_SocketConnection::ResetAllGameDataCloseSocket() {
  ForcefullyCloseSocket();
  // Without this, a guard still pending could fire later and sign up on, or reopen, a connection
  // closed on purpose.
  OnlyResetGame();
}

// Calling it again restarts the watchdog with the pace that fits the current error count: the slow
// interval for both delays, or else the configured first delay and then every second.
void Swapfire_SocketConnection::CheckSocketConnectedAlltime() {
  const bool slow = socketErrorCounter >= kErrorsBeforeSlowAttempts;
  checkSocketCorotine.settings.firstDelay = slow ? kSlowAttemptSeconds : firstCheckConnectionDelay;
  checkSocketCorotine.settings.period = slow ? kSlowAttemptSeconds : 1;
  checkSocketCorotine.start();
}

// Ends the watchdog, the named timers and the routines, but does not close the socket.
void Swapfire_SocketConnection::StopRoutines() {
  checkSocketCorotine.stop();
  cancelAll();
  stopAllRoutines();
}

void Swapfire_SocketConnection::ReconnectOnSlowInternet() {
  core::logInfo(std::string(kPrefix) + "ReconnectOnSlowInternet");
  // Closing first puts the state at Disconnect; were it still Open, SocketConnectionStart would
  // return without connecting.
  ResetAllGameDataCloseSocket();
  ShowConnecting(true);
  StartConnection();
}

void Swapfire_SocketConnection::onPause(bool paused) {
  if (paused) {
    core::logInfo(std::string(kPrefix) + "to the background");
    // With the winner screen up the connection is left alone. Otherwise the close leaves the state
    // at Disconnect, which the watchdog picks up; the return from the background does not connect
    // by itself.
    if (!Swapfire_WinnerScreen::Shown()) ResetAllGameDataCloseSocket();
    return;
  }
  if (auto* heart = Swapfire_InternetHandler::Inst()) heart->HideNoInternetPopup();
  core::logInfo(std::string(kPrefix) + "back || " + std::string(gamenet::stateName(socketState)));
  if (!Swapfire_SignUp::Shown()) ShowConnecting(true);
  // Comes after the sign-up check so that the winner screen has the last word and is not hidden
  // behind the connecting canvas.
  if (Swapfire_WinnerScreen::Shown()) ShowConnecting(false);
}

}  // namespace Swapfire
