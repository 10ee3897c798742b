#include "callbreak_socket_connection.h"

#include <exception>
#include <optional>

#include "callbreak_gs.h"
#include "callbreak_host_config.h"
#include "callbreak_internet_handler.h"
#include "callbreak_message_records.h"
#include "callbreak_socket_event_manager.h"
#include "callbreak_socket_event_receiver.h"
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

constexpr const char* kSignUpGuard = "CheckSignupAckRecivedOrNot";
constexpr const char* kStartConnection = "StartConnection";

// The message text of an event's first argument: its "data" member as JSON text.
std::optional<std::string> messageText(const socketio::Event& event) {
  auto argument = event.argText(0);
  if (!argument) return std::nullopt;
  auto read = tolvi::json::read<CallBreakResponseData>(*argument, kMessageReadOptions);
  if (!read) {
    core::logWarning("CallBreak_SocketConnection || " + event.name() + " || the argument is no record: " + read.error());
    return std::nullopt;
  }
  if (read->data.text.absent()) return std::nullopt;
  return std::move(read->data.text.set());
}

void withReceiver(const std::string& text) {
  if (auto* receiver = CallBreak_SocketEventReceiver::Inst()) receiver->ReceiveDataFromServerEnd(text);
}

}  // namespace

std::string_view socketStateName(SocketState state) {
  switch (state) {
    case SocketState::None: return "None";
    case SocketState::Close: return "Close";
    case SocketState::Connect: return "Connect";
    case SocketState::Open: return "Open";
    case SocketState::Running: return "Running";
    case SocketState::Error: return "Error";
    case SocketState::Disconnect: return "Disconnect";
    case SocketState::Connecting: return "Connecting";
  }
  return {};
}

CallBreak_SocketConnection::CallBreak_SocketConnection() {
  tolvi::gamenet::ReconnectWatchdogSettings& watch = checkSocketCorotine.settings;
  watch.clock = core::ClockKind::Game;
  watch.period = 1;
  watch.errorsToGiveUp = 6;
  watch.giveUpOnLaterErrors = true;
  watch.stopAtGiveUp = true;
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
  return TolviSDK::hostWithPort(socket);
}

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

void CallBreak_SocketConnection::onStart() {
  if (hostConfig().lobbyData.IsFTUE) table->setFTUEFinished(false);
  if (isFirstBackground) return;
  StartConnection();
}

void CallBreak_SocketConnection::onDestroy() {
  // Closing sends the DISCONNECT and runs none of the manager's handlers during the teardown.
  if (manager) manager->close();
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
    ResetAllGameDataCloseSocket();
    return;
  }
  core::logInfo("  Application Come In ForGround  Socket State " + std::string(socketStateName(socketState)));
  isFirstBackground = true;
  StartConnection();
}

void CallBreak_SocketConnection::StartConnection() {
  auto* monitor = CallBreak_InternetHandler::Inst();
  const bool online = monitor == nullptr || monitor->IsInternetConnection();
  if (!online) {
    core::logError(" No Internet Found In Your Device ");
    monitor->Show_Nointernetpopup();
  } else if (table->isFTUEFinished()) {
    if (monitor != nullptr) monitor->Close_Nointernetpopup();
    std::string url = connectionUrl(hostConfig().socketDetails);
    core::logInfo(" This is Not first Time user interaction start connection to URL : " + url);
    cancel(kStartConnection);
    SocketConnectionStart(std::move(url));
  } else {
    core::logInfo(" This is a FTUE Show first Time user interaction ");
    table->StartFUTE();
  }
  CheckSocketConnectedAlltime();
}

void CallBreak_SocketConnection::SocketConnectionStart(std::string socketURL) {
  if (socketState == SocketState::Open) {
    core::logInfo("Socket already connected Retrun from here ");
    return;
  }
  socketURL += "/socket.io/";
  core::logInfo(" <color=green> Socket Connection Start At URL -> </color>" + socketURL);
  table->SetReconnectionPanel(true);
  if (manager) {
    core::logInfo(" Socket Alredy Conneted First Dissconect it ");
    manager->socket().disconnect();
    manager.reset();  // destruction closes it: none of its handlers runs after this
  }

  socketio::Options options;
  options.transports = {socketio::Transport::WebSocket};
  options.reconnection = true;
  options.reconnectionAttempts = 2147483647;
  options.reconnectionDelay = 1000;
  options.reconnectionDelayMax = 5000;
  options.randomizationFactor = 0.5;
  options.timeout = 20000;
  options.autoConnect = true;
  options.auth = [] { return std::optional<nlohmann::json>(nlohmann::json{{"token", hostConfig().accessToken.str()}}); };
  manager = std::make_unique<socketio::Manager>(std::move(socketURL), std::move(options));

  socketio::Socket& socket = manager->socket();
  socket.onConnect([this] { SocketConnected(); });
  socket.onConnectError([this](const socketio::ConnectError& error) { SocketError(CallBreakCustomError::from(error)); });
  socket.onDisconnect([this](const std::string&) { SocketDisconnect(); });
  socket.on("HEART_BEAT", [this](const socketio::Event&) { onHeartBeatEvent(); });
  for (const auto& entry : kCustomEventNames) {
    socket.on(std::string(entry.name), [this](const socketio::Event& event) { OnProtocolEvent(event); });
  }

  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->CheckInternetWithPINGPONG();
}

void CallBreak_SocketConnection::OnProtocolEvent(const socketio::Event& event) {
  auto text = messageText(event);
  if (!text) return;
  socketState = SocketState::Running;
  table->SetReconnectionPanel(false);
  core::logInfo("<color=yellow> Data Recived From Server  </color>" + *text);
  withReceiver(*text);
}

void CallBreak_SocketConnection::onHeartBeatEvent() {
  CallBreak_InternetHandler::isPongReceived = true;
  socketState = SocketState::Running;
  core::logInfo("HEART_BEAT Recieved in Socket: ");
}

void CallBreak_SocketConnection::SocketConnected() {
  core::logInfo("<color=green> Socket is now Connected   </color>");
  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->Close_Nointernetpopup();
  socketState = SocketState::Open;
  socketErrorCounter = 0;
  ++connectCount;
  ConnectionSignUp();
}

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

void CallBreak_SocketConnection::ReconnectOnSlowInternet() {
  core::logInfo(" CallBreak_SocketConnection || Reconnection Due to Slow Internet  ");
  ResetAllGameDataCloseSocket();
  isFirstBackground = true;
  StartConnection();
}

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
  if (!success.exists() || success.toBool(false)) {
    core::logInfo("SignUpAcknowledgement success");
    withReceiver(ackData);
    return;
  }
  core::logError("SignUpAcknowledgement success false");
  core::logError("SignUpAcknowledgement || errorCode " + data["error"]["errorCode"].asText());
  table->OpenOfflineCommonPopup("Retry", tolvi::json::Value::absentValue());
  table->CloseAllUserTurnTimer();
}

void CallBreak_SocketConnection::HelpAcknowledgement(const std::string& ackData) {
  core::logInfo(" HELP || HelpAcknowledgement : " + ackData);
  auto answer = tolvi::json::Value::parse(ackData);
  if (answer && answer->has("data")) {
    core::logInfo(" Data recived From Help " + ackData);
    withReceiver(ackData);
  }
}

void CallBreak_SocketConnection::HeartBeatAcknowledgement(const std::string&) {
  socketState = SocketState::Running;
  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->OnReceiveHB();
}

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
    manager->socket().emitVolatile(name, jsonData, [onComplete = std::move(onComplete)](const socketio::Reply& reply) {
      if (onComplete) onComplete(reply.argText(0).value_or(std::string()));
    });
  } catch (const std::exception& e) {
    core::logError(std::string("Exception SendData Methods -> ") + e.what());
  }
}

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

void CallBreak_SocketConnection::SocketDisconnect() {
  socketState = SocketState::Disconnect;
  if (auto* gs = CallBreak_GS::Inst()) gs->isSocketClosed = true;
  if (manager) manager->socket().disconnect();
  if (auto* monitor = CallBreak_InternetHandler::Inst()) monitor->needToCheckInternet = false;
  core::logError("<color=red> Socket Disconnect</color>");
}

void CallBreak_SocketConnection::ForcefullyCloseSocket() {
  core::logInfo("<color=red> ForcefullyCloseSocket </color>");
  if (auto* gs = CallBreak_GS::Inst()) gs->isSocketClosed = true;
  socketState = SocketState::Disconnect;
  if (manager) manager->socket().disconnect();
  table->CloseAllUserTurnTimer();
}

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
  if (gs != nullptr && gs->collectBootAnimation) table->KillBootValueAnimation();
  table->ResetAllUserDetailsWhenAppBackground();
  if (gs != nullptr) gs->ResetAllAfterNewGame();
  cancel(kSignUpGuard);
  core::logInfo(" Reset Game Data Complete ");
}

void CallBreak_SocketConnection::CheckSocketConnectedAlltime() {
  checkSocketCorotine.settings.firstDelay = firstCheckConnectionDelay;
  checkSocketCorotine.start();
}

}  // namespace CallBreak_Socketmanager
