/*
 * Drives one Socket.IO connection from opening through sign-up to closing. onStart reads the
 * shell's configuration and opens the socket, the connect event sends the sign-up, and its
 * acknowledgement and the incoming messages go as text to SocketEventReciever. Timers started by
 * name watch over the stages: one until the socket connects, one for the sign-up answer and one
 * for the network. They act on socketState, while the error, sign-up and attempt counts decide
 * when to give up; the attempt count lives in InterNetHandler, so its monitor shares it.
 */
#include "socket_connection.h"

#include <exception>

#include "inter_net_handler.h"
#include "socket_event_manager.h"
#include "socket_event_reciever.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kTag = "SocketConnection || ";

gamenet::ConnectionSettings connectionSettings() {
  gamenet::ConnectionSettings s;
  s.transport = tolvi::socketio::Transport::WebSocket;
  s.reconnection = true;
  s.connectTimeoutMs = SocketConnection::kConnectTimeoutMs;
  s.path = gamenet::PathRule::None;
  s.keepPlainSends = false;
  return s;
}

gamenet::RequestRules requestRules() {
  gamenet::RequestRules rules;
  rules.set("SIGN_UP", {.ack = true});
  return rules;
}

// Points into the bridge's live configuration rather than a copy, and is null while there is no
// bridge, so callers test it first.
TolviSDK::SDKConfigData* configuration() {
  auto* bridge = TolviSDK::TolviGameManager::instance();
  return bridge != nullptr ? &bridge->sdkConfig.data : nullptr;
}

std::string stateName(SocketState state) { return std::string(tolvi::json::enumName(state)); }

}  // namespace

SocketConnection::SocketConnection()
    : Manager(connectionSettings(), gamenet::Framing::perName(socketEventNames()), requestRules()) {
  // The token and user id are read when the callback runs, not when this object is built, so a
  // configuration filled in later is still used.
  Manager.auth = []() -> std::optional<nlohmann::json> {
    const TolviSDK::SDKConfigData* config = configuration();
    if (config == nullptr) return nlohmann::json{{"token", ""}, {"userId", ""}};
    return nlohmann::json{{"token", config->accessToken.str()}, {"userId", config->lobbyData._id.str()}};
  };
  Manager.on_connect = [this] { OnConnectedToServer(); };
  Manager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { OnScoketError(error.message); };
  Manager.on_disconnect = [this](const std::string& reason) { OnDisConnectedToServer(reason); };
  Manager.on_message = [this](const tolvi::socketio::Event& event) {
    static const gamenet::Envelope envelope;
    const gamenet::Envelope::Unwrapped message = envelope.unwrap(event);
    if (!message.ok()) {
      // Only a malformed message is worth a warning; one that fails to unwrap for another reason
      // is dropped without a line.
      if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
        core::logWarning(std::string(kTag) + event.name() + " dropped: " + message.problem);
      }
      return;
    }
    // Heartbeats are kept out of the log by looking for the name in the text itself; they are
    // still dispatched below.
    if (message.text.find("HEART_BEAT") == std::string::npos) {
      // A long message is logged by its head only.
      constexpr std::size_t kLogged = 2000;
      core::logInfo(std::string(kTag) + "received " + event.name() + " || " + message.text.substr(0, kLogged) +
                    (message.text.size() > kLogged ? " ..." : ""));
    }
    // The receiver is looked up in onStart, so until then a message is logged but goes no further.
    if (socketEventReciever != nullptr) socketEventReciever->HandleEventResponse(message.text);
  };
}

// callLater, callRepeating and cancel refer to these operations by name, so a renamed one must be
// changed in those calls too.
void SocketConnection::onWake() {
  // Orientation, never-sleep and the frame rate are the player's; nothing to do here.
  registerOperation("IsSocketconnected", [this] { IsSocketconnected(); });
  registerOperation("CheckConnection", [this] { CheckConnection(); });
  registerOperation("CheckForSignupRecived", [this] { CheckForSignupRecived(); });
}

void SocketConnection::onStart() {
  socketEventReciever = getComponent<SocketEventReciever>();
  const TolviSDK::SDKConfigData* config = configuration();
  if (config == nullptr) {
    core::logError(std::string(kTag) + "Start || no configuration: the table plays without a connection");
    return;
  }
  if (config->lobbyData.IsFTUE) needToShowFTUE = true;
  const std::string host = config->socketDetails.hostURL.str();
  const std::string port = config->socketDetails.portNumber.str();
  // The port is checked before the URL is built, and a refusal returns before any timer or socket
  // is started.
  if (!core::parseInt(port)) {
    addressRefused = true;
    core::logError(std::string(kTag) + "Start || the port \"" + port.substr(0, 40) +
                   "\" is no decimal integer: the table plays without a connection");
    return;
  }
  hostURL = gamenet::hostWithPort(host, port);
  // This check does not gate the start: even when it finds no network, the next call still opens
  // the socket.
  if (gameRunOnSDK) CheckConnection();
  SocketConnectionStart(hostURL);
}

void SocketConnection::SocketConnectionStart(const std::string& socketUrl) {
  try {
    if (auto* monitor = InterNetHandler::Inst()) {
      monitor->socketConnectionCount += 1;
      monitor->CheckInternetWithPINGPONG();
    }
    // The watchdog is scheduled before the open, so it also runs when open throws and the
    // exception is only logged.
    callRepeating("IsSocketconnected", kWatchPeriod, kWatchPeriod);
    core::logInfo(std::string(kTag) + "SocketConnectionStart || " + socketUrl);
    Manager.open(socketUrl);
  } catch (const std::exception& e) {
    core::logError(std::string(kTag) + " Socket Connection Start Exception " + e.what());
  }
}

void SocketConnection::setState(SocketState state) {
  socketState = state;
  core::logInfo(std::string(kTag) + "socketState " + stateName(state));
}

// Covers the two repeating checks only; a pending CheckForSignupRecived stays scheduled.
void SocketConnection::stopSchedules() {
  cancel("CheckConnection");
  cancel("IsSocketconnected");
}

void SocketConnection::disconnectSocket() {
  if (hasSocket()) Manager.disconnect();
}

void SocketConnection::OnConnectedToServer() {
  if (auto* monitor = InterNetHandler::Inst()) monitor->socketConnectionCount = 0;
  // A repeated connect event resets the attempt count but must not send a second sign-up.
  if (socketState == SocketState::Connect || socketState == SocketState::Running) {
    core::logInfo(std::string(kTag) + "OnConnectedToServer || already " + stateName(socketState));
    return;
  }
  socketErrorCount = 0;
  // IsSocketconnected closes the socket without looking at its state, so left running it would cut
  // the new connection within 4 s.
  cancel("IsSocketconnected");
  setState(SocketState::Connect);
  callRepeating("CheckConnection", 1, kWatchPeriod);
  SendSignUpData();
}

void SocketConnection::SendSignUpData() {
  // Cleared before the send, so that an earlier answer cannot satisfy the check scheduled below.
  isSignupRecived = false;
  signUpSentCount += 1;
  auto* builder = SocketEventManager::intance();
  const std::string text = builder != nullptr ? builder->SendSignUpData("") : std::string();
  SendAckEventData("SIGN_UP", text, [this](const std::string& answer) { TestSighUp(answer); });
  callLater("CheckForSignupRecived", signUpRetryTime);
}

// Runs on the acknowledgement. It does not set isSignupRecived itself: the receiver does so when
// the text carries the SIGN_UP name, and only that satisfies CheckForSignupRecived.
void SocketConnection::TestSighUp(const std::string& json) {
  signUpSentCount = 0;
  setState(SocketState::Running);
  if (socketEventReciever != nullptr) socketEventReciever->HandleEventResponse(json);
}

void SocketConnection::CheckForSignupRecived() {
  if (isSignupRecived) return;
  // The count was raised at the send: 1 or 2 closes the socket and runs one more check, while 3
  // falls through and stops the monitor and the timers.
  if (signUpSentCount < 3) {
    core::logWarning(std::string(kTag) + "CheckForSignupRecived || no answer to the sign-up: the socket closes");
    disconnectSocket();
    setState(SocketState::Disconnect);
    CheckConnection();
    return;
  }
  core::logWarning(std::string(kTag) + "CheckForSignupRecived || no answer to three sign-ups: the connection stops");
  if (auto* monitor = InterNetHandler::Inst()) monitor->needToCheckInternet() = false;
  stopSchedules();
  socketErrorCount = 0;
  ForceSocketClose();
  // ForceSocketClose leaves the state alone when there is no socket, so it is set again here, this
  // time with a log line.
  setState(SocketState::Disconnect);
}

// Sends without waiting for an answer. With no connection the data is dropped, not queued, and for
// a heartbeat even that warning is left out because it would repeat.
void SocketConnection::SendDataToServer(std::string_view eventName, std::string_view jsonData) {
  const bool heartbeat = eventName.find("HEART_BEAT") != std::string_view::npos;
  if (!heartbeat) core::logInfo(std::string(kTag) + "SendDataToServer || " + std::string(eventName) + " || " + std::string(jsonData));
  try {
    if (!Manager.connected()) {
      if (!heartbeat) core::logWarning(std::string(kTag) + "SendDataToServer || " + std::string(eventName) + " is lost: no connection");
      return;
    }
    Manager.send(eventName, jsonData);
  } catch (const std::exception& e) {
    core::logError(std::string(kTag) + " Exception SendData Methods -> " + e.what());
  }
}

void SocketConnection::SendAckEventData(std::string_view eventName, std::string_view json,
                                        std::function<void(const std::string&)> callback) {
  core::logInfo(std::string(kTag) + "SendAckEventData || " + std::string(eventName) + " || " + std::string(json));
  // There is no test of the connection beforehand; the result of send alone tells whether the
  // request went out.
  if (!Manager.send(eventName, json, std::move(callback))) {
    core::logWarning(std::string(kTag) + "SendAckEventData || " + std::string(eventName) + " was not sent");
  }
}

// Without a device object the network counts as available, so the checks do not close the socket
// for that reason.
bool SocketConnection::networkAvailable() const {
  auto* device = tolvi::device::Device::current();
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void SocketConnection::CheckConnection() {
  if (!networkAvailable()) {
    NoInternetConnection();
  } else {
    IsInternetConnection();
  }
}

// Closes the socket but does not write socketState itself; the icon changes only when both the
// image and the sprite are set.
void SocketConnection::NoInternetConnection() {
  if (interNetTowerImage != nullptr && no) interNetTowerImage->setSprite(no);
  disconnectSocket();
}

// Ends both repeating checks when the state is None, Error or Disconnect, including the one that
// may have called it. In Connect or Running it does nothing, which lets the network check go on.
void SocketConnection::IsInternetConnection() {
  if (socketState == SocketState::Disconnect || socketState == SocketState::Error || socketState == SocketState::None) {
    core::logInfo(std::string(kTag) + "connecting");
    stopSchedules();
    core::logInfo(std::string(kTag) + "IsInternetConnection || " + stateName(socketState));
  }
}

void SocketConnection::IsSocketconnected() {
  auto* monitor = InterNetHandler::Inst();
  // Without a monitor the count reads as 0, so the give-up branch below is never reached.
  const int attempts = monitor != nullptr ? monitor->socketConnectionCount : 0;
  core::logInfo(std::string(kTag) + "IsSocketconnected || open " + std::string(core::boolText(Manager.connected())) +
                " || attempts " + std::to_string(attempts));
  disconnectSocket();
  // With one attempt counted and the network up, the socket closes and CheckConnection, finding
  // the state still None, ends this watchdog. With the network down it keeps ticking, and a count
  // of 3 stops it.
  if (attempts <= 2) {
    CheckConnection();
    return;
  }
  if (monitor != nullptr) monitor->needToCheckInternet() = false;
  stopSchedules();
}

void SocketConnection::OnScoketError(const std::string& message) {
  isSocketClosed = true;
  socketErrorCount += 1;
  setState(SocketState::Error);
  core::logError(std::string(kTag) + "Error Message : " + message);
  disconnectSocket();
  // Errors 1 to 5 each schedule one more check after a second; the sixth gives up. The count
  // returns to 0 on a successful connect or a pause.
  if (socketErrorCount < kErrorsToStop) {
    callLater("CheckConnection", 1);
    return;
  }
  if (auto* monitor = InterNetHandler::Inst()) monitor->needToCheckInternet() = false;
  stopSchedules();
}

void SocketConnection::OnDisConnectedToServer(const std::string& reason) {
  core::logInfo(std::string(kTag) + "OnDisConnectedToServer || " + reason);
  // The client's own reconnection never reopens this connection.
  disconnectSocket();
  // The repeating check is not cancelled here: its next run with a network finds Disconnect and
  // cancels it.
  setState(SocketState::Disconnect);
  if (auto* monitor = InterNetHandler::Inst()) monitor->needToCheckInternet() = false;
}

// Pausing clears the counts, so the error and sign-up limits start afresh afterwards.
void SocketConnection::onPause(bool paused) {
  if (paused) {
    if (auto* monitor = InterNetHandler::Inst()) monitor->socketConnectionCount = 0;
    socketErrorCount = 0;
    signUpSentCount = 0;
    setState(SocketState::Disconnect);
    disconnectSocket();
    stopSchedules();
    return;
  }
  core::logInfo(std::string(kTag) + "connecting");
  // The pause left the state at Disconnect, so with a network the first look cancels the
  // repetition at once; without one it repeats every 4 s.
  callRepeating("CheckConnection", 0, kWatchPeriod);
}

// Writes the state directly, so no state line is logged, and before the close. Without a socket
// the state stays as it was.
void SocketConnection::ForceSocketClose() {
  if (!hasSocket()) return;
  socketState = SocketState::Disconnect;
  disconnectSocket();
}

// Leaves socketState and the connect watchdog untouched, unlike ForceSocketClose followed by
// stopSchedules.
void SocketConnection::SocketDestroy() {
  cancel("CheckConnection");
  disconnectSocket();
}

void SocketConnection::StopInvoke() { cancel("CheckConnection"); }

void SocketConnection::ResetAllGame() {
  // Closing first puts an existing connection in Disconnect, which is what lets the next call
  // cancel the timers.
  ForceSocketClose();
  IsInternetConnection();
}

void SocketConnection::onDestroy() {
  if (!hasSocket()) return;
  socketState = SocketState::Disconnect;
  disconnectSocket();
  cancel("CheckConnection");
}

}  // namespace OfflineTeenPatti
