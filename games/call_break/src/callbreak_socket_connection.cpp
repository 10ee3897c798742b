/*
 * Drives the life of the server connection from start to reconnect. StartConnection chooses
 * between the no-internet popup, the tutorial and opening a socket, and starts the watchdog in
 * each case. A connect leads straight to the sign-up, whose answer must arrive before a guard
 * timer closes the connection and starts again. Protocol messages and accepted answers go as text
 * to the receiver. Handlers, watchdog and app pauses all work together through socketState, where
 * Disconnect or Error is what makes the watchdog call StartConnection again.
 */
#include "callbreak_socket_connection.h"

#include <exception>
#include <optional>

#include "callbreak_connection_recipe.h"
#include "callbreak_gs.h"
#include "callbreak_host_config.h"
#include "callbreak_internet_handler.h"
#include "callbreak_message_records.h"
#include "callbreak_socket_event_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/json/json.h"

namespace CallBreak_Socketmanager {

namespace core = tolvi::core;
namespace socketio = tolvi::socketio;
using MarloGamesCallBreak::CallBreak_GS;
using MarloGamesCallBreak::CallBreak_InternetHandler;
using MarloGamesCallBreak::hostConfig;
namespace {

// Operations are registered, scheduled and cancelled by these names, so each use must share the
// same constant; a cancel under another name would leave the timer running.
constexpr const char* kSignUpGuard = "CheckSignupAckRecivedOrNot";
constexpr const char* kStartConnection = "StartConnection";

}  // namespace

// Only connects the callbacks; no socket is opened until StartConnection runs. The handlers
// capture this object, and onDestroy closes the link before it goes away.
CallBreak_SocketConnection::CallBreak_SocketConnection()
    : link_(callBreakConnectionSettings(), callBreakFraming(), callBreakRequestRules()), envelope_(callBreakEnvelope()) {
  link_.auth = [] { return std::optional<nlohmann::json>(nlohmann::json{{"token", hostConfig().accessToken.str()}}); };
  link_.on_connect = [this] { SocketConnected(); };
  link_.on_connect_error = [this](const socketio::ConnectError& error) { SocketError(CallBreakCustomError::from(error)); };
  link_.on_disconnect = [this](const std::string&) { SocketDisconnect(); };
  link_.listen("HEART_BEAT", [this](const socketio::Event&) { onHeartBeatEvent(); });
  link_.on_message = [this](const socketio::Event& event) { OnProtocolEvent(event); };

  tolvi::gamenet::ReconnectWatchdogSettings& watch = checkSocketCorotine.settings;
  watch.clock = core::ClockKind::Game;
  watch.period = 1;
  watch.errorsToGiveUp = 6;
  watch.giveUpOnLaterErrors = true;
  watch.stopAtGiveUp = true;
  // Open and Running need nothing, and None means that no attempt has ended yet, so the watchdog
  // leaves those states alone.
  checkSocketCorotine.needsReconnect = [this] {
    return socketState == SocketState::Disconnect || socketState == SocketState::Error;
  };
  checkSocketCorotine.reconnect = [this] {
    core::logInfo(" Socket Connection Start From || CheckSocketConnectedAlltime ");
    StartConnection();  // restarts the watchdog
  };
  checkSocketCorotine.onGiveUp = [this](int) { SocketErrorLimit(); };
}

std::string CallBreak_SocketConnection::connectionUrl(const TolviSDK::SocketDetails& socket) {
  return tolvi::gamenet::hostWithPort(socket.hostURL.str(), socket.portNumber.str());
}

// The operations are registered here, ahead of onStart, because the first connection already
// cancels and schedules them by name.
void CallBreak_SocketConnection::onWake() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setOrientation(tolvi::device::Orientation::LandscapeLeft);
    device->setNeverSleep(true);
    device->setRunInBackground(false);
    device->setTargetFrameRate(60);
    if (device->isMobilePlatform()) device->setVSyncCount(0);
  }
  engine().setRunInBackground(false);
  registerOperation(kStartConnection, [this] { StartConnection(); });
  registerOperation(kSignUpGuard, [this] { CheckSignupAckRecivedOrNot(); });
  registerOperation("ReconnectOnSlowInternet", [this] { ReconnectOnSlowInternet(); });
  registerOperation("ConnectionSignUp", [this] { ConnectionSignUp(); });
}

// Marking the tutorial unfinished sends StartConnection into its tutorial branch instead of
// opening a socket. When isFirstBackground is set, a return to the foreground or a slow-internet
// reconnect has already started the connection, and a second start is skipped.
void CallBreak_SocketConnection::onStart() {
  if (hostConfig().lobbyData.IsFTUE) table->setFTUEFinished(false);
  if (isFirstBackground) return;
  StartConnection();
}

void CallBreak_SocketConnection::onDestroy() {
  // Closing sends the DISCONNECT and runs none of the manager's handlers during the teardown.
  link_.close();
}

void CallBreak_SocketConnection::onPause(bool paused) {
  // The tutorial runs without a connection; once it is over the game's connection lives like any.
  if (hostConfig().lobbyData.IsFTUE && !table->isFTUEFinished()) return;
  if (paused) {
    if (auto* device = tolvi::device::Device::current()) {
      device->collectGarbage();
      device->releaseUnusedAssets();
    }
    core::logInfo(" Application Run In BackGround ");
    // The close leaves the state at Disconnect, so the StartConnection on return does not stop at
    // the already connected check.
    ResetAllGameDataCloseSocket();
    return;
  }
  core::logInfo("  Application Come In ForGround  Socket State " + std::string(socketStateName(socketState)));
  isFirstBackground = true;
  StartConnection();
}

// Without an internet monitor the device counts as online, so a missing monitor does not block the
// game.
void CallBreak_SocketConnection::StartConnection() {
  auto* monitor = CallBreak_InternetHandler::Inst();
  const bool online = monitor == nullptr || monitor->IsInternetConnection();
  if (!online) {
    core::logError(" No Internet Found In Your Device ");
    // Offline can only be the monitor's own answer, so the pointer is not null in this branch.
    monitor->Show_Nointernetpopup();
  } else if (table->isFTUEFinished()) {
    if (monitor != nullptr) monitor->Close_Nointernetpopup();
    std::string url = connectionUrl(hostConfig().socketDetails);
    core::logInfo(" This is Not first Time user interaction start connection to URL : " + url);
    // Drops a delayed start that is still pending, which would otherwise run after this one.
    cancel(kStartConnection);
    SocketConnectionStart(std::move(url));
  } else {
    core::logInfo(" This is a FTUE Show first Time user interaction ");
    table->StartFUTE();
  }
  // Runs in the offline case too, so that a connection already in Disconnect or Error is tried
  // again without the player doing anything.
  CheckSocketConnectedAlltime();
}

void CallBreak_SocketConnection::SocketConnectionStart(std::string socketURL) {
  // Only Open ends the call here. The first message or heartbeat moves the state to Running, and a
  // call made then goes on to replace the connection.
  if (socketState == SocketState::Open) {
    core::logInfo("Socket already connected Retrun from here ");
    return;
  }
  socketURL = tolvi::gamenet::withPath(std::move(socketURL), link_.settings().path);
  core::logInfo(" <color=green> Socket Connection Start At URL -> </color>" + socketURL);
  // The panel stays up until a protocol message or a readable sign-up answer takes it down.
  table->SetReconnectionPanel(true);
  if (manager) core::logInfo(" Socket Alredy Conneted First Dissconect it ");
  // Disconnects the old socket (its disconnect handler runs now), closes and drops the old
  // manager (none of its handlers runs after this) and connects the new one.
  link_.open(std::move(socketURL));

  // Comes after the open because the old socket's disconnect handler runs inside it and clears
  // needToCheckInternet; started earlier, the check would have its flag cleared again.
  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->CheckInternetWithPINGPONG();
}

void CallBreak_SocketConnection::OnProtocolEvent(const socketio::Event& event) {
  const tolvi::gamenet::Envelope::Unwrapped message = envelope_.unwrap(event);
  // An event that has no message but reports no problem either is dropped silently; only a
  // malformed argument is worth a warning.
  if (!message.ok()) {
    if (!message.problem.empty()) {
      core::logWarning("CallBreak_SocketConnection || " + event.name() + " || the argument is no record: " + message.problem);
    }
    return;
  }
  socketState = SocketState::Running;
  table->SetReconnectionPanel(false);
  core::logInfo("<color=yellow> Data Recived From Server  </color>" + message.text);
  receiver->ReceiveDataFromServerEnd(message.text);
}

void CallBreak_SocketConnection::onHeartBeatEvent() {
  CallBreak_InternetHandler::isPongReceived = true;
  socketState = SocketState::Running;
  core::logInfo("HEART_BEAT Recieved in Socket: ");
}

// Clearing socketErrorCounter clears the watchdog's own count, since it is a reference to it. Five
// failures, one connect and another failure therefore count as one error, not six.
void CallBreak_SocketConnection::SocketConnected() {
  core::logInfo("<color=green> Socket is now Connected   </color>");
  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->Close_Nointernetpopup();
  socketState = SocketState::Open;
  socketErrorCounter = 0;
  ++connectCount;
  ConnectionSignUp();
}

// The flags are set before SignUp_New builds the request, because it reads fromBack from the game
// state. A table that is still waiting, or none at all, is signed up as a fresh entry.
void CallBreak_SocketConnection::ConnectionSignUp() {
  try {
    isSignupRecived = false;
    auto* gs = CallBreak_GS::Inst();
    if (gs != nullptr) {
      gs->isBootCollected = false;
      using MarloGamesCallBreak::CurrentTableState;
      if (gs->CurrentTableState == CurrentTableState::Waiting || gs->CurrentTableState == CurrentTableState::none) {
        gs->fromBack = false;
      }
    }
    table->HideServer_CommonPopup();
    SendData(CallBreak_SocketEventManager::SignUp_New(), [this](const std::string& ack) { SignUpAcknowledgement(ack); },
             CallBreak_CustomEvents::SIGNUP);
    // Cancelling first keeps a single guard pending, counted from this sign-up. With the default
    // of 1.5 seconds, an answer after 1 second makes the guard return without effect, while no
    // answer by then forces a new connection.
    cancel(kSignUpGuard);
    callLater(kSignUpGuard, singUpRetryTime);
  } catch (const std::exception& e) {
    core::logError(std::string("CallBreak_SocketConnection || ConnectionSignUp || ") + e.what());
  }
}

void CallBreak_SocketConnection::CheckSignupAckRecivedOrNot() {
  if (isSignupRecived) return;
  core::logInfo(" Close And reConnect Socket SingUp Ack Not Recived in " + core::formatGeneral(singUpRetryTime));
  ReconnectOnSlowInternet();
}

// The reset puts the state at Disconnect, without which SocketConnectionStart would return early
// on a socket that is still Open.
void CallBreak_SocketConnection::ReconnectOnSlowInternet() {
  core::logInfo(" CallBreak_SocketConnection || Reconnection Due to Slow Internet  ");
  ResetAllGameDataCloseSocket();
  isFirstBackground = true;
  StartConnection();
}

// The answer counts as received before it is parsed, so even an unreadable one keeps the guard
// from reconnecting. Setting fromBack marks the next sign-up as a return, unless ConnectionSignUp
// clears it.
void CallBreak_SocketConnection::SignUpAcknowledgement(const std::string& ackData) {
  core::logInfo(" SignUp Acknowledgement Payload " + ackData);
  isSignupRecived = true;
  if (auto* gs = CallBreak_GS::Inst()) gs->fromBack = true;
  std::string error;
  auto answer = tolvi::json::Value::parse(ackData, &error);
  if (!answer) {
    core::logError("Exception || EX " + error);
    return;
  }
  table->SetReconnectionPanel(false);
  const tolvi::json::Value data = (*answer)["data"];
  const tolvi::json::Value success = data["success"];
  // An answer without a success field is accepted; only a field that is present and does not read
  // as true leads to the Retry popup.
  if (!success.exists() || success.toBool(false)) {
    core::logInfo("SignUpAcknowledgement success");
    // The receiver gets the whole answer text, not just its data part.
    receiver->ReceiveDataFromServerEnd(ackData);
    return;
  }
  core::logError("SignUpAcknowledgement success false");
  core::logError("SignUpAcknowledgement || errorCode " + data["error"]["errorCode"].asText());
  table->OpenOfflineCommonPopup("Retry", tolvi::json::Value::absentValue());
  table->CloseAllUserTurnTimer();
}

// An answer that cannot be parsed or has no data is dropped without a message to the player.
void CallBreak_SocketConnection::HelpAcknowledgement(const std::string& ackData) {
  core::logInfo(" HELP || HelpAcknowledgement : " + ackData);
  auto answer = tolvi::json::Value::parse(ackData);
  if (answer && answer->has("data")) {
    core::logInfo(" Data recived From Help " + ackData);
    receiver->ReceiveDataFromServerEnd(ackData);
  }
}

void CallBreak_SocketConnection::HeartBeatAcknowledgement(const std::string&) {
  socketState = SocketState::Running;
  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->OnReceiveHB();
}

// Failures end here: with no manager, or on an exception, the request is logged and lost and
// onComplete is not called. For a sign-up, the guard timer then does the recovery.
void CallBreak_SocketConnection::SendData(std::string_view jsonData, AckHandler onComplete, CallBreak_CustomEvents eventName) {
  try {
    const std::string_view name = CallBreak_Socketmanager::eventName(eventName);
    if (eventName != CallBreak_CustomEvents::HEART_BEAT) {
      core::logInfo("<color=red>Send Data To Server :- " + std::string(jsonData) + "</color><color=green>, event Name: " +
                    std::string(name) + "</color>");
    }
    if (!manager) {
      core::logError("Exception SendData Methods -> no connection");
      return;
    }
    link_.send(name, jsonData, std::move(onComplete));
  } catch (const std::exception& e) {
    core::logError(std::string("Exception SendData Methods -> ") + e.what());
  }
}

// The close overwrites Error with Disconnect, which the watchdog treats alike. The error is
// counted last, so that on reaching the limit the popup opens over a connection already closed.
void CallBreak_SocketConnection::SocketError(const CallBreakCustomError& error) {
  core::logError(" Socket Error : " + error.message);
  socketState = SocketState::Error;
  ForcefullyCloseSocket();
  checkSocketCorotine.countError();
}

void CallBreak_SocketConnection::SocketErrorLimit() {
  table->OpenOfflineCommonPopup("SocketError", tolvi::json::Value::absentValue());
  // Nothing may reconnect behind the popup: the heartbeat of the last attempt would, past its
  // missed limit.
  if (auto* monitor = CallBreak_InternetHandler::Inst()) {
    monitor->StopCheckInternet();
    monitor->errorCounter = 0;
    monitor->badDelayCounter = 0;
  }
}

// Also runs when SocketConnectionStart replaces a live socket, so the state is Disconnect until
// the new one connects.
void CallBreak_SocketConnection::SocketDisconnect() {
  socketState = SocketState::Disconnect;
  if (auto* gs = CallBreak_GS::Inst()) gs->isSocketClosed = true;
  link_.disconnect();
  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->needToCheckInternet = false;
  core::logError("<color=red> Socket Disconnect</color>");
}

void CallBreak_SocketConnection::ForcefullyCloseSocket() {
  core::logInfo("<color=red> ForcefullyCloseSocket </color>");
  if (auto* gs = CallBreak_GS::Inst()) gs->isSocketClosed = true;
  socketState = SocketState::Disconnect;
  link_.disconnect();
  table->CloseAllUserTurnTimer();
}

// The socket is closed first, so the table is cleared with the connection already down.
void CallBreak_SocketConnection::ResetAllGameDataCloseSocket() {
  core::logInfo(" Reset Game Data Start ");
  ForcefullyCloseSocket();
  OnlyResetGame();
}

void CallBreak_SocketConnection::OnlyResetGame() {
  table->DisableBidPopupCanvas();
  table->Close_Score_Board(0);
  table->HideMyCardsAndDiscardedCards();
  table->StopRtstimer();
  table->CloseCenterMsgToast();
  table->CloseBigTopMsgToast();
  auto* gs = CallBreak_GS::Inst();
  // The animation flag is read before the game state is reset further down; keep this order.
  if (gs != nullptr && gs->collectBootAnimation) table->KillBootValueAnimation();
  table->ResetAllUserDetailsWhenAppBackground();
  if (gs != nullptr) gs->ResetAllAfterNewGame();
  // A guard left running would find the sign-up unanswered and open a new connection, even while
  // the app is in the background.
  cancel(kSignUpGuard);
  core::logInfo(" Reset Game Data Complete ");
}

void CallBreak_SocketConnection::CheckSocketConnectedAlltime() {
  // Copied at each start, so a changed delay takes effect the next time the watchdog starts.
  checkSocketCorotine.settings.firstDelay = firstCheckConnectionDelay;
  checkSocketCorotine.start();
}

}  // namespace CallBreak_Socketmanager
