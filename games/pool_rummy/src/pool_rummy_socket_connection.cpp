/*
 * Keeps the table's socket connected, signs the player up on it and carries messages both ways.
 * CheckConnection is the gate for a new connection: it tests the internet, the FTUE and the socket
 * state, then goes through the game manager's ResetGame, or straight to SocketConnectionStart when
 * there is no manager. A connect event sends SIGN_UP, and its ack moves socketState from Connect
 * to Running. Named timers and the checkConnectionRepeat watchdog retry what stalls, and counters
 * limit the retries until GiveUp shows a popup. table is used without a null test, so it must be
 * set before onStart.
 */
#include "pool_rummy_socket_connection.h"

#include <exception>
#include <optional>

#include "pool_rummy_custom_events.h"
#include "pool_rummy_game_manager.h"
#include "pool_rummy_host_config.h"
#include "pool_rummy_inter_net_handler.h"
#include "pool_rummy_socket_event_manager.h"
#include "pool_rummy_socket_event_reciever.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/connection_state.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace PoolRummy {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kIsSocketconnected = "IsSocketconnected";
constexpr const char* kCheckForSignupRecived = "CheckForSignupRecived";
constexpr const char* kCheckConnectionOnce = "CheckConnection";

// Built on the first call and shared by the later ones.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{}};
  return reader;
}

PoolRummy_InterNetHandler* monitor() { return PoolRummy_InterNetHandler::Inst(); }

}  // namespace

PoolRummy_SocketConnection::PoolRummy_SocketConnection() {
  gamenet::ReconnectWatchdogSettings& watch = checkConnectionRepeat.settings;
  watch.clock = core::ClockKind::Game;
  watch.period = 4;
  watch.network = gamenet::ReconnectWatchdogSettings::Network::WhenReconnectDue;
  // The watchdog is told that a reconnect is due on each check, which leaves the decision to
  // CheckConnection; that returns early while the state is Connect or Running.
  checkConnectionRepeat.needsReconnect = [] { return true; };
  checkConnectionRepeat.reconnect = [this] { CheckConnection(); };

  // The token and user id are read from the host configuration when the callback runs, not when
  // this object is made.
  Manager.auth = [] {
    const TolviSDK::SDKConfigData& config = hostConfig();
    return std::optional<nlohmann::json>(
        nlohmann::json{{"token", config.accessToken.str()}, {"userId", config.lobbyData._id.str()}});
  };
  Manager.on_connect = [this] { OnConnectedToServer(); };
  Manager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { OnScoketError(error.message); };
  Manager.on_disconnect = [this](const std::string& reason) { OnDisConnectedToServer(reason); };
  Manager.on_message = [this](const tolvi::socketio::Event& event) { OnEvent(event); };
}

std::vector<std::string> PoolRummy_SocketConnection::eventNames() {
  std::vector<std::string> names;
  for (const CustomEventName& entry : kCustomEventNames) names.emplace_back(entry.name);
  return names;
}

gamenet::ConnectionSettings PoolRummy_SocketConnection::ConnectionOptions() {
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::WebSocket,
                                     .reconnection = true,
                                     .connectTimeoutMs = 20000,
                                     .path = gamenet::PathRule::None};
}

// Only these two requests ask for an ack. SIGN_UP depends on it, since TestSighUp runs from the
// ack and sets the Running state.
gamenet::RequestRules PoolRummy_SocketConnection::RequestRules() {
  gamenet::RequestRules rules{.others = {.ack = false, .volatileEmit = false}};
  rules.set("SIGN_UP", {.ack = true, .volatileEmit = false});
  rules.set("SWITCH_TABLE", {.ack = true, .volatileEmit = false});
  return rules;
}

void PoolRummy_SocketConnection::onWake() {
  engine().setRunInBackground(false);
  if (auto* device = tolvi::device::Device::current()) {
    device->setOrientation(tolvi::device::Orientation::LandscapeLeft);
    device->setNeverSleep(true);
    device->setRunInBackground(false);
    device->setTargetFrameRate(60);
    if (device->isMobilePlatform()) device->setVSyncCount(0);
  }
  // Binds the names that callLater, callRepeating and cancel use below, so this has to happen
  // before the first connection attempt.
  registerOperation(kIsSocketconnected, [this] { IsSocketconnected(); });
  registerOperation(kCheckForSignupRecived, [this] { CheckForSignupRecived(); });
  registerOperation(kCheckConnectionOnce, [this] { CheckConnection(); });
}

void PoolRummy_SocketConnection::onEnable() { PoolRummy_GameManager::ResetAllGameAction.join(this, [] {}); }

void PoolRummy_SocketConnection::onDisable() { PoolRummy_GameManager::ResetAllGameAction.leave(this); }

void PoolRummy_SocketConnection::onStart() {
  const TolviSDK::SDKConfigData& config = hostConfig();
  needToShowFTUE = config.lobbyData.IsFTUE;
  const std::string& port = config.socketDetails.portNumber.str();
  // An empty port is accepted, but text such as "80a" is not. Returning here leaves urlReady_
  // false, so later calls of CheckConnection refuse to connect as well.
  if (!port.empty() && !core::parseInt(port)) {
    core::logError("PoolRummy_SocketConnection || the port \"" + port + "\" is no decimal integer: nothing connects");
    table->ShowSocketErrorPopup(kSocketErrorText);
    return;
  }
  hostURL = gamenet::hostWithPort(config.socketDetails.hostURL.str(), port);
  urlReady_ = true;
  core::logInfo("PoolRummy_SocketConnection || hostURL " + hostURL);
  if (gameRunOnSDK) CheckConnection();
}

void PoolRummy_SocketConnection::onDestroy() {
  if (Manager.manager()) {
    socketState = SocketState::Disconnect;
    Manager.close();
  }
  checkConnectionRepeat.stop();
}

void PoolRummy_SocketConnection::StartCheckConnection(double firstDelay) {
  checkConnectionRepeat.settings.firstDelay = firstDelay;
  checkConnectionRepeat.start();
}

void PoolRummy_SocketConnection::StopInvoke() { checkConnectionRepeat.stop(); }

// The watchdog stops first; otherwise its next check could rebuild the connection that is being
// closed here.
void PoolRummy_SocketConnection::SocketDestroy() {
  checkConnectionRepeat.stop();
  Manager.disconnect();
}

// The tests run in a fixed order: internet, FTUE, socket state, address. A call during a live
// connection therefore still updates the internet panel but leaves the socket alone.
void PoolRummy_SocketConnection::CheckConnection() {
  auto* gm = PoolRummy_GameManager::instance();
  if (!PoolRummy_InterNetHandler::IsInternetAvailable()) {
    table->SetNetworkLook(NetworkLook::NoInternet);
    if (Manager.manager()) Manager.disconnect();
    table->SetLoader(false);
    table->SetLoaderText(false);
    table->SetInternetGonePanel(true);
    return;
  }
  if (needToShowFTUE) {
    table->SetLoader(false);
    table->SetLoaderText(false);
    // The flag lets the FTUE start once, however often this is called. No connection is made while
    // needToShowFTUE stays true.
    if (!isFTUEStart) {
      checkConnectionRepeat.stop();
      isFTUEStart = true;
      table->FTUEStart();
    }
    return;
  }
  table->SetInternetGonePanel(false);
  // None is the state before the first attempt, so it has to pass along with the two failed
  // states. Connect and Running stop here, which keeps a working connection from being rebuilt.
  if (!gamenet::oneOf(socketState, {SocketState::Disconnect, SocketState::Error, SocketState::None})) return;
  if (!urlReady_) {
    core::logError("PoolRummy_SocketConnection || CheckConnection || no server address: nothing connects");
    return;
  }
  ConnectingMsg(true);
  table->SetLoaderExtra(false);
  table->SetLoaderText(true);
  // Both retry timers of the previous attempt end before the rebuild, so neither can interrupt it.
  // SocketConnectionStart sets the repeating check again, and OnConnectedToServer restarts the
  // watchdog.
  checkConnectionRepeat.stop();
  cancel(kIsSocketconnected);
  core::logInfo("PoolRummy_SocketConnection || CheckConnection || " + std::string(gamenet::stateName(socketState)) +
                ": the connection is rebuilt");
  if (gm != nullptr) {
    gm->isFromScoreBord = false;
    gm->ResetGame();
  } else {
    SocketConnectionStart(hostURL);
  }
}

void PoolRummy_SocketConnection::SocketConnectionStart(const std::string& socketUrl) {
  if (auto* m = monitor()) {
    // IsSocketconnected reads this count to decide when to give up; a connect event or a pause
    // sets it back to 0.
    m->socketConnectionCount += 1;
    m->CheckInternetWithPINGPONG();
  }
  cancel(kIsSocketconnected);
  // Serves as the timeout of this attempt: OnConnectedToServer cancels it, so it fires only if no
  // connection came in time.
  callRepeating(kIsSocketconnected, 4, 4);
  ConnectingMsg(false);
  try {
    core::logInfo("PoolRummy_SocketConnection || SocketConnectionStart || " + socketUrl);
    Manager.open(hostURL);
  } catch (const std::exception& e) {
    core::logError(std::string(" Socket Connection Start Exception ") + e.what());
  }
}

void PoolRummy_SocketConnection::OnConnectedToServer() {
  if (auto* m = monitor()) m->socketConnectionCount = 0;
  // A repeated connect event in these states must not send a second sign-up.
  if (gamenet::oneOf(socketState, {SocketState::Connect, SocketState::Running})) {
    core::logInfo("PoolRummy_SocketConnection || connected again in " + std::string(gamenet::stateName(socketState)));
    return;
  }
  socketErrorCount = 0;
  cancel(kIsSocketconnected);
  socketState = SocketState::Connect;
  table->SetInternetGonePanel(false);
  core::logInfo("PoolRummy_SocketConnection || OnConnectedToServer");
  StartCheckConnection(1);
  SendSignUpData();
}

// Starts one sign-up attempt and its timeout. signUpSentCount grows with each attempt until an ack
// or a pause clears it. Without a builder the request is sent with empty text.
void PoolRummy_SocketConnection::SendSignUpData() {
  isSignupRecived = false;
  signUpSentCount += 1;
  std::string text;
  if (auto* builder = PoolRummy_SocketEventManager::intance()) text = builder->SendSignUpData("");
  SendAckEventData("SIGN_UP", text, [this](const std::string& ack) { TestSighUp(ack); });
  // Cancelling first leaves a single check pending, timed from the latest attempt.
  cancel(kCheckForSignupRecived);
  callLater(kCheckForSignupRecived, signUpRetryTime);
}

// Handles the ack of SIGN_UP and passes it to the receiver like any other message. It doesn't set
// isSignupRecived itself, and that flag is what CheckForSignupRecived tests.
void PoolRummy_SocketConnection::TestSighUp(const std::string& json) {
  signUpSentCount = 0;
  socketState = SocketState::Running;
  core::logInfo("PoolRummy_SocketConnection || TestSighUp || " + json);
  if (auto* receiver = PoolRummy_SocketEventReciever::instance()) receiver->HandleEventResponse(json);
}

// Runs when the sign-up wait is over. After attempts 1 and 2 the connection is renewed; after the
// third the player gets the error popup.
void PoolRummy_SocketConnection::CheckForSignupRecived() {
  if (isSignupRecived) return;
  if (signUpSentCount < 3) {
    core::logInfo("PoolRummy_SocketConnection || no sign-up answer: the connection is renewed");
    Manager.disconnect();
    // Has to be set before CheckConnection, which would return early on Connect.
    socketState = SocketState::Disconnect;
    CheckConnection();
    return;
  }
  GiveUp(kSocketErrorText);
  socketErrorCount = 0;
  ForceSocketClose();
  // ForceSocketClose returns without touching the state when there is no manager, so the state is
  // set here for that case too.
  socketState = SocketState::Disconnect;
}

// Ends automatic retrying: the loader gives way to the popup, and both the watchdog and the
// repeating connection check stop.
void PoolRummy_SocketConnection::GiveUp(const char* text) {
  if (auto* m = monitor()) m->needToCheckInternet = false;
  table->SetLoader(false);
  table->SetLoaderText(false);
  table->ShowSocketErrorPopup(text);
  checkConnectionRepeat.stop();
  cancel(kIsSocketconnected);
}

// Reached when an attempt has timed out. Counts 1 and 2 lead to another try, and 3 gives up with
// the poor internet text. Without a monitor the count reads 0, so this path keeps retrying.
void PoolRummy_SocketConnection::IsSocketconnected() {
  const int attempts = monitor() != nullptr ? monitor()->socketConnectionCount : 0;
  core::logInfo("PoolRummy_SocketConnection || IsSocketconnected || open " +
                std::string(Manager.connected() ? "True" : "False") + " || attempts " + std::to_string(attempts));
  Manager.disconnect();
  if (attempts > 2) {
    GiveUp(kPoorInternetText);
    return;
  }
  CheckConnection();
}

void PoolRummy_SocketConnection::OnScoketError(const std::string& message) {
  socketErrorCount += 1;
  socketState = SocketState::Error;
  core::logError("Error Message : " + message);
  Manager.disconnect();
  // Errors 1 to 5 each schedule one new CheckConnection after a delay of 1; the sixth gives up. A
  // successful connection starts the count again.
  if (socketErrorCount < 6) {
    ConnectingMsg(true);
    table->SetLoaderText(true);
    cancel(kCheckConnectionOnce);
    callLater(kCheckConnectionOnce, 1);
    return;
  }
  GiveUp(kSocketErrorText);
}

// Only records the loss. A running watchdog finds the Disconnect state at its next check and
// rebuilds the connection.
void PoolRummy_SocketConnection::OnDisConnectedToServer(const std::string& reason) {
  socketState = SocketState::Disconnect;
  if (auto* m = monitor()) m->needToCheckInternet = false;
  core::logInfo("PoolRummy_SocketConnection || OnDisConnectedToServer || " + reason);
}

void PoolRummy_SocketConnection::OnEvent(const tolvi::socketio::Event& event) {
  const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
  if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
    core::logError("PoolRummy_SocketConnection || " + event.name() + " || " + message.problem);
    return;
  }
  if (!message.ok()) {
    core::logError("PoolRummy_SocketConnection || " + event.name() + " || the event carries no message");
    return;
  }
  // Messages containing HEART_BEAT are kept out of the log but still reach the receiver below.
  if (message.text.find("HEART_BEAT") == std::string::npos) {
    core::logInfo("<color=green> Data Recived " + message.text + "</color>");
  }
  if (auto* receiver = PoolRummy_SocketEventReciever::instance()) receiver->HandleEventResponse(message.text);
}

// A failed send is logged and not reported to the caller.
void PoolRummy_SocketConnection::SendDataToServer(std::string_view eventName, std::string_view jsonData) {
  try {
    if (eventName.find("HEART_BEAT") == std::string_view::npos) {
      core::logInfo("PoolRummy_SocketConnection || SendDataToServer || " + std::string(eventName) + " || " +
                    std::string(jsonData));
    }
    Manager.send(eventName, jsonData);
  } catch (const std::exception& e) {
    core::logError(std::string(" Exception SendData Methods -> ") + e.what());
  }
}

void PoolRummy_SocketConnection::SendAckEventData(std::string_view eventName, std::string_view json,
                                                  AckHandler callback) {
  core::logInfo("PoolRummy_SocketConnection || SendAckEventData || " + std::string(eventName) + " || " +
                std::string(json));
  // The exception stops here, so SendSignUpData still goes on to set its timeout after a failed
  // send.
  try {
    Manager.send(eventName, json, std::move(callback));
  } catch (const std::exception& e) {
    core::logError(std::string(" Exception SendData Methods -> ") + e.what());
  }
}

void PoolRummy_SocketConnection::ConnectingMsg(bool isShowText) {
  table->SetLoader(true);
  if (isShowText) {
    table->SetLoaderText(true);
    table->SetLoaderWords("PLEASE WAIT...");
  }
}

void PoolRummy_SocketConnection::ForceSocketClose() {
  if (!Manager.manager()) return;
  socketState = SocketState::Disconnect;
  Manager.disconnect();
}

// Unlike SocketDestroy, this leaves the watchdog running, so a later check may connect again.
void PoolRummy_SocketConnection::DisconnectSocket() { Manager.disconnect(); }

// Pausing drops the connection, clears the retry counters and stops the watchdog, so the return
// starts with fresh limits. Resuming opens nothing directly: the watchdog's first check, after a
// delay of 4, finds the Disconnect state and rebuilds.
void PoolRummy_SocketConnection::onPause(bool paused) {
  core::logInfo(std::string("PoolRummy_SocketConnection || OnApplicationPause || ") + (paused ? "True" : "False"));
  auto* gm = PoolRummy_GameManager::instance();
  if (paused) {
    if (auto* device = tolvi::device::Device::current()) device->collectGarbage();
    if (gm != nullptr) gm->cancel("ClosedLoaderAfterRejoin");
    if (auto* m = monitor()) m->socketConnectionCount = 0;
    socketErrorCount = 0;
    signUpSentCount = 0;
    if (gm != nullptr) gm->isFromScoreBord = false;
    socketState = SocketState::Disconnect;
    if (Manager.manager()) Manager.disconnect();
    cancel(kIsSocketconnected);
    checkConnectionRepeat.stop();
  } else if (!table->LoadingScreenActive()) {
    ConnectingMsg(true);
    table->SetLoaderExtra(false);
    table->SetLoaderText(true);
    StartCheckConnection(4);
  }
  // Runs on both pause and resume. A pause has just set Disconnect, so an open rejoin popup is
  // taken down then; on resume this also removes the loader shown a moment earlier.
  if (socketState != SocketState::None && table->HasRejoinPopup()) {
    table->SetRejoinPopup(false);
    table->SetLoader(false);
    table->SetLoaderText(false);
  }
}

}  // namespace PoolRummy
