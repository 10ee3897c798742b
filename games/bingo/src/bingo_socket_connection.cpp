/*
 * Opens, watches and reopens the game's socket and turns its callbacks into state changes. onStart
 * picks the URL and starts the watchdog, whose step leads through reopen() to
 * SocketConnectionStart; the connect callback sends the sign-up, and messages are unwrapped and
 * handed to the event receiver. socketState ties this together: the watchdog and
 * InternetAvilaibility reopen only from DISCONNECT. The sign-up has its own loop of
 * isSignRequested, signUpRetryCounter and the kGuard timer, which ends when the receiver clears
 * the flag.
 */
#include "bingo_socket_connection.h"

#include "bingo_all_listners.h"
#include "bingo_game_manager.h"
#include "bingo_host_config.h"
#include "bingo_internet_handler.h"
#include "bingo_socket_event_manager.h"
#include "bingo_socket_event_reciever.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Bingo {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

// One key for registering, scheduling and cancelling the sign-up guard. The three must match, or a
// scheduled guard could no longer be found and cancelled.
constexpr const char* kGuard = "CheakSignUp";

gamenet::ConnectionSettings connectionSettings() {
  gamenet::ConnectionSettings s;
  s.transport = tolvi::socketio::Transport::WebSocket;
  s.reconnection = true;
  s.connectTimeoutMs = SocketConnection::kConnectTimeoutMs;
  s.path = gamenet::PathRule::UnlessPresent;
  s.keepPlainSends = false;
  return s;
}

// "hh:mm:ss fff" of the local time.
std::string clockText() {
  std::string t = core::formatTime24Millis(core::localNow());
  // Index 8 is the character right after "hh:mm:ss", so "12:34:56.789" becomes "12:34:56 789".
  if (t.size() > 8 && t[8] == '.') t[8] = ' ';
  return t;
}

// Built on the first call and then shared by every message, so unwrapping creates no new settings
// object each time.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope e(gamenet::EnvelopeSettings{});
  return e;
}

}  // namespace

SocketConnection::SocketConnection() : socketManager(connectionSettings(), gamenet::Framing::perName(allListnerNames())) {
  gamenet::ReconnectWatchdogSettings& w = watchdog.settings;
  w.clock = core::ClockKind::Game;
  w.firstDelay = 0;
  w.period = kWatchdogPeriod;
  w.network = gamenet::ReconnectWatchdogSettings::Network::EveryTick;
  w.stopWhenReconnecting = true;
  watchdog.networkAvailable = [this] { return networkAvailable(); };
  // ERROR does not count here: after a failed connect the state is ERROR, and the watchdog does
  // not replace that connection.
  watchdog.needsReconnect = [this] { return socketState == SocketConnectionState::DISCONNECT; };
  watchdog.reconnect = [this] { reopen(); };
  watchdog.onNoNetwork = [this] {
    core::logInfo("no internet");
    if (bingo_InternetHandler != nullptr) bingo_InternetHandler->ShowNointernetpopup();
  };

  socketManager.auth = [this]() -> std::optional<nlohmann::json> {
    if (!isGameRunOnSDK) return std::nullopt;
    return nlohmann::json{{"token", hostConfig().accessToken.str()}};
  };
  socketManager.on_connect = [this] { SocketConnected(); };
  socketManager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { SocketError(error.message); };
  socketManager.on_disconnect = [this](const std::string& reason) { SocketDisConnect(reason); };
  socketManager.on_message = [this](const tolvi::socketio::Event& event) {
    const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
    // Only a malformed message is logged, with its event name and the problem. Other results that
    // are not ok are dropped silently by the next check.
    if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
      core::logError("SocketConnection || SocketResponse || " + event.name() + " dropped: " + message.problem);
      return;
    }
    if (!message.ok()) return;
    SocketResponse(message.text);
  };
  registerOperation(kGuard, [this] { CheakSignUp(); });
}

void SocketConnection::onWake() {
  // A handler that is already set stays. The pointer can still be null after this, which is why
  // its later uses check it.
  if (bingo_InternetHandler == nullptr) bingo_InternetHandler = Bingo_InternetHandler::Inst();
}

void SocketConnection::onStart() {
  if (isGameRunOnSDK) {
    const TolviSDK::SDKConfigData& config = hostConfig();
    socketUrl = gamenet::hostWithPort(config.socketDetails.hostURL.str(), config.socketDetails.portNumber.str());
  } else {
    serverType = ServerType::Dev;
    core::logInfo("internet check " + std::string(networkAvailable() ? "ReachableViaLocalAreaNetwork" : "NotReachable"));
    if (allSocketURl.empty()) {
      core::logError("SocketConnection || the scene lists no developer server URL");
    } else {
      // An entry that already names the path gets no second one.
      const std::string& entry = allSocketURl.front();
      socketUrl = entry.find("socket.io") == std::string::npos ? entry + "socket.io/" : entry;
    }
  }
  StartWatchdog();
}

void SocketConnection::onPause(bool paused) {
  if (paused) {
    // Closing an open connection also sets DISCONNECT, the state InternetAvilaibility needs on the
    // return to open a new one.
    ForceFullyCloseSocket();
    return;
  }
  if (auto* manager = GameManager::Instance()) manager->ResetGame();
  InternetAvilaibility();
}

bool SocketConnection::networkAvailable() const {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as available, so a missing device never blocks
  // connecting.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void SocketConnection::StartWatchdog() { watchdog.start(); }

void SocketConnection::InternetAvilaibility() {
  if (!networkAvailable()) {
    // Calls the watchdog's own callback, so the log line and the popup are the same whether the
    // watchdog or this method finds the network gone.
    watchdog.onNoNetwork();
    return;
  }
  if (socketState != SocketConnectionState::DISCONNECT) return;
  watchdog.stop();
  reopen();
}

void SocketConnection::reopen() {
  core::logInfo("<color><b>internet is back</b></color>");
  SocketConnectionStart(socketUrl);
}

void SocketConnection::SocketConnectionStart(const std::string& socketURL) {
  // Whatever opens a connection ends the watchdog's round: it comes back only on the no-internet
  // path, so it can never tear down a connection that is still opening.
  watchdog.stop();
  if (auto* manager = GameManager::Instance()) manager->ShowLoader(true);
  if (const auto& old = socketManager.manager()) {
    core::logInfo("socketManager.Socket.IsOpen || " + std::string(core::boolText(socketManager.connected())));
    (void)old;
  }
  const std::string url = gamenet::withPath(socketURL, gamenet::PathRule::UnlessPresent);
  core::logInfo("<color=cyan> SocketConnection  URL =></color> " + url);
  // Records only that a token is in use; its value stays out of this line.
  if (isGameRunOnSDK) core::logInfo("Auth Token  || Recived from backend");
  for (std::string_view name : kAllListnerNames) {
    core::logInfo("<color><b>SendDataToSocket || EVENT NAME || </b></color>" + std::string(name));
  }
  // The previous connection is disconnected and dropped inside; none of its callbacks runs later.
  socketManager.open(url);
  // Stays true until the first connect, error or disconnect callback. CheakSignUp reads it to
  // avoid closing a connection that has not had its chance yet.
  opening_ = true;
}

void SocketConnection::SocketConnected() {
  opening_ = false;
  core::logInfo("<color=yellow> :: SOCKET IS NOW CONNECTED :: </color>");
  socketState = SocketConnectionState::CONNECTED;
  if (bingo_InternetHandler != nullptr) bingo_InternetHandler->CloseNointernetpopupss();
  // Runs on every connect, so a new connection signs up again without the caller's help. The
  // heartbeat starts only after the request has been handed over.
  SignUpCheck();
  if (bingo_InternetHandler != nullptr) bingo_InternetHandler->CheckInternetWithPingPong();
}

void SocketConnection::SocketError(const std::string& error) {
  opening_ = false;
  socketState = SocketConnectionState::ERROR;
  core::logError("<color=red><----- SocketConnection => ERROR =></color> " + error);
}

void SocketConnection::SocketDisConnect(const std::string& reason) {
  opening_ = false;
  if (bingo_InternetHandler != nullptr) bingo_InternetHandler->StopCheckInternet();
  socketState = SocketConnectionState::DISCONNECT;
  core::logInfo("<color=white><----- SocketConnection => DISCONNECT =></color><-----  => " + reason);
}

void SocketConnection::SocketResponse(std::string_view jsonString) {
  // The receiver's handlers run before the state changes, so those of the first message after a
  // connect still see CONNECTED.
  if (auto* receiver = SocketEventReciever::Instance()) receiver->RecieveDataFromServer(jsonString);
  socketState = SocketConnectionState::RUNNING;
}

bool SocketConnection::SendDataToSocket(std::string_view eventname, std::string_view jsonString, std::string_view shown) {
  const std::string time = clockText();
  // The request is logged before the connection check, so one that cannot go out still appears in
  // the log, followed by the warning.
  core::logInfo(time + " || SendDataToSocket || " + std::string(eventname));
  core::logInfo(time + " || " + std::string(shown.empty() ? jsonString : shown));
  if (!socketManager.connected()) {
    core::logWarning("SocketConnection || the socket is down: " + std::string(eventname) + " is not sent");
    return false;
  }
  return socketManager.send(eventname, jsonString);
}

void SocketConnection::SignUpCheck() {
  auto* builder = SocketEventManager::Instance();
  if (builder == nullptr) {
    core::logError("SocketConnection || SignUpCheck || no request builder");
    return;
  }
  const std::string text = builder->SignUpRequestDataFun();
  // The result is not checked, because the guard armed below covers both cases: a send that failed
  // and an answer that never came.
  SendDataToSocket(eventName(AllListners::SIGNUP), text, builder->SignUpRequestShown());
  isSignRequested = true;
  // Cancelling first keeps a single guard pending when a connect and a guard expiry both lead
  // here.
  cancel(kGuard);
  callLater(kGuard, kSignUpGuard);
}

void SocketConnection::CancelSignUp() {
  // Cancels only once the flag is down, so the caller has to clear isSignRequested first. While a
  // sign-up is still open the guard must survive.
  if (!isSignRequested) cancel(kGuard);
}

void SocketConnection::CheakSignUp() {
  // An answer or a server popup clears the flag, so a guard that still fires afterwards does
  // nothing.
  if (!isSignRequested) return;
  cancel(kGuard);
  ++signUpRetryCounter;
  core::logWarning("SocketConnection || CheakSignUp || no sign-up answer; expiry " + std::to_string(signUpRetryCounter));
  // With a limit of 6 and a 4 s guard, expiries 1 to 5 (4 to 20 s) send again and the sixth, at 24
  // s, goes on to reopen. The counter is not reset here, so later expiries also take the reopen
  // path until an answer sets it to 0.
  if (signUpRetryCounter < kGuardExpiriesToReopen) {
    SignUpCheck();
    return;
  }
  // From here the new connection's connect event sends the sign-up and arms the next guard.
  if (opening_) {
    // Its connect signs up; should it fail instead, the next expiry reopens.
    core::logInfo("SocketConnection || CheakSignUp || the connection is still opening; its connect signs up");
    callLater(kGuard, kSignUpGuard);
    return;
  }
  // The close has to come first: it sets DISCONNECT, and in any other state InternetAvilaibility
  // returns without opening.
  ForceFullyCloseSocket();
  InternetAvilaibility();
}

void SocketConnection::ForceFullyCloseSocket() {
  // Without a manager there is nothing to close, and the state is left as it is.
  if (!socketManager.manager()) return;
  core::logInfo("SocketConnection || ForceFullyCloseSocket || manager " + socketUrl + " || socket /");
  socketState = SocketConnectionState::DISCONNECT;
  socketManager.disconnect();
}

void SocketConnection::ReconnectOnSlowInternet() {
  if (socketManager.manager()) {
    core::logInfo("socket connection " + socketUrl);
    socketManager.disconnect();
  }
  if (socketState == SocketConnectionState::CONNECTED || networkAvailable()) {
    // Uses the URL settled in onStart, so a reopen goes to the same server as the first
    // connection.
    SocketConnectionStart(socketUrl);
    return;
  }
  core::logWarning("SocketConnection || ReconnectOnSlowInternet || no network: the watchdog waits for it");
  StartWatchdog();
}

}  // namespace Bingo
