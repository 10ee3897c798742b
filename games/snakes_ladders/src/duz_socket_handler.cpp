/*
 * Runs the game's single connection from opening to teardown and turns its events into state,
 * loading screens and sign-ups. Starting the component fixes the address and the progress flags,
 * then CreateSocket opens the connection whose handlers the constructor has already set. A connect
 * event closes the loading screen and decides on a sign-up, a disconnect marks the rejoin
 * controller, and that mark lets the next connect sign up again. Incoming messages are unwrapped
 * here and handed to the event receiver. The game manager and its members are looked up at each
 * use and may be null.
 */
#include "duz_socket_handler.h"

#include <exception>

#include "duz_event_manager.h"
#include "duz_game_manager.h"
#include "duz_heart_beat_manager.h"
#include "duz_host_config.h"
#include "duz_loading_controller.h"
#include "duz_rejoin_controller.h"
#include "duz_socket_event_receiver.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/server_url.h"
#include "tolvi/http/settings.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;
namespace socketio = tolvi::socketio;

namespace {

constexpr const char* kTag = "DUZ_MARLO_TOLVI_SocketHandler || ";
constexpr const char* kPleaseWait = "Please Wait...";
constexpr const char* kReconnecting = "Reconnecting...";

// Null when there is no game manager or it has no rejoin controller, so callers test the result
// before using it.
DUZ_MARLO_TOLVI_RejoinController* rejoin() {
  auto* manager = gameManager();
  return manager != nullptr ? manager->rejoinController : nullptr;
}

void openLoading(const char* status) {
  auto* manager = gameManager();
  if (manager != nullptr && manager->loadingController != nullptr) manager->loadingController->OpenLoadingScreen(status);
}

void closeLoading() {
  auto* manager = gameManager();
  if (manager != nullptr && manager->loadingController != nullptr) manager->loadingController->CloseLoadingScreen();
}

// A missing manager counts as host mode, so a true result does not prove that gameManager() is
// non-null; callers that need the manager test it separately.
bool hostMode() {
  auto* manager = gameManager();
  return manager == nullptr || manager->gameRunOnSDK;
}

}  // namespace

gamenet::ConnectionSettings DUZ_MARLO_TOLVI_SocketHandler::connectionSettings() {
  return {.transport = socketio::Transport::WebSocket,
          .reconnection = true,
          .connectTimeoutMs = 10000,
          .path = gamenet::PathRule::UnlessPresent,
          .keepPlainSends = false};
}

gamenet::EnvelopeSettings DUZ_MARLO_TOLVI_SocketHandler::envelopeSettings() {
  return {.argument = gamenet::EnvelopeSettings::Argument::Message, .trimQuotes = true, .keyName = "en"};
}

// The handlers are set once, before anything is opened, and capture this, so the connection must
// not outlive this component; onDestroy closes it. The auth function looks at the mode and the
// token when it is called, not when it is set.
DUZ_MARLO_TOLVI_SocketHandler::DUZ_MARLO_TOLVI_SocketHandler()
    : socketManager(connectionSettings(), gamenet::Framing::singleChannel("req", "res"),
                    gamenet::RequestRules{.others = {.ack = false, .volatileEmit = false}}),
      envelope_(envelopeSettings()) {
  socketManager.auth = []() -> std::optional<nlohmann::json> {
    if (!hostMode()) return std::nullopt;
    return nlohmann::json{{"token", hostConfig().accessToken.str()}};
  };
  socketManager.on_connect = [this] { OnSocketConnect(); };
  socketManager.on_disconnect = [this](const std::string& reason) { OnSocketDisconnect(reason); };
  socketManager.on_connect_error = [this](const socketio::ConnectError& error) { OnSocketError(error); };
  socketManager.on_message = [this](const socketio::Event& event) { OnResponse(event); };
}

void DUZ_MARLO_TOLVI_SocketHandler::onWake() { socketState = SocketState::None; }

// The order matters: the address, isFirstInteraction and gameProgressStatus must be in place
// before CreateSocket, because the connect handler reads the two flags to decide on the sign-up.
void DUZ_MARLO_TOLVI_SocketHandler::onStart() {
  auto* manager = gameManager();
  if (hostMode()) {
    if (manager != nullptr) {
      // While the player-count screen is showing, isFirstInteraction is left alone, so the first
      // connect does not sign up for a count the player has yet to pick. A null screen counts as
      // not picking.
      const bool picking = manager->playerCountSelectionScreen != nullptr && manager->playerCountSelectionScreen->activeSelf();
      if (!picking) {
        isFirstInteraction = true;
        manager->gameProgressStatus = GameProgressStatus::GAMEPLAY;
      }
    }
    socketURL = gamenet::hostWithPort(hostConfig().socketDetails.hostURL.str(), hostConfig().socketDetails.portNumber.str());
    // Runs after the GAMEPLAY assignment so that FTUE wins. The first connect then uses up
    // isFirstInteraction without sending a sign-up.
    if (hostConfig().lobbyData.IsFTUE && manager != nullptr) {
      manager->gameProgressStatus = GameProgressStatus::FTUE;
      manager->ShowFTUE();
    }
  }
  HttpManagerSettings();
  CreateSocket();
}

void DUZ_MARLO_TOLVI_SocketHandler::onDestroy() { socketManager.close(); }

// Only compares and warns; a difference changes no setting and does not stop the connection from
// being opened.
void DUZ_MARLO_TOLVI_SocketHandler::HttpManagerSettings() {
  // The networking layer's process settings are the module's already: at most 10 connections per
  // server, no keep-alive, no cache, no cookies, 120 s time-outs, no user agent.
  const tolvi::http::Settings& http = tolvi::http::processSettings();
  if (http.maxConnectionsPerHost != 10 || http.keepAlive || http.cookies || http.httpCache || !http.userAgent.empty()) {
    core::logWarning(std::string(kTag) + "HttpManagerSettings || the process HTTP settings differ from the game's");
  }
}

void DUZ_MARLO_TOLVI_SocketHandler::CreateSocket() {
  if (socketManager.connected()) socketManager.disconnect();
  socketURL = gamenet::withPath(socketURL, gamenet::PathRule::UnlessPresent);
  // Set after the disconnect above, whose handler writes Disconnect; the other order would leave
  // the new connection starting with the old one's state.
  socketState = SocketState::None;
  if (auto* manager = gameManager()) manager->Log(std::string(kTag) + "CreateSocket || " + socketURL);
  socketManager.open(socketURL);
  // OnSocketConnect closes this screen again. The tutorial is left uncovered while the connection
  // opens behind it.
  if (hostMode() && !hostConfig().lobbyData.IsFTUE) openLoading(kPleaseWait);
  if (auto* watchdog = rejoin()) watchdog->StartCheckAndReconnectFunction();
  RegisterEvents();
  auto* manager = gameManager();
  if (manager != nullptr && manager->heartBeatManager != nullptr) manager->heartBeatManager->CheckInternetWithPINGPONG();
}

void DUZ_MARLO_TOLVI_SocketHandler::RegisterEvents() {
  // The connection registers its connect, disconnect and error handlers and the "res" listener on
  // every manager it opens (see the constructor).
}

// Three cases: with no manager yet a full CreateSocket runs, an active socket is left alone, and
// an inactive one is connected again on the same manager and address. The first case returns early
// because CreateSocket starts the heartbeat check itself.
void DUZ_MARLO_TOLVI_SocketHandler::ConnectSocket() {
  const auto& manager = socketManager.manager();
  if (!manager) {
    CreateSocket();
    return;
  }
  if (manager->socket().active()) return;
  if (auto* game = gameManager()) game->Log(std::string(kTag) + "ConnectSocket || opening the connection again");
  manager->socket().connect();
  auto* game = gameManager();
  if (game != nullptr && game->heartBeatManager != nullptr) game->heartBeatManager->CheckInternetWithPINGPONG();
}

// Disconnects but does not call close(), unlike CloseAndRemoveSocket; does nothing when not
// connected.
void DUZ_MARLO_TOLVI_SocketHandler::CloseSocketForceFully() {
  if (socketManager.connected()) socketManager.disconnect();
}

void DUZ_MARLO_TOLVI_SocketHandler::CloseAndRemoveSocket() { socketManager.close(); }

// Exceptions from logging or sending end here as an error line, so callers get no sign of a failed
// send. Request logging also depends on isGameLogsEnable.
void DUZ_MARLO_TOLVI_SocketHandler::SendEventData(std::string_view envelope, std::string_view eventName) {
  try {
    auto* manager = gameManager();
    if (eventName != DUZ_MARLO_TOLVI_EventManager::kHeartBeat && manager != nullptr && manager->isGameLogsEnable) {
      manager->Log(std::string(kTag) + "SendEventData || " + std::string(eventName) + " || " + std::string(envelope));
    }
    // Only the sign-up is held back, and only one is kept: a second one made before the connect
    // overwrites the first.
    if (eventName == DUZ_MARLO_TOLVI_EventManager::kSignUp && !socketManager.connected()) {
      // Our client drops what is sent while disconnected: the sign-up waits for the connect.
      pendingSignUp_ = std::string(envelope);
      if (manager != nullptr) manager->Log(std::string(kTag) + "SendEventData || SIGNUP || kept for the next connect");
      return;
    }
    socketManager.send(eventName, envelope);
  } catch (const std::exception& e) {
    core::logError(std::string(kTag) + "SendEventData || " + e.what());
  }
}

void DUZ_MARLO_TOLVI_SocketHandler::OnSocketConnect() {
  if (!socketManager.connected()) return;
  socketState = SocketState::Connect;
  auto* manager = gameManager();
  if (manager != nullptr) {
    manager->Log(std::string(kTag) + "OnSocketConnect || connected");
    manager->MakeButtonInteractable();
    manager->HideNoInternetPanel();
  }
  closeLoading();
  // Must come before the pending check: when it sends a sign-up of its own it first clears
  // pendingSignUp_, so the block below does not send a second one for the same connect.
  SignUpDecision();
  if (pendingSignUp_ && socketManager.connected()) {
    // The text is moved out and the optional emptied before the send, so the same sign-up cannot
    // be picked up again by a later connect.
    std::string text = std::move(*pendingSignUp_);
    pendingSignUp_.reset();
    socketManager.send(DUZ_MARLO_TOLVI_EventManager::kSignUp, text);
  }
}

// Goes on after a recorded disconnect, or on the first connect in host mode. For example, a first
// host-mode connect in GAMEPLAY signs up and clears isFirstInteraction; another connect with
// isDisconnected false then returns at the test. In FTUE nothing is sent, and the disconnect mark
// is dropped so that it does not trigger a sign-up later.
void DUZ_MARLO_TOLVI_SocketHandler::SignUpDecision() {
  auto* manager = gameManager();
  DUZ_MARLO_TOLVI_RejoinController* watchdog = rejoin();
  const bool disconnected = watchdog != nullptr && watchdog->isDisconnected;
  if (manager == nullptr || !(disconnected || (hostMode() && isFirstInteraction))) return;
  isFirstInteraction = false;
  if (manager->gameProgressStatus == GameProgressStatus::GAMEPLAY) {
    openLoading(kPleaseWait);
    pendingSignUp_.reset();
    if (manager->eventManager != nullptr) manager->eventManager->SendSignUp(manager->totalPlayerCount);
  } else if (manager->gameProgressStatus == GameProgressStatus::FTUE) {
    if (watchdog != nullptr) watchdog->isDisconnected = false;
  }
}

void DUZ_MARLO_TOLVI_SocketHandler::OnSocketDisconnect(const std::string& reason) {
  auto* manager = gameManager();
  // A null manager counts as online, which is why the offline branch can use manager without a
  // test.
  const bool online = manager == nullptr || manager->IsInternetAvailable();
  if (!online) {
    closeLoading();
    manager->ShowNoInternetPanel();
    manager->ShowNetwork(4);
  }
  socketState = SocketState::Disconnect;
  if (online) openLoading(kReconnecting);
  // SignUpDecision reads this mark on the next connect; without it a reconnect after the first
  // interaction would not sign up again.
  if (auto* watchdog = rejoin()) watchdog->isDisconnected = true;
  if (manager != nullptr) manager->Log(std::string(kTag) + "OnSocketDisconnect || " + reason);
}

// Only logs; socketState and the loading screen stay as they were. The code is written as JSON, so
// a number 401 appears as 401 while a string keeps its quotes; content is used only when it is a
// string. Message "denied" with code 401 and no content gives "[CustomError denied, 401, ]".
void DUZ_MARLO_TOLVI_SocketHandler::OnSocketError(const socketio::ConnectError& error) {
  // "[CustomError message, code, content]": the code and content of the error's data, when any.
  std::string code, content;
  if (error.data.is_object()) {
    if (auto it = error.data.find("code"); it != error.data.end() && !it->is_null()) code = it->dump();
    if (auto it = error.data.find("content"); it != error.data.end() && it->is_string()) content = it->get<std::string>();
  }
  core::logError(std::string(kTag) + "OnSocketError || [CustomError " + error.message + ", " + code + ", " + content + "]");
}

void DUZ_MARLO_TOLVI_SocketHandler::OnResponse(const socketio::Event& event) {
  const gamenet::Envelope::Unwrapped message = envelope_.unwrap(event);
  // An empty message returns before socketState is touched; one that cannot be unwrapped still
  // sets Running, since something did arrive, but is logged and not passed on.
  if (message.status == gamenet::Envelope::Unwrapped::Status::Empty) return;
  if (!message.ok()) {
    socketState = SocketState::Running;
    core::logError(std::string(kTag) + "res || " + message.problem);
    return;
  }
  socketState = SocketState::Running;
  if (auto* manager = gameManager(); manager != nullptr && manager->socketEventReceiver != nullptr) {
    manager->socketEventReceiver->ReceiveData(message.text);
  }
}

// Takes the same path to the receiver as OnResponse, but text that cannot be unwrapped is dropped
// without a log line or a change of state.
void DUZ_MARLO_TOLVI_SocketHandler::ReceiveText(std::string_view text) {
  const gamenet::Envelope::Unwrapped message = envelope_.unwrapText(text);
  if (!message.ok()) return;
  socketState = SocketState::Running;
  if (auto* manager = gameManager(); manager != nullptr && manager->socketEventReceiver != nullptr) {
    manager->socketEventReceiver->ReceiveData(message.text);
  }
}

}  // namespace DUZ_MARLO_TOLVI
