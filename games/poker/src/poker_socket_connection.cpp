/*
 * Keeps the game's socket to the server alive and carries its messages. SocketConnectionStart
 * opens a connection, SocketConnected lets the UI sign up, OnEvent hands server events to the
 * receiver, and SendData sends requests. The heartbeat detects a dead connection and closes it;
 * the watchdog then finds isSocketClosed set and reconnects. Control is shared through socketState
 * here and through isDisconnected and isSocketClosed in the game state, so code that drops the
 * connection must set these together.
 */
#include "poker_socket_connection.h"

#include <exception>
#include <optional>

#include "poker_event_manager.h"
#include "poker_ftue_manager.h"
#include "poker_game_manager.h"
#include "poker_gs.h"
#include "poker_host_config.h"
#include "poker_internet_handler.h"
#include "poker_signal_manager.h"
#include "poker_socket_event_manager.h"
#include "poker_socket_event_receiver.h"
#include "poker_ui_manager.h"
#include "poker_wire.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Merge_Poker {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "Poker_SocketConnection || ";
constexpr const char* kSignUpGuard = "CheckForSignUpAck";
// SendData queues requests under the name eventName gives, and Retry and Dequeue look them up by
// this text, so the two must be equal for a sign-up to be found.
constexpr const char* kSignUp = "SIGNUP";
// The engine player's activity that the host's service class is given.
constexpr const char* kPlayerActivity = "com.quelvar.Poker/com.unity3d.player.UnityPlayerActivity";

const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{
      .argument = gamenet::EnvelopeSettings::Argument::Message, .trimQuotes = false}};
  return reader;
}

Poker_GS* gs() { return Poker_GS::instance(); }
Poker_UIManager* ui() { return Poker_UIManager::instance(); }

// Open means connected; Running means that a heartbeat has also come in since.
bool connectedState(SocketState s) { return gamenet::oneOf(s, {SocketState::Open, SocketState::Running}); }

// The error's text form: "[CustomError message, code, content]".
std::string errorText(const tolvi::socketio::ConnectError& error) {
  // Code and content stay empty when missing or of another type: a numeric code 401 without
  // content ends in ", 401, ]", while the string "401" leaves the code blank.
  std::string code;
  std::string content;
  if (error.data.is_object()) {
    if (auto it = error.data.find("code"); it != error.data.end() && it->is_number_integer()) {
      code = std::to_string(it->get<long long>());
    }
    if (auto it = error.data.find("content"); it != error.data.end() && it->is_string()) {
      content = it->get<std::string>();
    }
  }
  return "[CustomError " + error.message + ", " + code + ", " + content + "]";
}

}  // namespace

Poker_SocketConnection::Poker_SocketConnection() {
  gamenet::SignalMonitorSettings& hb = heartbeat.settings;
  hb.clock = core::ClockKind::Real;
  hb.firstDelay = 5;
  hb.interval = PING_INTERVAL;
  hb.checkAfter = PING_INTERVAL;
  hb.missesToLose = PING_MISSING_COUNTER;
  hb.lostAtOnceWithoutNetwork = true;
  hb.keepMissesOnRestart = true;
  // Asked before a ping. It refuses while there is no connection, and otherwise also clears
  // isPongReceived so that the flag tells about the coming ping.
  heartbeat.mayPing = [this] {
    if (!connectedState(socketState)) return false;
    isPongReceived = false;
    return true;
  };
  // The ping goes by way of the signal manager, which stamps the time and calls back into SendData
  // here; without a signal manager no ping is sent.
  heartbeat.sendPing = [](int) {
    if (auto* signal = Poker_SignalManager::instance()) signal->SendPing();
  };
  heartbeat.networkAvailable = [] { return Poker_InternetHandler::IsInternetConnection(); };
  heartbeat.onCheckWithoutNetwork = [] {
    if (auto* signal = Poker_SignalManager::instance()) signal->ShowNoNetworkImage();
  };
  heartbeat.onLost = [this] { HeartbeatLost(); };

  gamenet::ReconnectWatchdogSettings& watch = watchdog.settings;
  watch.clock = core::ClockKind::Game;
  watch.firstDelay = 0;
  watch.period = 2;
  watch.network = gamenet::ReconnectWatchdogSettings::Network::EveryTick;
  // Each tick goes ahead, because CloseAndReConnectCheck decides for itself from isSocketClosed
  // whether there is anything to do.
  watchdog.needsReconnect = [] { return true; };
  watchdog.reconnect = [this] { CloseAndReConnectCheck(); };
}

std::vector<std::string> Poker_SocketConnection::eventNames() {
  std::vector<std::string> names;
  for (const auto& entry : kPokerEventNames) names.emplace_back(entry.name);
  return names;
}

gamenet::ConnectionSettings Poker_SocketConnection::SocketOptions(int socketTimeoutSeconds) {
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::WebSocket,
                                     .reconnection = true,
                                     .connectTimeoutMs = gamenet::ConnectionSettings::timeoutFromSeconds(socketTimeoutSeconds),
                                     .path = gamenet::PathRule::UnlessPresent};
}

void Poker_SocketConnection::onWake() {
  engine().setRunInBackground(false);
  if (auto* device = tolvi::device::Device::current()) device->setRunInBackground(false);
  // The check is registered under a name so that callLater can start it and cancel can stop it by
  // that name; this has to come before the first connection.
  registerOperation(kSignUpGuard, [this] { CheckForSignUpAck(); });
}

// Off the SDK the address comes from the developer list by serverType, and an index past its end
// gives an empty address and an error log. On the SDK it is the host's address and port.
std::string Poker_SocketConnection::BuildUrl() const {
  if (!isGameRunOnSdk) {
    const auto index = static_cast<std::size_t>(serverType);
    if (index < ALLServerURL.size()) return ALLServerURL[index];
    core::logError(std::string(kPrefix) + "no developer server URL at " + std::to_string(index));
    return {};
  }
  const auto& sockets = hostConfig().socketDetails;
  return gamenet::hostWithPort(sockets.hostURL.str(), sockets.portNumber.str());
}

void Poker_SocketConnection::onStart() {
  auto* gm = Poker_GameManager::instance();
  if (gm != nullptr) gm->isFTUESeen = hostConfig().lobbyData.IsFTUE;
  // Set before the tutorial branch returns, because Connect later uses the stored address.
  S3URL = BuildUrl();
  if (gm != nullptr && gm->isFTUESeen) {
    // The tutorial starts the connection when it is played or skipped.
    if (auto* ftue = FTUEManager::instance()) ftue->ShowPanel();
    return;
  }
  SocketConnectionStart(S3URL);
}

void Poker_SocketConnection::onDestroy() {
  if (socket) socket->close();
}

// Closes whatever connection exists and opens one to the given address. The socket object and its
// handlers are made on the first call and reused afterwards, so later changes to the timeout
// setting have no effect on it.
void Poker_SocketConnection::SocketConnectionStart(std::string socketURL) {
  std::string url = gamenet::withPath(std::move(socketURL), gamenet::PathRule::UnlessPresent);
  core::logInfo(std::string(kPrefix) + "SocketConnectionStart || " + url);
  // Both belong to the previous connection: a late tick or sign-up check would disturb the new
  // one. SocketConnected starts the watchdog again, and the check too when isSignUpRetry is set.
  watchdog.stop();
  cancel(kSignUpGuard);
  if (!socket) {
    auto* gm = Poker_GameManager::instance();
    socket = std::make_unique<gamenet::GameConnection>(SocketOptions(gm != nullptr ? gm->SocketTimeout : 20),
                                                       gamenet::Framing::perName(eventNames()),
                                                       gamenet::RequestRules{.others = {.ack = true, .volatileEmit = true}});
    // The token is read when this function is called, not when the socket is made. Off the SDK an
    // empty developer token means that no login data is sent.
    socket->auth = [this]() -> std::optional<nlohmann::json> {
      if (isGameRunOnSdk) return nlohmann::json{{"token", hostConfig().accessToken.str()}};
      if (developerToken.empty()) return std::nullopt;
      auto* state = gs();
      return nlohmann::json{{"token", developerToken}, {"userId", state != nullptr ? state->userinfo.ID : ""}};
    };
    socket->on_connect = [this] { SocketConnected(); };
    socket->on_connect_error = [this](const tolvi::socketio::ConnectError& error) { SocketError(error); };
    socket->on_disconnect = [this](const std::string& reason) {
      core::logInfo(std::string(kPrefix) + "SocketDisconnect || " + reason);
      SocketDisconnect();
    };
    socket->on_message = [this](const tolvi::socketio::Event& event) { OnEvent(event); };
    // A heartbeat sent by the server itself is handled apart from OnEvent's messages: it counts as
    // a sign of life but has no ping time to measure against.
    socket->listen("HEART_BEAT", [this](const tolvi::socketio::Event&) { SocketHeartBeat(); });
  }
  heartbeat.stop();
  // The previous connection goes without a word: none of its callbacks run afterwards.
  socket->close();
  socket->open(std::move(url));
  heartbeat.start();
}

// Unwraps the event and passes its text to the receiver. Malformed events and events without an
// argument are logged and dropped; the logged name is cut to 80 characters because it comes from
// the server.
void Poker_SocketConnection::OnEvent(const tolvi::socketio::Event& event) {
  const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
  if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
    core::logError(std::string(kPrefix) + "SocketResponse || " + event.name().substr(0, 80) + " || " + message.problem);
    return;
  }
  if (!message.ok()) {
    core::logError(std::string(kPrefix) + "SocketResponse || " + event.name().substr(0, 80) + " || no argument");
    return;
  }
  if (auto* receiver = Poker_SocketEventReceiver::instance()) receiver->SocketResponse(message.text);
}

void Poker_SocketConnection::SocketConnected() {
  core::logInfo(std::string(kPrefix) + "SocketConnected");
  watchdog.start();
  if (isSignUpRetry) {
    auto* gm = Poker_GameManager::instance();
    // Gives the server the ping time plus two seconds to acknowledge the sign-up: with a
    // NetworkPingTime of 5 the check runs after 7 seconds. SignUpAcknowledgement cancels it.
    callLater(kSignUpGuard, (gm != nullptr ? gm->NetworkPingTime : 0) + 2);
  }
  socketState = SocketState::Open;
  if (auto* u = ui()) u->UID_Continue();
  auto* state = gs();
  // The rest applies only after a drop; a first connection ends here.
  if (state == nullptr || !state->isDisconnected) return;
  state->isDisconnected = false;
  auto* internet = Poker_InternetHandler::instance();
  // HeartbeatLost set this flag when it opened the unstable-connection popup, so the popup's
  // button becomes usable now that the socket is back.
  if (internet != nullptr && internet->isInternetDisconnected) {
    table->SetPopupFirstButtonInteractable(true);
    if (auto* u = ui()) u->ShowPreloader(false, "SocketConnected", "");
    return;
  }
  // UID_Continue has signed up on this connection; the server counts sign-ups, so no second one.
  core::logInfo(std::string(kPrefix) + "SocketConnected || after a drop: signed up once");
}

void Poker_SocketConnection::ConnectionSignUp() {
  // Without a sign-up text nothing is sent or counted.
  const std::optional<std::string> text = Poker_SocketEventManager::SignUp();
  if (!text) return;
  ++signUpsSent;
  SendData(*text, [this](const std::string& ack) { SignUpAcknowledgement(ack); }, Poker_CustomEvents::SIGNUP);
}

// Heartbeats are left out of the send log, as they would fill it. Exceptions end here as a log
// entry, so callers get no sign of a failed send.
void Poker_SocketConnection::SendData(const std::string& jsonData, AckHandler onComplete, Poker_CustomEvents eventName) {
  const std::string name(Merge_Poker::eventName(eventName));
  if (eventName != Poker_CustomEvents::HEART_BEAT) {
    core::logInfo(std::string(kPrefix) + "SendData || " + name + " || " + jsonData);
  }
  try {
    // Queued before sending and with the try count at 1, so Retry can find a sign-up even if the
    // send below fails.
    _requestQueue.Enqueue(Request{name, 1, jsonData});
    if (!socket || !socket->send(name, jsonData, std::move(onComplete))) {
      core::logWarning(std::string(kPrefix) + "SendData || " + name + " || not sent: no connection");
    }
  } catch (const std::exception& e) {
    core::logError(std::string("Exception SendData Methods -> ") + e.what());
  }
}

// Decides whether the sign-up was accepted. The text must be a JSON object with a "data" object in
// it; anything else is refused with code "none". The pending check is cancelled first, since any
// answer, even a refusal, means that the server has replied.
void Poker_SocketConnection::SignUpAcknowledgement(const std::string& text) {
  cancel(kSignUpGuard);
  const std::string_view trimmed = trimQuotes(text);
  if (!isObject(trimmed)) {
    SignUpRefused("none (the acknowledgement is no JSON object)", "");
    return;
  }
  const std::optional<std::string> payload = memberText(trimmed, "data");
  if (!payload || !isObject(*payload)) {
    SignUpRefused("none (the acknowledgement carries no \"data\" object)", "");
    return;
  }
  const std::optional<std::string> success = memberText(*payload, "success");
  // A missing "success" counts as accepted. Quotes are trimmed, so both true and "true" pass,
  // while false leads to the error part below.
  if (!success || trimQuotes(*success) == "true") {
    if (isSignUpRetry) _requestQueue.Dequeue(kSignUp);
    // The old game is reset before the receiver gets the new table, so the reset cannot wipe fresh
    // data. A failing reset is only logged, and the table still arrives.
    try {
      Poker_EventManager::ResetAll();
      Poker_EventManager::newGame();
    } catch (const std::exception& e) {
      core::logError(std::string(kPrefix) + "SignUpAcknowledgement || reset failed || " + e.what());
    }
    if (auto* receiver = Poker_SocketEventReceiver::instance()) receiver->ReceiveTableAcknowledgement(text, true);
    return;
  }
  std::string code = "none";
  std::string message;
  if (std::optional<std::string> error = memberText(*payload, "error")) {
    if (std::optional<std::string> c = memberText(*error, "errorCode")) code = std::string(trimQuotes(*c));
    if (std::optional<std::string> m = memberText(*error, "errorMessage")) message = std::string(trimQuotes(*m));
  }
  SignUpRefused(code, message);
}

// The code goes to the log only, cut to 80 characters; the player sees the server's message or,
// when that is empty, the standard refusal text.
void Poker_SocketConnection::SignUpRefused(const std::string& code, const std::string& message) {
  core::logError(std::string(kPrefix) + "SignUpAcknowledgement || the sign-up was refused || code " + code.substr(0, 80));
  auto* internet = Poker_InternetHandler::instance();
  if (internet == nullptr) return;
  internet->ShowSignUpError(message.empty() ? Poker_InternetHandler::kSignUpRefused : message);
}

// Runs when the delay set in SocketConnected passes without an acknowledgement.
void Poker_SocketConnection::CheckForSignUpAck() {
  Retry(kSignUp, [] { core::logError("SIGN UP RETRY FAILED SHOW THE INTERNET IS NOT STABLE POPUP"); });
}

// Does not send the request again itself: it counts the attempt and reconnects after a delay, and
// the new connection signs up through SocketConnected. With requestRetryCount at 3, an entry
// starting at 1 goes to 2, then to 3, and the next call gives up.
void Poker_SocketConnection::Retry(const std::string& eventName, std::function<void()> onFailure) {
  Request* entry = _requestQueue.Find(eventName);
  if (entry == nullptr) {
    core::logInfo(std::string(kPrefix) + "Retry || no queued " + eventName);
    return;
  }
  // The first failure handler stored for a name is kept; handlers passed by later calls for that
  // name are ignored.
  _onFailure.try_emplace(entry->EventName, std::move(onFailure));
  if (entry->TryCount < requestRetryCount) {
    entry->TryCount += 1;
    core::logInfo(std::string(kPrefix) + "Retry || " + eventName + " attempt " + std::to_string(entry->TryCount));
    startRoutine(RetryAfterDelay());
    return;
  }
  core::logError("Request send limit exceeded");
  auto failure = _onFailure.find(eventName);
  // Runs before the entry is removed, so the handler still finds the request in the queue.
  if (failure != _onFailure.end() && failure->second) failure->second();
  _requestQueue.Dequeue(eventName);
}

core::Routine Poker_SocketConnection::RetryAfterDelay() {
  co_await core::wait::seconds(requestRetryDelay);
  Connect();
}

// The watchdog's tick. Code that drops the connection just sets isSocketClosed, and the
// reconnecting is done from here.
void Poker_SocketConnection::CloseAndReConnectCheck() {
  auto* state = gs();
  if (state != nullptr && state->isSocketClosed) {
    // Cleared before the step, because ReconnectStep sets it again when there is no network;
    // clearing it afterwards would lose that and end the retries.
    state->isSocketClosed = false;
    ReconnectStep();
  }
  auto* u = ui();
  if (Poker_InternetHandler::IsInternetConnection() && Poker_InternetHandler::isInternetPopupOpened && u != nullptr &&
      u->preloaderShowing) {
    u->ShowPreloader(false, "CloseAndReConnectCheck", "");
  }
}

void Poker_SocketConnection::ReconnectStep() {
  if (Poker_InternetHandler::IsInternetConnection()) {
    // A connection that is open or on its way is left alone. This matters after a return from the
    // background, where the flag can still be set although the new socket is already up.
    if (gamenet::oneOf(socketState, {SocketState::None, SocketState::Error, SocketState::Disconnect})) {
      // Set before connecting so that another pass does not match the states above and open a
      // second connection.
      socketState = SocketState::Connecting;
      Connect();
    }
    return;
  }
  if (connectedState(socketState)) ForcefullyCloseSocket();
  // Makes the next tick come back here, so the network is tested again until it returns.
  if (auto* state = gs()) state->isSocketClosed = true;
  if (auto* internet = Poker_InternetHandler::instance()) {
    internet->Show_Nointernetpopup(Poker_InternetHandler::kNoInternetWatchdog);
  }
}

void Poker_SocketConnection::Connect() {
  if (auto* u = ui()) u->ShowPreloader(true, "Connect", "");
  SocketConnectionStart(S3URL);
}

// Drops the connection from this side and sets the state by hand. isSocketClosed makes the
// watchdog reconnect, and isDisconnected makes SocketConnected do its work for a return after a
// drop. Without a socket nothing changes, the flags included.
void Poker_SocketConnection::ForcefullyCloseSocket() {
  if (!socket) return;
  core::logInfo(std::string(kPrefix) + "ForcefullyCloseSocket");
  socket->disconnect();
  socketState = SocketState::Disconnect;
  if (auto* state = gs()) {
    state->isDisconnected = true;
    state->isSocketClosed = true;
  }
}

void Poker_SocketConnection::SocketDisconnect() {
  socketState = SocketState::Disconnect;
  if (auto* state = gs()) {
    state->isDisconnected = true;
    state->isSocketClosed = true;
  }
  // Ends the client's own reconnection; the watchdog opens the next connection.
  if (socket) socket->close();
}

void Poker_SocketConnection::SocketError(const tolvi::socketio::ConnectError& error) {
  core::logError(std::string(kPrefix) + "SocketError || " + errorText(error));
  // With no connection no acknowledgement can come, so the check would only use up a retry.
  cancel(kSignUpGuard);
  socketState = SocketState::Error;
  if (auto* state = gs()) state->isSocketClosed = true;
}

// The answer to our own ping: besides proving the connection alive, it lets the signal manager
// grade the latency.
void Poker_SocketConnection::HeartBeatAcknowledgement(const std::string& /*ackData*/) {
  isPongReceived = true;
  socketState = SocketState::Running;
  heartbeat.replyReceived();
  if (auto* signal = Poker_SignalManager::instance()) signal->OnReceiveHB();
}

void Poker_SocketConnection::SocketHeartBeat() {
  isPongReceived = true;
  socketState = SocketState::Running;
  heartbeat.replyReceived();
}

void Poker_SocketConnection::HeartbeatLost() {
  auto* internet = Poker_InternetHandler::instance();
  if (Poker_InternetHandler::IsInternetConnection()) {
    if (internet != nullptr) {
      // Tells SocketConnected that this popup is open, so it can make the button usable after
      // reconnecting.
      internet->isInternetDisconnected = true;
      internet->Show_Nointernetpopup(Poker_InternetHandler::kUnstable);
    }
  } else if (internet != nullptr) {
    internet->Show_Nointernetpopup(Poker_InternetHandler::kNoInternet);
  }
  // Comes last in both cases and sets isSocketClosed, from which the watchdog starts the next
  // connection.
  ForcefullyCloseSocket();
}

void Poker_SocketConnection::onPause(bool paused) { OnApplicationPause(paused); }

// Going to the background closes the connection on purpose and marks the drop; coming back stops
// the foreground service and, if a drop is marked, connects anew.
void Poker_SocketConnection::OnApplicationPause(bool paused) {
  auto* state = gs();
  if (paused) {
    core::logInfo(std::string(kPrefix) + "the app went to the background");
    if (auto* device = tolvi::device::Device::current()) {
      device->collectGarbage();
      device->releaseUnusedAssets();
    }
    ForcefullyCloseSocket();
    if (state != nullptr) {
      state->isMinimize = true;
      state->fromBack = true;
    }
    cancel(kSignUpGuard);
    // ForcefullyCloseSocket returns early when there is no socket yet, so the drop is marked here
    // too; the way back depends on it.
    if (state != nullptr) state->isDisconnected = true;
    table->SetAIFPanel(false);
    // The service is optional for the pause: a null, a refused start or an exception is logged,
    // and the rest of the pause goes on.
    try {
      foregroundService = tolvi::device::ForegroundService::create(kPlayerActivity);
      if (!foregroundService || !foregroundService->startForeground()) {
        core::logError("Error in Start Foreground Service");
      }
    } catch (const std::exception& e) {
      core::logError(std::string("Error in Start Foreground Service || ") + e.what());
    }
    if (auto* gm = Poker_GameManager::instance()) gm->SwitchButtonOnOff(false, "OnApplicationPause");
    return;
  }
  core::logInfo(std::string(kPrefix) + "the app came back || " + std::string(gamenet::stateName(socketState)));
  if (foregroundService) {
    foregroundService->stopForeground();
    foregroundService->stopSelf();
  }
  if (connectedState(socketState)) {
    if (auto* u = ui()) u->ShowPreloader(false, "OnApplicationPause", "");
  }
  // Without a marked drop there is nothing to restore, so the existing connection stays.
  if (state == nullptr || !state->isDisconnected) return;
  if (Poker_InternetHandler::IsInternetConnection()) {
    if (auto* internet = Poker_InternetHandler::instance()) internet->Close_Nointernetpopup();
    if (auto* u = ui()) u->ShowPreloader(true, "OnApplicationPause", "");
    table->ClearSidePots();
  } else if (auto* u = ui()) {
    u->ShowPreloader(false, "OnApplicationPause", "");
  }
  // Connects at once instead of waiting for a tick, and stops the watchdog so that it does not
  // start a connection of its own; SocketConnected starts it again.
  watchdog.stop();
  Connect();
}

}  // namespace Merge_Poker
