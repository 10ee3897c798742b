/*
 * Drives one socket through attempt, sign-up, traffic and recovery. StartConnection checks the
 * network and the tutorial and opens the URL; the connect callback then sends the sign-up and
 * starts its guard, and incoming events are unwrapped to text for the event handler. The socket
 * callbacks record their outcome in socketState, and the watchdog reads it to decide when
 * StartConnection runs again. The timed operations must be registered in onWake before anything
 * schedules them by name.
 */
#include "solitaire_socket_connection.h"

#include <exception>
#include <optional>

#include "solitaire_events.h"
#include "solitaire_host_config.h"
#include "solitaire_internet_handler.h"
#include "solitaire_reset.h"
#include "solitaire_socket_event_handler.h"
#include "solitaire_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

// Registering, scheduling and cancelling all find an operation by these names, so each use has to
// pass the same constant.
constexpr const char* kStartConnection = "StartConnection";
constexpr const char* kSignUpGuard = "CheckSignupAckReceivedOrNot";

const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{.keyName = "EVENT"}};
  return reader;
}

// "hh:mm:ss fff" of now, the head of the send and receive lines.
std::string timeHead() { return "<color><b> TIME || " + core::formatTime12Millis(core::localNow()) + " || </b></color>"; }

}  // namespace

// Both helpers are static because they run while socketManager is being constructed, before the
// members declared after it exist.
SolitaireSocketConnection::SolitaireSocketConnection()
    : socketManager(SetSocketOption(), gamenet::Framing::perName(RegisterCustomEvents()),
                    gamenet::RequestRules{.others = {.ack = false, .volatileEmit = false}}) {
  gamenet::ReconnectWatchdogSettings& watch = checkSocketRoutine.settings;
  watch.clock = core::ClockKind::Game;
  watch.period = 1;
  // Only a lost connection counts. Open is left out so that a connection still being made is not
  // replaced, and None because the 2 s repeat does the retrying at the start.
  checkSocketRoutine.needsReconnect = [this] {
    return gamenet::oneOf(socketState, {SocketState::Disconnect, SocketState::Error});
  };
  checkSocketRoutine.reconnect = [this] { WatchdogTick(); };

  socketManager.auth = [this] { return handshake(); };
  socketManager.on_connect = [this] { SocketConnected(); };
  socketManager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { SocketError(error.message); };
  socketManager.on_disconnect = [this](const std::string& reason) {
    core::logInfo("SolitaireSocketConnection || SocketDisConnected || " + reason);
    SocketDisConnected();
  };
  socketManager.on_message = [this](const tolvi::socketio::Event& event) { OnEvent(event); };
}

std::vector<std::string> SolitaireSocketConnection::RegisterCustomEvents() {
  std::vector<std::string> names;
  for (const SolitaireEventName& entry : kSolitaireEventNames) names.emplace_back(entry.name);
  return names;
}

gamenet::ConnectionSettings SolitaireSocketConnection::SetSocketOption() {
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::WebSocket,
                                     .reconnection = true,
                                     .connectTimeoutMs = 20000,
                                     .path = gamenet::PathRule::UnlessPresent};
}

std::optional<nlohmann::json> SolitaireSocketConnection::handshake() const {
  if (isGameRunOnSDK) return nlohmann::json{{"token", hostConfig().accessToken.str()}};
  const std::string token = developerToken();
  if (token.empty()) return std::nullopt;
  // Registered before the token is handed out, since request and packet text is logged later.
  core::Log::addSecret(token);
  return nlohmann::json{{"token", token}};
}

void SolitaireSocketConnection::onWake() {
  engine().setRunInBackground(false);
  if (auto* device = tolvi::device::Device::current()) device->setRunInBackground(false);
  registerOperation(kStartConnection, [this] { StartConnection(); });
  registerOperation(kSignUpGuard, [this] { CheckSignupAckReceivedOrNot(); });
}

void SolitaireSocketConnection::onStart() {
  isFTUEEnd = !hostConfig().lobbyData.IsFTUE;
  // A return from the background came first and has made its attempt.
  if (isFirstBackground) return;
  // The first attempt comes at once, then one every 2 s; StartConnection itself cancels the repeat
  // when it gets as far as the URL.
  callRepeating(kStartConnection, 0, 2);
}

// The callbacks set in the constructor capture this, so the connection must not outlive the
// component.
void SolitaireSocketConnection::onDestroy() { socketManager.close(); }

void SolitaireSocketConnection::onPause(bool paused) {
  if (!isFTUEEnd) return;
  if (paused) {
    core::logInfo("SolitaireSocketConnection || OnApplicationPause || the app went to the background");
    ForceFullyDissConnectSocket();
    if (auto* reset = SolitaireReset::instance()) reset->ResetAllGame();
    return;
  }
  core::logInfo("SolitaireSocketConnection || OnApplicationPause || the app came back || " +
                std::string(gamenet::stateName(socketState)));
  // Without the cancel, the repeat could replace the connection opened below with another. The
  // flag keeps an onStart that runs later from scheduling the repeat again.
  cancel(kStartConnection);
  isFirstBackground = true;
  StartConnection();
}

std::optional<std::string> SolitaireSocketConnection::serverUrl() {
  const TolviSDK::SocketDetails& socket = hostConfig().socketDetails;
  const std::string& port = socket.portNumber.str();
  const bool blank = port.find_first_not_of(" \t") == std::string::npos;
  // A port such as "30x" is a fault. An empty one, or one of spaces and tabs only, is not, and
  // goes on to hostWithPort as it stands.
  if (!blank && !core::parseInt(port)) {
    if (!portFaultShown_) {
      portFaultShown_ = true;
      core::logError("SolitaireSocketConnection || StartConnection || the port \"" + port +
                     "\" of the configuration is not a whole number: no connection is opened");
      table->ShowConfigurationError("The game server's address is not valid.");
    }
    return std::nullopt;
  }
  return gamenet::withPath(gamenet::hostWithPort(socket.hostURL.str(), port), gamenet::PathRule::UnlessPresent);
}

void SolitaireSocketConnection::StartConnection() {
  if (!Solitaire_InternetHandler::IsInternetConnection()) {
    core::logError("Internet Connetion Not NotReachable");
    if (auto* monitor = Solitaire_InternetHandler::Inst()) monitor->Show_NoInternetPopUp();
  } else if (isFTUEEnd) {
    std::optional<std::string> url = serverUrl();
    // Cancelled before the URL is tested, so a bad port also ends the repeat instead of failing
    // again every 2 s. The return below skips the watchdog start for the same reason.
    cancel(kStartConnection);
    if (!url) return;  // a fault of the configuration: nothing more is tried
    SocketConnectionStart(std::move(*url));
  } else {
    table->ShowTutorialScreen();
    if (Solitaire_InternetHandler::isInternetPopupOpened) table->SetNoInternetOkInteractable(true);
  }
  // Also reached without network and during the tutorial, so the watchdog is started even when
  // this attempt opened nothing.
  CheckSocketConnectedAllTime();
}

void SolitaireSocketConnection::EndTutorial() {
  // Set before the attempt, which would otherwise show the tutorial screen again.
  isFTUEEnd = true;
  StartConnection();
}

void SolitaireSocketConnection::SocketConnectionStart(std::string socketURL) {
  // A URL from serverUrl already has the path and passes unchanged; other callers may leave it
  // out.
  std::string url = gamenet::withPath(std::move(socketURL), gamenet::PathRule::UnlessPresent);
  core::logInfo("SolitaireSocketConnection || SocketConnectionStart || " + url);
  // The previous connection is closed and discarded here, in whatever state it is.
  socketManager.open(std::move(url));
  // Takes the state out of Disconnect or Error, so the watchdog does not open another connection
  // while this one is being made.
  socketState = SocketState::Open;
  if (auto* monitor = Solitaire_InternetHandler::Inst()) monitor->CheckInternetWithPINGPONG();
}

void SolitaireSocketConnection::OnEvent(const tolvi::socketio::Event& event) {
  const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
  // Any event shows that the link is alive, so the state changes even when the content turns out
  // to be unusable.
  socketState = SocketState::Running;
  if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
    core::logError("SolitaireSocketConnection || GetSocketResponse || " + event.name() + " || " + message.problem);
    return;
  }
  if (!message.ok()) {
    core::logError("SolitaireSocketConnection || GetSocketResponse || " + event.name() + " carries no text");
    return;
  }
  GetSocketResponse(message.text);
}

void SolitaireSocketConnection::GetSocketResponse(std::string_view packet) {
  socketState = SocketState::Running;
  // The search covers the whole packet, so any text containing this word stays out of the log; it
  // is still handed to the receiver.
  if (packet.find("HEART_BEATS") == std::string_view::npos) {
    const std::string when = core::formatDateTime(core::localNow());
    const std::string since = core::formatGeneral(engine().realTime());
    std::string line;
    // The fixed pieces of the line add up to 60 characters, so 64 leaves room to build it without
    // growing the string.
    line.reserve(64 + when.size() + since.size() + packet.size());
    line.append("SolitaireSocketConnection || GetSocketResponse || ").append(when).append(" || ").append(since);
    line.append(" s || ").append(packet);
    core::logInfo(line);
  }
  if (auto* receiver = SolitaireSocketEventHandler::instance()) receiver->EndOfSocketReceiver(packet);
}

void SolitaireSocketConnection::SocketConnected() {
  core::logInfo("SolitaireSocketConnection || SocketConnected");
  socketState = SocketState::Connect;
  ConnectionSignUp();
}

void SolitaireSocketConnection::ConnectionSignUp() {
  try {
    const std::string text = SolitaireSocketEventManager::SendSignUpData();
    DataSentToSocket(text, eventName(SolitaireEvents::SIGNUP));
    // A reconnect within the wait must leave one guard, timed from the latest sign-up: with 1.5 s,
    // a second connect at 1.0 s moves the check to 2.5 s. If building the text throws, this point
    // is not reached and no new guard is set.
    cancel(kSignUpGuard);
    callLater(kSignUpGuard, singUpRetryTime);
  } catch (const std::exception& e) {
    core::logError("SolitaireSocketConnection || ConnectionSignUp || " + std::string(e.what()));
  }
}

void SolitaireSocketConnection::CheckSignupAckReceivedOrNot() {
  if (isSignupReceived) return;
  core::logInfo(" Close And reConnect Socket SingUp Ack Not Received in " + core::formatGeneral(singUpRetryTime));
  // The new connection signs up again and sets the guard again, so this cycle repeats until
  // isSignupReceived is true.
  ReconnectionOnSlowInternet();
}

bool SolitaireSocketConnection::DataSentToSocket(std::string_view json, std::string_view eventName) {
  if (eventName.find("HEART_BEATS") == std::string_view::npos) {
    const std::string head = timeHead();
    core::logInfo(head + "<color=red><b>SEND EVENT :- </b></color>" + std::string(eventName));
    core::logInfo(head + "<color=red><b>SEND EVENT DATA:- </b></color>" + std::string(json));
  }
  return socketManager.send(eventName, json);
}

void SolitaireSocketConnection::SocketError(const std::string& er) {
  core::logError("<color=red>Error Message : </color>" + er);
  // The watchdog accepts Error and Disconnect alike, so a disconnect report following this one
  // does not stop the recovery.
  socketState = SocketState::Error;
  socketManager.disconnect();
}

void SolitaireSocketConnection::SocketDisConnected() {
  socketState = SocketState::Disconnect;
  socketManager.disconnect();
}

void SolitaireSocketConnection::ForceFullyDissConnectSocket() {
  // Before the first open there may be no manager to disconnect. socketState is not written here.
  if (socketManager.manager()) socketManager.disconnect();
}

void SolitaireSocketConnection::ResetAllGameDataCloseSocket() {
  ForceFullyDissConnectSocket();
  OnlyResetGame();
}

void SolitaireSocketConnection::OnlyResetGame() {
  if (auto* reset = SolitaireReset::instance()) reset->ResetAllGame();
  // A guard left over from before the reset would otherwise close the socket and reconnect.
  cancel(kSignUpGuard);
}

void SolitaireSocketConnection::ReconnectionOnSlowInternet() {
  core::logInfo("ReconnectionOnSlowInternet   =>>> ");
  // The old socket is closed and the guard cancelled before the new attempt, so neither can
  // disturb the connection it opens.
  ForceFullyDissConnectSocket();
  if (auto* reset = SolitaireReset::instance()) reset->ResetAllGame();
  cancel(kSignUpGuard);
  isFirstBackground = true;
  StartConnection();
}

void SolitaireSocketConnection::CheckSocketConnectedAllTime() {
  // Copied at every start, so a changed delay counts from the next attempt. With 3 the checks fall
  // at 3, 4, 5 s; attempts repeating every 2 s restart the wait before it runs out, so the
  // watchdog stays quiet meanwhile.
  checkSocketRoutine.settings.firstDelay = firstCheckConnectionDelay;
  checkSocketRoutine.settings.period = 1;
  checkSocketRoutine.start();
}

void SolitaireSocketConnection::WatchdogTick() {
  core::logInfo(" Socket Connection Start From || CheckSocketConnectedAllTime ");
  // While the no-internet popup is open no attempt is made from here; once the network is back,
  // its OK button is enabled instead.
  if (!Solitaire_InternetHandler::isInternetPopupOpened) {
    StartConnection();
  } else if (Solitaire_InternetHandler::IsInternetConnection()) {
    table->SetNoInternetOkInteractable(true);
  }
}

}  // namespace Solitaire
