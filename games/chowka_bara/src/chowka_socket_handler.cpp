/*
 * Connects the game to its server, keeps that connection alive and passes text both ways. The
 * constructor only wires callbacks; the first attempt comes when the watchdog starts, and each
 * tick then reads the connection state to decide whether to connect. Connection events change that
 * state, which in turn starts or stops the heartbeat. A lost heartbeat ends in the Disconnect
 * state, so the next watchdog tick reconnects. Incoming events are unwrapped to text for the
 * receiver, and requests leave through one sending method.
 */
#include "chowka_socket_handler.h"

#include <optional>

#include "chowka_connection_recipe.h"
#include "chowka_host_config.h"
#include "chowka_socket_event_manager.h"
#include "chowka_socket_event_receiver.h"
#include "chowka_socket_events.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/server_url.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;
namespace socketio = tolvi::socketio;

namespace {

constexpr const char* kPrefix = "SocketHandler || ";

// A plain substring search, so the words anywhere in a received text, even inside a field, keep
// the whole text out of the log.
bool holdsHeartBeat(std::string_view text) { return text.find("HEART_BEAT") != std::string_view::npos; }

std::string clockNow() { return core::formatTime24Millis(core::localNow()); }

}  // namespace

// Members initialise in declaration order, and link_ is declared before req. The framing therefore
// reads requestEvent before it is moved away; declaring req ahead of link_ would hand the framing
// a moved-from string.
SocketHandler::SocketHandler(std::string requestEvent)
    : link_(chowkaConnectionSettings(), chowkaFraming(requestEvent), chowkaRequestRules()),
      heartbeat_(core::Engine::current()),
      req(std::move(requestEvent)),
      envelope_(chowkaEnvelope()) {
  link_.auth = [] { return std::optional<nlohmann::json>(nlohmann::json{{"token", hostConfig().accessToken.str()}}); };
  link_.on_connect = [this] { SocketConnected(); };
  link_.on_disconnect = [this](const std::string&) { SocketDisConnected(); };
  link_.on_message = [this](const socketio::Event& event) {
    // Unwrapping has three outcomes: a text to deliver, a problem to log, or neither, in which
    // case the event is dropped silently.
    const gamenet::Envelope::Unwrapped message = envelope_.unwrap(event);
    if (message.ok()) {
      SocketReciever(message.text);
    } else if (!message.problem.empty()) {
      core::logWarning(std::string(kPrefix) + "SocketReciever || the argument is no message: " + message.problem);
    }
  };
  link_.on_connect_error = [this](const socketio::ConnectError& error) { SocketError(error.message); };
  RegisterCustomEvents();

  gamenet::MissCounterSettings& beat = heartbeat_.settings;
  beat.clock = core::ClockKind::Game;
  beat.firstDelay = 0;
  beat.interval = 3;
  beat.checkAfter = 1;
  // With a silent server and a count of 0, the pings at 0, 3 and 6 s are judged at 1, 4 and 7 s,
  // so the connection counts as lost after about 7 s.
  beat.missesToLose = 3;
  // The count must survive a restart because SocketConnected starts the heartbeat before it tests
  // missCount; a cleared count would hide that the last connection was lost.
  beat.keepMissesOnRestart = true;
  heartbeat_.sendPing = [this] { HeartBeating(); };
  heartbeat_.onLost = [this](int) {
    table->ResetAllGame(false);
    ForcefullySocketDisconnect();
    NoInternetPanelOnOff(true);
  };
  heartbeat_.onChecked = [this](int misses) { HeartBeatCount(misses); };

  gamenet::ReconnectWatchdogSettings& watch = watchdog.settings;
  watch.clock = core::ClockKind::Game;
  watch.firstDelay = 0;
  watch.period = 2;
  watch.network = gamenet::ReconnectWatchdogSettings::Network::EveryTick;
  watch.errorsToGiveUp = kErrorsBeforePopup;
  watch.giveUpOnLaterErrors = false;
  // Ticks go on after the error popup, so reconnecting continues behind it.
  watch.stopAtGiveUp = false;
  watchdog.networkAvailable = [this] { return IsInternetConnectionAvailable(); };
  watchdog.needsReconnect = [this] {
    // Connecting and Open are left out on purpose: SocketConnecting closes the previous manager,
    // so a tick in either state would cut off a pending or working connection.
    return gamenet::oneOf(refSocketState_, {SocketState::None, SocketState::Error, SocketState::Disconnect});
  };
  watchdog.reconnect = [this] {
    // Set before the attempt so that a state set by an event during opening is not overwritten.
    setSocketState(SocketState::Connecting);
    SocketConnecting();
  };
  watchdog.onNoNetwork = [this] {
    table->ResetAllGame(false);
    NoInternetPanelOnOff(true);
    if (refSocketState_ != SocketState::None) ForcefullySocketDisconnect();
  };
  watchdog.onGiveUp = [this](int) { table->ErrorMsgAlertPopupOpen(AlertMessageType::Error); };
}

void SocketHandler::onWake() {}

void SocketHandler::onStart() {
  if (!hostConfig().lobbyData.IsFTUE) {
    InternetCheckInitiate();
    return;
  }
  // The tutorial first: nothing connects until its completion popup's button.
  table->ShowTutorialPanel();
}

void SocketHandler::onDestroy() {
  heartbeat_.stop();
  watchdog.stop();
  link_.close();
}

void SocketHandler::onPause(bool paused) { ApplicationPaused(paused); }

void SocketHandler::setSocketState(SocketState state) {
  refSocketState_ = state;
  if (state == SocketState::Error || state == SocketState::Disconnect) HeartBeatStop();
  if (state == SocketState::Open) HeartBeatInitiate();
}

void SocketHandler::InternetCheckInitiate() { watchdog.start(); }

// Runs one watchdog decision by hand through the same callbacks, without touching its timer or
// error count.
void SocketHandler::InternetChecking() {
  if (!IsInternetConnectionAvailable()) {
    watchdog.onNoNetwork();
  } else if (watchdog.needsReconnect()) {
    watchdog.reconnect();
  }
}

bool SocketHandler::IsInternetConnectionAvailable() const {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as available, so connecting is still tried.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

std::string SocketHandler::address() const {
  if (isGameRunOnSDK) {
    const auto& socket = hostConfig().socketDetails;
    return gamenet::hostWithPort(socket.hostURL.str(), socket.portNumber.str());
  }
  const auto index = static_cast<std::size_t>(serverType);
  // With one entry in serverUrl, position 1 fails this test and gives an empty address. A negative
  // value becomes huge in the cast and fails too.
  if (index >= serverUrl.size()) {
    core::logError(std::string(kPrefix) + "SocketConnecting || no server address at position " + std::to_string(index));
    return {};
  }
  return serverUrl[index];
}

tolvi::socketio::Options SocketHandler::OverridedSocketOptions() {
  return link_.settings().options([] {
    return std::optional<nlohmann::json>(nlohmann::json{{"token", hostConfig().accessToken.str()}});
  });
}

void SocketHandler::SocketConnecting() {
  std::string url = address();
  // Keeps the address as it was before the path is added; SocketConnected logs this form.
  socketURL = url;
  table->SetReconnectingPanel(true);
  url = gamenet::withPath(std::move(url), gamenet::PathRule::UnlessPresent);
  core::logInfo(std::string(kPrefix) + "SocketConnecting || " + url);
  // The previous manager goes first, without a word: none of its events reach the new connection.
  link_.close();
  link_.open(std::move(url));
}

void SocketHandler::RegisterCustomEvents() {
  for (const SocketEventName& entry : kSocketEventNames) {
    link_.listen(std::string(entry.name), [](const socketio::Event&) {});
  }
}

void SocketHandler::SocketConnected() {
  if (refSocketState_ == SocketState::Open) return;
  core::logInfo(std::string(kPrefix) + "SocketConnected || " + socketURL);
  setSocketState(SocketState::Open);
  NoInternetPanelOnOff(false);
  table->SetReconnectingPanel(false);
  // The previous connection ended on missed heartbeats: the table goes once more, and the count
  // starts afresh so that one missed first heartbeat does not drop this connection.
  if (missCount > 2) table->ResetAllGame(false);
  // missCount is a reference into heartbeat_, so this resets the running counter itself.
  missCount = 0;
  if (socketEventManager != nullptr) DataSendToSocket("SIGNUP", socketEventManager->SignUpRequest());
  watchdog.connected();
}

void SocketHandler::SocketDisConnected() {
  ForcefullySocketDisconnect();
  // Still needed after the forced disconnect, which returns early without a manager and then
  // leaves the state unchanged.
  setSocketState(SocketState::Disconnect);
}

void SocketHandler::SocketError(const std::string& error) {
  core::logError("Socket Error :" + error);
  setSocketState(SocketState::Error);
  ErrorCounting();
}

// Each error lowers socketErrorCount by one, from 3 to 2, 1 and 0.
void SocketHandler::ErrorCounting() { watchdog.countError(); }

void SocketHandler::ForcefullySocketDisconnect() {
  // Before the first attempt there is no manager, so the state stays None.
  if (!socketManager) return;
  link_.disconnect();
  HeartBeatStop();
  refSocketState_ = SocketState::Disconnect;
}

void SocketHandler::DataSendToSocket(std::string_view eventName, std::string_view data) {
  if (!holdsHeartBeat(eventName)) {
    core::logInfo(std::string(kPrefix) + "DataSendToSocket || " + clockNow() + " || " + std::string(eventName));
    core::logInfo(std::string(kPrefix) + "DataSendToSocket || " + std::string(data));
  }
  link_.send(eventName, data);
}

void SocketHandler::SocketReciever(std::string_view text) {
  if (!holdsHeartBeat(text)) {
    auto* engine = core::Engine::currentOrNull();
    core::logInfo(std::string(kPrefix) + "SocketReciever || " + std::string(text) + " || " +
                  core::formatDateTime(core::localNow()) + " || " + core::formatGeneral(engine ? engine->gameTime() : 0.0));
  }
  if (socketEventReceiver != nullptr) socketEventReceiver->SocketResponseHandling(text);
}

void SocketHandler::HeartBeatInitiate() { heartbeat_.start(); }

void SocketHandler::HeartBeatStop() { heartbeat_.stop(); }

void SocketHandler::HeartBeating() {
  // Cleared before sending, so an answer to this ping cannot be erased by a late reset.
  isHeartBeatReceived = false;
  if (socketEventManager != nullptr) DataSendToSocket("HEART_BEAT", socketEventManager->HeartbeatSendToSocket());
}

void SocketHandler::HeartBeatCount(int misses) { table->SetNetworkIconSprite(misses); }

void SocketHandler::NoInternetPanelOnOff(bool show) {
  // The icon setter takes a miss count, as in HeartBeatCount: 3 shows the same picture as a lost
  // heartbeat, 0 a good one.
  table->SetNetworkIconSprite(show ? 3 : 0);
  table->NoInternetPanelMakeOnOff(show);
}

void SocketHandler::ApplicationPaused(bool paused) {
  if (table->KeepsConnectionInBackground()) return;
  if (paused) {
    core::logInfo(std::string(kPrefix) + "ApplicationPaused || to the background");
    ForcefullySocketDisconnect();
    table->ResetAllGame(false);
    return;
  }
  core::logInfo(std::string(kPrefix) + "ApplicationPaused || back, state " + std::string(tolvi::json::enumName(refSocketState_)));
  // Tested before the panel and the watchdog, so a blocked return starts neither.
  if (table->ReturnReconnectBlocked()) return;
  table->SetReconnectingPanel(true);
  // The pause left the state at Disconnect, or None if nothing was ever opened; the watchdog's
  // immediate first tick connects from both.
  InternetCheckInitiate();
}

}  // namespace Quelvar::Chowka_Bara
