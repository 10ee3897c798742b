/*
 * Drives the game's server link as a state machine around `socketState`: the connectivity poll
 * opens connections, socket events move the state on, and sending consults it before text leaves.
 * Outgoing text arrives through `AllAction::DataSendToServer`, joined while the component is
 * enabled; incoming text is unwrapped by the constructor's message handler and passed on by
 * `OnResponse`. A missing network, a lost heartbeat and lost focus meet in `NoInternetConnection`,
 * which leaves DISCONNECT, the state from which a running poll reconnects. `onStart` must fill
 * `socketURL` before the poll starts, since `ConnectToSocket` takes it as it stands.
 */
#include "slicewave_socket_master.h"

#include "slicewave_all_action.h"
#include "slicewave_host_config.h"
#include "slicewave_play.h"
#include "slicewave_socket_event_sender.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Slicewave {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPoll = "CheckInternetConnection";

gamenet::ConnectionSettings connectionSettings() {
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::WebSocket,
                                     .reconnection = true,
                                     .connectTimeoutMs = 20000,
                                     .path = gamenet::PathRule::UnlessPresent};
}

// With these values the pings fall at 0, 2 and 4 s after a start and their checks at 1, 3 and 5 s,
// so a server silent from the connect on is given up after about 5 s of game time.
gamenet::MissCounterSettings missCounterSettings() {
  gamenet::MissCounterSettings s;
  s.clock = core::ClockKind::Game;
  s.firstDelay = 0;
  s.interval = 2;
  s.checkAfter = 1;
  s.missesToLose = 3;
  // A late reply of one link must not end the next one: every connect starts the count afresh.
  s.keepMissesOnRestart = false;
  return s;
}

// Built on first use and shared by the message handler and the drop log in `SendDataToSocket`, so
// both read a message's name under the same key.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope e(gamenet::EnvelopeSettings{.keyName = "EVENT"});
  return e;
}

}  // namespace

// The handlers are set before `ConnectToSocket` can open a connection, so no early event goes
// unheard. They capture `this`, so the object must outlive their calls.
SocketMaster::SocketMaster()
    : socketManager(connectionSettings(), gamenet::Framing::singleChannel("req", "res")),
      heartbeat(core::Engine::current(), missCounterSettings()) {
  // The shell's token wins in both modes. The developer token steps in when that one is empty
  // outside host mode; in host mode an empty token is sent as it is.
  socketManager.auth = [this]() -> std::optional<nlohmann::json> {
    std::string token = hostConfig().accessToken.str();
    if (!isGameRunOnSDK && token.empty()) token = developerToken;
    return nlohmann::json{{"token", token}};
  };
  socketManager.on_connect = [this] { OnSocketConnected(); };
  socketManager.on_disconnect = [this](const std::string& reason) { OnSocketDisconnected(reason); };
  socketManager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { OnSocketError(error.message); };
  socketManager.on_message = [this](const tolvi::socketio::Event& event) {
    const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
    // An empty message leaves the state alone, whereas a malformed one below still shows that the
    // link carries data: it sets RUNNING but goes no further.
    if (message.status == gamenet::Envelope::Unwrapped::Status::Empty) return;
    if (!message.ok()) {
      socketState = SocketConnectionState::RUNNING;
      core::logWarning("SocketMaster || res dropped: " + message.problem);
      return;
    }
    OnResponse(message.text);
  };
  // The ping takes the same road as other requests, so `SendDataToSocket` drops it too when the
  // state forbids sending.
  heartbeat.sendPing = [] {
    if (auto* sender = SocketEventSender::Inst()) AllAction::DataSendToServer()(sender->SendHeartBeatEvent());
  };
  heartbeat.onChecked = [](int misses) {
    if (misses > 0) core::logInfo("HeartBeatCount || missCount ||  " + std::to_string(misses));
  };
  heartbeat.onLost = [this](int) {
    core::logInfo("internet connection very slow");
    NoInternetConnection();
  };
  registerOperation(kPoll, [this] { CheckInternetConnection(); });
}

void SocketMaster::onWake() {
  core::logInfo("Stat || " + stateName());
  engine().setRunInBackground(false);
  if (auto* device = tolvi::device::Device::current()) device->setRunInBackground(false);
}

void SocketMaster::onEnable() {
  // Joined under `this`, the key `onDisable` leaves with; the two must stay paired.
  AllAction::DataSendToServer().join(this, [this](const std::string& text) { SendDataToSocket(text); });
}

void SocketMaster::onStart() {
  // The address comes first because the poll has no initial delay and its first run may already
  // connect.
  socketURL = address();
  StartPoll();
}

void SocketMaster::onDisable() {
  // Leaving first keeps text raised during the teardown away from the closing socket.
  AllAction::DataSendToServer().leave(this);
  core::logInfo("SocketMaster || Disconnect || OnDisable");
  heartbeat.stop();
  socketManager.close();
}

std::string SocketMaster::stateName() const { return std::string(tolvi::json::enumName(socketState)); }

bool SocketMaster::networkReported() const {
  auto* device = tolvi::device::Device::current();
  // A missing device object counts as having a network, so the poll still tries to connect there.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

// Asks the socket itself, since `socketState` reflects the last event handled. Without a manager
// the answer is false.
bool SocketMaster::connectionOpen() const {
  const auto& manager = socketManager.manager();
  return manager && manager->socket().connected();
}

std::string SocketMaster::address() const {
  if (isGameRunOnSDK) {
    const auto& socket = hostConfig().socketDetails;
    return gamenet::hostWithPort(socket.hostURL.str(), socket.portNumber.str());
  }
  const auto index = static_cast<std::size_t>(serverType);
  // With two entries in `allSocketURL`, Dev (1) takes the second, while Stagging (2) is logged and
  // yields an empty text.
  if (index >= allSocketURL.size()) {
    core::logError("SocketMaster || no server address for server type " + std::to_string(index));
    return {};
  }
  return allSocketURL[index];
}

void SocketMaster::StartPoll() {
  // Focus and resume can both call this in a row; cancelling first keeps a single poll running.
  cancel(kPoll);
  callRepeating(kPoll, 0, pollInterval);
}

void SocketMaster::StopPoll() { cancel(kPoll); }

void SocketMaster::CheckInternetConnection() {
  if (!networkReported()) {
    core::logInfo(" NO INTERNET || brfore || " + stateName());
    NoInternetConnection();
    return;
  }
  if (socketState == SocketConnectionState::NONE || socketState == SocketConnectionState::DISCONNECT ||
      socketState == SocketConnectionState::ERROR) {
    core::logInfo("SocketMaster || state " + stateName() + " || <color><b>internet is back</b></color> ");
    // Set before connecting so that later runs leave the attempt alone: at one poll a second,
    // about twenty pass during a 20 s connect timeout. An error event sets ERROR and lets the poll
    // try again.
    socketState = SocketConnectionState::CONNECTING;
    if (auto* screens = UIManager::instance()) screens->ResetData();
    ConnectToSocket();
  }
}

void SocketMaster::ConnectToSocket() {
  if (socketManager.manager()) {
    core::logInfo("Disconnect || ConnectToSocket");
    // Its disconnect event runs now, before its handlers go; the state it leaves is set again below.
    socketManager.disconnect();
    socketManager.close();
    // The old link's disconnect handler has just set DISCONNECT, which would make the next poll
    // open yet another connection.
    socketState = SocketConnectionState::CONNECTING;
  }
  // The lengthened text is stored back, so a reconnect finds the path in it and adds nothing:
  // `abc` becomes `abc/socket.io/` and stays so.
  if (socketURL.find("socket.io") == std::string::npos) {
    socketURL += "/socket.io/";
    core::logInfo("<color=Yellow>Socket Connection URL -> </color>" + socketURL);
  }
  core::logInfo("ConnectToSocket");
  socketManager.open(socketURL);
  core::logInfo("SubscribeSocketEvents");
}

void SocketMaster::OnSocketConnected() {
  const auto& manager = socketManager.manager();
  if (!manager) return;
  const std::string& id = manager->socket().id();
  const bool open = manager->socket().connected();
  if (id.empty() || !open) return;
  core::logInfo("=====> Socket is Connected <===== " + id);
  core::logInfo("|| OPEN || " + std::string(open ? "True" : "False"));
  heartbeat.start();
  // Must precede the sign-up, which `SendDataToSocket` would drop while the state is still
  // CONNECTING.
  socketState = SocketConnectionState::CONNECTED;
  if (auto* sender = SocketEventSender::Inst()) AllAction::DataSendToServer()(sender->SendSignupData());
}

void SocketMaster::OnSocketDisconnected(const std::string& reason) {
  const auto& manager = socketManager.manager();
  core::logInfo(" =====> Socket is Disconnected <===== " + (manager ? manager->socket().id() : std::string()) + " (" +
                reason + ")");
  // This hands recovery to the poll, whose next run with a network replaces the connection through
  // `ConnectToSocket`.
  socketState = SocketConnectionState::DISCONNECT;
  heartbeat.stop();
  core::logError("<color><b>======= OnSocketDisconnect ======= </b></color>");
}

void SocketMaster::OnSocketError(const std::string& message) {
  core::logError("<color=red> === OnSocketError() || ERROR :-- </color>" + message);
  socketState = SocketConnectionState::ERROR;
}

void SocketMaster::OnResponse(const std::string& text) {
  // Set before the text is handed out, so a listener that answers with a request at once finds
  // sending allowed.
  socketState = SocketConnectionState::RUNNING;
  AllAction::SocketResponseGetter()(text);
}

void SocketMaster::SendDataToSocket(const std::string& text) {
  if (socketState == SocketConnectionState::RUNNING || socketState == SocketConnectionState::CONNECTED) {
    socketManager.send("req", text);
    return;
  }
  // The text may hold the token: only its name is logged.
  const std::string name = envelope().name(text).value_or("?");
  // A text whose name cannot be read is logged as "?", and the cut at 40 characters bounds the
  // line.
  core::logWarning("SocketMaster || SendDataToSocket || dropped in " + stateName() + " || " + name.substr(0, 40));
}

// Callers set DISCONNECT themselves afterwards, because without a manager no disconnect event
// would do it.
void SocketMaster::CloseConnection() {
  heartbeat.stop();
  if (socketManager.manager()) socketManager.disconnect();
}

void SocketMaster::NoInternetConnection() {
  if (auto* screens = UIManager::instance()) screens->OnePanelOn(GamePanels::IntenetConnection);
  // The poll repeats this step while the network is away; the guard closes the link once, while
  // the panel and the freeze are applied again each time.
  if (socketState != SocketConnectionState::DISCONNECT) {
    CloseConnection();
    core::logInfo("Disconnect || NoInternetConnection");
    socketState = SocketConnectionState::DISCONNECT;
  }
  FreezeAllFruit();
  core::logInfo(" NO INTERNET || after || " + stateName());
}

void SocketMaster::FreezeAllFruit() {
  if (auto* screens = UIManager::instance()) {
    if (screens->play != nullptr) screens->play->FreezeAllFruit();
  }
}

void SocketMaster::LoseTableView() {
  if (auto* screens = UIManager::instance()) {
    screens->ResetData();
    if (screens->cowndownObj != nullptr) screens->cowndownObj->setActive(false);
    screens->OnlyOnePanelOn(GamePanels::Gameplay);
  }
  // Both callers have left DISCONNECT by now, so a poll still running would reconnect while the
  // player is away.
  StopPoll();
}

void SocketMaster::onFocus(bool focused) {
  if (focused) {
    core::logInfo("SocketMaster || OnApplicationFocus || True");
    // The first run comes without delay and finds DISCONNECT, so the return reconnects at once if
    // there is a network.
    StartPoll();
    return;
  }
  core::logInfo("SocketMaster || OnApplicationFocus || False || Reconnecting...");
  if (auto* device = tolvi::device::Device::current()) device->collectGarbage();
  NoInternetConnection();
  LoseTableView();
}

void SocketMaster::onPause(bool paused) {
  if (!paused) {
    core::logInfo("SocketMaster || OnApplicationPause || False");
    StartPoll();
    return;
  }
  core::logInfo(" || Reconnecting...");
  if (auto* device = tolvi::device::Device::current()) device->collectGarbage();
  // Unlike a focus loss, this path does not raise the connection panel. If focus was lost first,
  // repeating the close is covered by the manager check.
  CloseConnection();
  socketState = SocketConnectionState::DISCONNECT;
  FreezeAllFruit();
  LoseTableView();
}

void SocketMaster::ResetSceneData() {
  // The old match is cleared before the new sign-up goes out on the existing connection, so its
  // answer meets a reset table.
  AllAction::ResetAll()();
  if (auto* sender = SocketEventSender::Inst()) AllAction::DataSendToServer()(sender->SendSignupData());
  core::logInfo("RESET GAME ");
  core::logInfo("<color=pink> NEW GAME START </color>");
}

}  // namespace Slicewave
