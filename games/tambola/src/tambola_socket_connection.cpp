/*
 * Keeps the game's socket link alive through one shared value, `socketState`. The link's callbacks
 * write it on connect, error and disconnect, and the watchdog's tick reads it to decide whether to
 * open again. Start-up and the return from the background both enter through SocketInitiate, which
 * picks an address and starts the watchdog but opens nothing itself; the tick does that through
 * reconnect. Outgoing requests pass through SendDataToSocket, and incoming events go straight to
 * the receiver.
 */
#include "tambola_socket_connection.h"

#include "tambola_custom_events.h"
#include "tambola_game_manager.h"
#include "tambola_heart_beat.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_socket_event_manager.h"
#include "tambola_socket_event_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/server_url.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Tambola {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kTag = "Socket_Connection || ";

gamenet::ConnectionSettings connectionSettings() {
  gamenet::ConnectionSettings s;
  s.transport = tolvi::socketio::Transport::WebSocket;
  s.reconnection = true;
  s.connectTimeoutMs = Socket_Connection::kConnectTimeoutMs;
  s.path = gamenet::PathRule::UnlessPresent;
  s.keepPlainSends = false;
  return s;
}

// Points into the bridge's own configuration and is null without a bridge. Callers fetch it again
// at each use, so a later change to the configuration is picked up.
const TolviSDK::SDKConfigData* configuration() {
  auto* bridge = TolviSDK::TolviGameManager::instance();
  return bridge != nullptr ? &bridge->sdkConfig.data : nullptr;
}

std::string_view stateName(SocketConnectionState state) { return tolvi::json::enumName(state); }

// A port text the address can carry: blank (no port) or a whole number from 0 to 65535.
bool usablePort(std::string_view text) {
  // Blank text is accepted before parsing because it holds no number and would otherwise be
  // refused. "65535" passes, while "65536" and "-1" fail the range check below.
  if (text.find_first_not_of(" \t") == std::string_view::npos) return true;
  const auto port = core::parseInt(text);
  return port && *port >= 0 && *port <= 65535;
}

}  // namespace

Socket_Connection::Socket_Connection() : link(connectionSettings(), gamenet::Framing::perName(allEventNames())) {
  tolvi::gamenet::ReconnectWatchdogSettings& w = watchdog.settings;
  w.clock = core::ClockKind::Game;
  w.firstDelay = 0;
  w.period = kWatchdogPeriod;
  w.network = tolvi::gamenet::ReconnectWatchdogSettings::Network::EveryTick;
  w.stopInBackground = true;
  // The watchdog must not restart by itself, because onReturn calls SocketInitiate, which chooses
  // the address again before starting it.
  w.restartOnReturn = false;
  watchdog.networkAvailable = [this] { return networkAvailable(); };
  watchdog.onNetwork = [] {
    if (auto* popups = PopUpHendler::instance()) popups->HideNoInternetPopup();
  };
  // CONNECTING is left out on purpose of this test: an attempt in progress must not be replaced by
  // the next tick. It becomes eligible again once an error or a disconnect changes the state.
  watchdog.needsReconnect = [this] {
    return socketState == SocketConnectionState::NONE || socketState == SocketConnectionState::DISCONNECT ||
           socketState == SocketConnectionState::ERROR;
  };
  watchdog.reconnect = [this] { reconnect(); };
  watchdog.onNoNetwork = [this] {
    core::logWarning(std::string(kTag) + "Internetavailability || no network");
    if (auto* popups = PopUpHendler::instance()) popups->ShowNoInternetPopup();
    // A tick can find no network before any connection was opened, so the manager is tested first.
    if (link.manager()) link.disconnect();
  };
  watchdog.keepOpenInBackground = [] { return GameManager::state() == GameState::FTUE; };
  watchdog.closeForBackground = [this] {
    core::logInfo(std::string(kTag) + "the app went to the background: the connection closes");
    ForcefullyCloseSocket();
  };
  watchdog.onReturn = [this] {
    // Matches keepOpenInBackground: a connection that was left open must not be started over on
    // return.
    if (GameManager::state() == GameState::FTUE) return;
    core::logInfo(std::string(kTag) + "the app is back: the connection starts over");
    SocketInitiate();
  };

  // Developer mode sends no auth at all. Host mode without a configuration still sends the token
  // field, with an empty string.
  link.auth = [this]() -> std::optional<nlohmann::json> {
    if (!isGameRunOnSDK) return std::nullopt;
    const TolviSDK::SDKConfigData* config = configuration();
    return nlohmann::json{{"token", config != nullptr ? config->accessToken.str() : std::string()}};
  };
  link.on_connect = [this] { SocketConnected(); };
  link.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { SocketError(error.message); };
  link.on_disconnect = [this](const std::string& reason) { SocketDisconnected(reason); };
  link.on_message = [](const tolvi::socketio::Event& event) {
    if (auto* receiver = SocketEventReceiver::instance()) receiver->ReceiveEvent(event);
  };
}

void Socket_Connection::onWake() {
  const auto index = static_cast<std::size_t>(serverType);
  // A list too short for the server type leaves `socketURL` as it was set. SocketInitiate later
  // replaces this value with the address it chooses.
  if (index < allsocketURL.size()) socketURL = allsocketURL[index];
}

void Socket_Connection::onStart() {
  GameManager::table().PlayClip(TambolaClip::Welcome);
  SocketInitiate();
}

void Socket_Connection::onPause(bool paused) { watchdog.applicationPaused(paused); }

bool Socket_Connection::networkAvailable() const {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as present, so a platform that offers none can
  // still connect.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

std::optional<std::string> Socket_Connection::chooseUrl() {
  std::string url;
  if (isGameRunOnSDK) {
    const TolviSDK::SDKConfigData* config = configuration();
    const std::string host = config != nullptr ? config->socketDetails.hostURL.str() : std::string();
    const std::string port = config != nullptr ? config->socketDetails.portNumber.str() : std::string();
    if (host.empty() || !usablePort(port)) {
      core::logError(std::string(kTag) + "SocketInitiate || the configuration's server address cannot be used (host " +
                     (host.empty() ? "empty" : "\"" + host + "\"") + ", port \"" + port + "\")");
      return std::nullopt;
    }
    url = gamenet::hostWithPort(host, port);
  } else {
    const auto index = static_cast<std::size_t>(serverType);
    // The enum value is the list index, so Live (3) needs at least four entries: with three, 3 >=
    // 3 holds and no address is returned. An empty entry is handled like a missing one.
    if (index >= allsocketURL.size() || allsocketURL[index].empty()) {
      core::logError(std::string(kTag) + "SocketInitiate || allsocketURL has no address for server type " +
                     std::string(tolvi::json::enumName(serverType)));
      return std::nullopt;
    }
    url = allsocketURL[index];
  }
  return url;
}

void Socket_Connection::SocketInitiate() {
  auto url = chooseUrl();
  if (!url) {
    addressRefused = true;
    // Stops a watchdog that may still be running from an earlier start; its next tick could
    // otherwise reopen the old address.
    watchdog.stop();
    if (auto* popups = PopUpHendler::instance()) popups->ShowAddressErrorPopup();
    return;
  }
  // Stored before the watchdog starts, because the tick's reconnect reads `socketURL`.
  socketURL = std::move(*url);
  watchdog.start();
}

void Socket_Connection::reconnect() {
  if (auto* popups = PopUpHendler::instance()) popups->ShowLoadingScreen(kLoading);
  // The result is written back, so later rounds start from an address that already has the path.
  // The UnlessPresent rule keeps it from being added twice.
  socketURL = gamenet::withPath(socketURL, gamenet::PathRule::UnlessPresent);
  SocketConnectionStart(socketURL);
}

void Socket_Connection::SocketConnectionStart(const std::string& url) {
  core::logInfo(std::string(kTag) + "SocketConnectionStart || " + url);
  // The previous manager is disconnected and closed inside: its disconnect runs first.
  link.open(url);
  // Must follow the open call. Closing the old manager can report a disconnect, which sets
  // DISCONNECT; had CONNECTING been set earlier, it would be overwritten and the next tick would
  // open yet another connection.
  setState(SocketConnectionState::CONNECTING);
}

void Socket_Connection::setState(SocketConnectionState state) {
  // Repeated reports of the same state end here, so the log shows changes only.
  if (state == socketState) return;
  socketState = state;
  core::logInfo(std::string(kTag) + "socketState " + std::string(stateName(state)));
}

void Socket_Connection::SocketConnected() {
  ++connectCount;
  // From here on the watchdog's tick sees a state that needs no reconnect.
  setState(SocketConnectionState::CONNECTED);
  core::logInfo(std::string(kTag) + "SocketConnected");
  if (auto* popups = PopUpHendler::instance()) popups->HideLoadingScreen();
  if (auto* heart = HeartBeat::instance()) heart->CheckInternetWithPINGPONG();
  SendSignUp();
}

void Socket_Connection::SendSignUp() {
  // The sign-up text is built anew for each send, so a repeated sign-up carries the current
  // configuration.
  SendDataToSocket(eventName(CustomEvents::SIGN_UP), SocketEventManager::SendSignUpRequestData(isGameRunOnSDK));
}

void Socket_Connection::SocketError(const std::string& message) {
  core::logError(std::string(kTag) + "SocketError || " + message);
  // ERROR makes the next watchdog tick open a new connection; nothing is retried from here.
  setState(SocketConnectionState::ERROR);
}

void Socket_Connection::SocketDisconnected(const std::string& reason) {
  core::logWarning(std::string(kTag) + "SocketDisconnected || " + reason);
  setState(SocketConnectionState::DISCONNECT);
  if (auto* heart = HeartBeat::instance()) heart->needToCheckInternet = false;
}

void Socket_Connection::ForcefullyCloseSocket() {
  core::logInfo(std::string(kTag) + "ForcefullyCloseSocket");
  // Set before the disconnect so that the state is right even when there is no manager. A
  // disconnect report that follows finds the same state and changes nothing.
  setState(SocketConnectionState::DISCONNECT);
  if (link.manager()) link.disconnect();
}

bool Socket_Connection::SendDataToSocket(std::string_view name, std::string_view data) {
  const bool heartbeat = name == eventName(CustomEvents::HB);
  if (!heartbeat) core::logInfo(std::string(kTag) + "SendDataToSocket || " + std::string(name) + " || " + std::string(data));
  // The link itself is asked, not `socketState`. Nothing is queued, so a caller that needs the
  // request delivered has to send it again. A lost heartbeat is not logged and shows only in the
  // return value.
  if (!link.connected()) {
    if (!heartbeat) core::logWarning(std::string(kTag) + "SendDataToSocket || " + std::string(name) + " is lost: the socket is down");
    return false;
  }
  return link.send(name, data);
}

}  // namespace Tambola
