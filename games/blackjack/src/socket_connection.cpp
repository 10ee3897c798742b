/*
 * Keeps the game's socket open by polling and turns its callbacks into one state, socketState,
 * which the poll reads to decide whether to connect again. SocketInitiate works out the address
 * and starts the poll; a tick that finds a network and an idle state leads through
 * Internetavailability and SocketConnectionStart to a new link. A connect sends the sign-up, and
 * its answer arrives through SignupReceived. Outgoing requests come in through the
 * SendDataToServer hub, while incoming events are unwrapped and passed to SocketEventReceiver. The
 * static sign-up and tutorial flags gate signing up and connecting.
 */
#include "socket_connection.h"

#include <optional>

#include "connection_recipe.h"
#include "custom_events.h"
#include "ftu_manager.h"
#include "game_master.h"
#include "heart_beat.h"
#include "host_config.h"
#include "message_records.h"
#include "socket_event_manager.h"
#include "socket_event_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/server_url.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;

namespace {

// Without a device object the network counts as present, so the poll goes on to try a connection
// and doesn't show the no-internet panel.
bool networkAvailable() {
  auto* device = tolvi::device::Device::current();
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

UIMaster* ui() { return UIMaster::instance(); }

}  // namespace

// The callbacks and poll hooks are installed once and capture this, so they serve every later
// connection. They must not run after the component is gone, which is why onDestroy stops the poll
// and closes the link.
SocketConnection::SocketConnection()
    : link_(blackjackConnectionSettings(), blackjackFraming(), blackjackRequestRules()), envelope_(blackjackEnvelope()) {
  link_.auth = [] { return std::optional<nlohmann::json>(nlohmann::json{{"token", hostConfig().accessToken.str()}}); };
  link_.on_connect = [this] { SocketConnected(); };
  link_.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { SocketError(error.message); };
  link_.on_disconnect = [this](const std::string&) { SocketDisconnected(); };
  link_.on_message = [this](const tolvi::socketio::Event& event) { OnProtocolEvent(event); };

  tolvi::gamenet::ReconnectWatchdogSettings& s = poll.settings;
  s.clock = core::ClockKind::Game;
  s.firstDelay = 0;
  s.period = kPollPeriod;
  s.network = tolvi::gamenet::ReconnectWatchdogSettings::Network::EveryTick;
  s.stopInBackground = true;
  poll.networkAvailable = networkAvailable;
  poll.onNetwork = [this] { OnNetwork(); };
  poll.onNoNetwork = [this] { OnNoNetwork(); };
  poll.needsReconnect = [this] {
    using S = SocketConnectionState;
    // CONNECTING is left out on purpose: an attempt begun at 0 s is still left alone by the tick
    // at 2 s if the handshake is slow. Once it fails, the state becomes ERROR or DISCONNECT and
    // the next tick opens a new one.
    return tolvi::gamenet::oneOf(socketState, {S::NONE, S::DISCONNECT, S::ERROR}) && !isFTUShowed;
  };
  poll.reconnect = [this] { Internetavailability(); };
  poll.closeForBackground = [this] { ForcefullyCloseSocket(); };
  // The return goes through SocketInitiate, so the address is worked out afresh and the poll
  // starts again with an immediate first tick.
  poll.onReturn = [this] { SocketInitiate(); };
}

// The flag is static and outlives the component. Left true, it would make SocketConnected return
// before it signs up.
void SocketConnection::onWake() {
  // A new scene starts without the sign-up of an earlier one.
  isSignupRecevied = false;
}

void SocketConnection::onEnable() {
  // The component is the key of its subscription, so onDisable can remove exactly this one. While
  // disabled, it gets no requests from the hub.
  SendDataToServer.join(this, [this](const std::string& name, const std::string& data) { SendDataToSocket(name, data); });
}

void SocketConnection::onDisable() { SendDataToServer.leave(this); }

void SocketConnection::onDestroy() {
  // The poll goes first, so that no tick can open a new link after the close.
  poll.stop();
  link_.close();
}

// The tutorial flag has to be settled before SocketInitiate, because the poll's first tick reads
// it. With a tutorial running the poll still starts and watches the network, but opens nothing
// until the flag is cleared.
void SocketConnection::onStart() {
  const bool tutorial = hostConfig().lobbyData.IsFTUE;
  isFTUShowed = tutorial;
  if (tutorial && isGameRunOnSDK) {
    GameMaster::ResetGame();
    if (auto* u = ui()) u->AllBtnActive(false);
    if (auto* ftu = FTUManager::instance()) {
      ftu->StartFTU();
    } else {
      core::logError("SocketConnection || Start || no tutorial in the scene");
      // With no tutorial there is nothing to wait for; clearing the flag lets the first tick
      // connect.
      isFTUShowed = false;
    }
  } else if (tutorial) {
    // No tutorial runs in developer mode; a flag left set would keep the poll from connecting.
    core::logInfo("SocketConnection || Start || developer mode: no tutorial");
    isFTUShowed = false;
  }
  SocketInitiate();
}

void SocketConnection::onPause(bool paused) {
  if (paused) {
    core::logInfo("SocketConnection || OnApplicationPause || the app goes to the background");
  } else {
    core::logInfo("SocketConnection || OnApplicationPause || the app is back");
  }
  poll.applicationPaused(paused);
}

// An empty result means the player has already been shown the error, so the caller just returns.
std::optional<std::string> SocketConnection::ServerUrl() {
  if (!isGameRunOnSDK) {
    // The cast makes a negative value huge, so the one range check covers both ends. With two URLs
    // in the list, Stagging (2) is refused.
    const auto index = static_cast<std::size_t>(serverType);
    if (index >= allsocketURL.size()) {
      ShowAddressError("no server URL for server type " + std::to_string(index) + " (" +
                       std::to_string(allsocketURL.size()) + " set)");
      return std::nullopt;
    }
    return allsocketURL[index];
  }
  const TolviSDK::SocketDetails& socket = hostConfig().socketDetails;
  // Parsed as a check and the number thrown away; the text itself goes on to hostWithPort.
  if (!core::parseInt(socket.portNumber.str())) {
    ShowAddressError("the port \"" + socket.portNumber.str() + "\" is no decimal number");
    return std::nullopt;
  }
  return tolvi::gamenet::hostWithPort(socket.hostURL.str(), socket.portNumber.str());
}

void SocketConnection::ShowAddressError(const std::string& problem) {
  core::logError("SocketConnection || SocketInitiate || no server address: " + problem);
  if (auto* u = ui()) u->ErrorPopupActive("The game server's address is not valid.", true);
}

void SocketConnection::SocketInitiate() {
  // Stopped before the address is worked out, so a bad address leaves no poll running on the
  // previous URL.
  poll.stop();
  const std::optional<std::string> url = ServerUrl();
  if (!url) return;
  socketURL = *url;
  poll.start();
}

void SocketConnection::OnNetwork() {
  if (auto* u = ui()) u->OnePanelFalse(GameScreens::Internet);
}

void SocketConnection::Internetavailability() {
  core::logInfo(" <color=white> ===> INTERNET IS ON <=== </color>");
  if (auto* u = ui()) u->OnePanelOn(GameScreens::Loading);
  // The path is added to the member, so the next attempt finds it there and doesn't add it again.
  // SocketInitiate overwrites the member with the bare address, after which it is added once more.
  if (socketURL.find("socket.io") == std::string::npos) {
    socketURL = tolvi::gamenet::withPath(socketURL, tolvi::gamenet::PathRule::UnlessPresent);
    core::logInfo("<color=Yellow>Socket Connection URL -> </color>" + socketURL);
  }
  SocketConnectionStart(socketURL);
}

// Runs on every tick without a network, so each step has to bear repeating. The DISCONNECT state
// left by the close lets the poll reconnect as soon as the network is back.
void SocketConnection::OnNoNetwork() {
  core::logInfo("==== No Internet Connection ====");
  if (auto* u = ui()) u->OnePanelOn(GameScreens::Internet);
  if (auto* monitor = HeartBeat::instance()) monitor->ShowNoInternet();
  CloseSocket();
}

void SocketConnection::SocketConnectionStart(const std::string& URL) {
  CloseSocket();
  core::logInfo("<color=black>URL=============>" + URL + "</color>");
  // Set after CloseSocket, which may set DISCONNECT. In the other order that state would remain,
  // and the next tick would tear down the attempt just begun.
  socketState = SocketConnectionState::CONNECTING;
  // The previous manager is closed and dropped here: none of its callbacks runs afterwards.
  link_.open(URL);
}

void SocketConnection::CloseSocket() {
  if (!socketManager) return;
  // Read before the disconnect, which changes the answer. A connected socket reports its own close
  // through on_disconnect, so the handling must not be run here a second time.
  const bool wasConnected = link_.connected();
  link_.disconnect();
  // A socket that never connected reports no close; its disconnect handling runs all the same.
  if (!wasConnected && socketState != SocketConnectionState::DISCONNECT) SocketDisconnected();
}

void SocketConnection::ForcefullyCloseSocket() {
  // Set even when no manager exists, so the poll sees a state it may reconnect from. As the state
  // is already DISCONNECT, the test below can't use it to skip the handling, unlike the one in
  // CloseSocket.
  socketState = SocketConnectionState::DISCONNECT;
  if (!socketManager) return;
  const bool wasConnected = link_.connected();
  link_.disconnect();
  if (!wasConnected) SocketDisconnected();
}

void SocketConnection::OnProtocolEvent(const tolvi::socketio::Event& event) {
  const tolvi::gamenet::Envelope::Unwrapped message = envelope_.unwrap(event);
  if (!message.ok()) {
    // A message that fails without a problem text is dropped silently; one with a text leaves a
    // warning.
    if (!message.problem.empty()) {
      core::logWarning("SocketConnection || " + event.name() + " || the argument is no message: " + message.problem);
    }
    return;
  }
  SocketEventReceiver::SocketResponse(message.text);
}

// The order matters: the table is reset before the sign-up goes out, so its answer meets a cleared
// table. The request takes the hub to SendDataToSocket like any other, and building it also fills
// the player-count labels.
void SocketConnection::SocketConnected() {
  core::logInfo("<color=cyan> SocketConnection || SocketConnected || Socket is Connected </color>");
  if (isSignupRecevied) return;
  socketState = SocketConnectionState::CONNECTED;
  GameMaster::ResetGame();
  if (auto* u = ui()) u->OnePanelFalse(GameScreens::Loading);
  if (auto* monitor = HeartBeat::instance()) monitor->CheckInternetWithPINGPONG();
  SendDataToServer(std::string(eventName(CustomEvents::SIGNUP)), SocketEventManager::SendSignUpRequestData());
}

// Changes the state and nothing on screen, so the Loading panel stays up while the next tick tries
// again.
void SocketConnection::SocketError(const std::string& error) {
  socketState = SocketConnectionState::ERROR;
  core::logError("<color=red> SocketConnection || SocketError || " + error + "</color>");
}

void SocketConnection::SocketDisconnected() {
  socketState = SocketConnectionState::DISCONNECT;
  if (auto* monitor = HeartBeat::instance()) monitor->needToCheckInternet = false;
  isSignupRecevied = false;
  core::logInfo("<color=cyan> SocketConnection || SocketDisconnected  </color>");
}

// The id stored here is the userId that later requests carry. Clearing the tutorial flag lets the
// poll reopen the connection if it drops from now on.
void SocketConnection::SignupReceived(const SignupResponseData& data) {
  isSignupRecevied = true;
  isFTUShowed = false;
  GameMaster::myUserId = data.userId.str();
  if (auto* table = GameMaster::instance()) table->ShowWallet(data.balance);
}

void SocketConnection::SendDataToSocket(const std::string& name, const std::string& data) {
  // The sign-up text holds the access token, so its data stays out of the log. Logging comes
  // before the manager check, so a request dropped for want of a connection still shows up there.
  if (name == eventName(CustomEvents::SIGNUP)) {
    core::logInfo("<color=red> SocketConnection || SendDataToSocket || " + name + "</color>");
  } else if (name != eventName(CustomEvents::HEART_BEAT)) {
    core::logInfo("<color=red> SocketConnection || SendDataToSocket || " + name + " ==>" + data + "</color>");
  }
  if (!socketManager) return;
  link_.send(name, data);
}

// The qualified name picks the free function; unqualified, the lookup would find this member
// instead.
void SocketConnection::ExitGame() { Blackjack::ExitGame(isGameRunOnSDK); }

}  // namespace Blackjack
