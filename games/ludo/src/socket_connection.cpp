/*
 * Opens the game's socket, follows its state and hands incoming messages to the event receiver.
 * onStart picks the URL and CreateSocket starts the heartbeat checks and opens the link. The
 * transport callbacks then only update flags and panels, because signing up waits until the
 * receiver passes the server's CONNECTION_SUCCESS to OnSocketConnected. There isDisconnected
 * separates a first connection from a return after a drop. onPause closes and reopens the link
 * around a trip to the background.
 */
#include "socket_connection.h"

#include <exception>
#include <stdexcept>

#include "ftue_manager.h"
#include "game_manager.h"
#include "heart_beat_manager.h"
#include "ludo_connection_recipe.h"
#include "ludo_host_config.h"
#include "ludo_number_ui_manager.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "socket_number_evnet_receiver.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/server_url.h"
#include "tolvi/tween/value_tweens.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;
namespace socketio = tolvi::socketio;

namespace {

constexpr const char* kTag = "SocketConnection || ";
constexpr const char* kResendSignUp = "ResendSignUp";

// With no GameManager the answer is host mode, so the URL comes from the host config and a token
// is sent.
bool hostMode() {
  auto* manager = GameManager::instace();
  return manager == nullptr || manager->gameRunOnSdk;
}

HeartBeatManager* heartbeat() { return HeartBeatManager::instance(); }
LudoNumberUiManager* screens() { return LudoNumberUiManager::instance(); }

void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

}  // namespace

SocketConnection::SocketConnection()
    : socketManager(ludoConnectionSettings(), ludoFraming(), ludoRequestRules()), envelope_(ludoEnvelopeSettings()) {
  socketManager.auth = []() -> std::optional<nlohmann::json> {
    if (!hostMode()) return std::nullopt;
    return nlohmann::json{{"token", hostConfig().accessToken.str()}};
  };
  socketManager.on_connect = [this] { OnConnect(); };
  socketManager.on_connect_error = [this](const socketio::ConnectError& error) { OnError(error); };
  socketManager.on_disconnect = [this](const std::string& reason) { OnDisconnect(reason); };
  socketManager.on_message = [this](const socketio::Event& event) { OnMessage(event); };
}

void SocketConnection::onWake() {
  // callLater and cancel refer to this operation by its name, so it is registered on wake, ahead
  // of the connection that schedules it.
  registerOperation(kResendSignUp, [this] { ResendSignUp(); });
  ConnectingMsg();
}

void SocketConnection::onStart() {
  try {
    engine().setRunInBackground(true);
    socketUrl = StartUrl();
    InterNetCheck();
    const auto& lobby = hostConfig().lobbyData;
    // socketUrl is already filled here, so CreateSocket can still connect later. Until then
    // neither the link nor the heartbeat checks run.
    if (hostMode() && lobby.IsFTUE && lobby.gameModeName != kClassic) {
      if (auto* ftue = FTUEManager::instance()) ftue->ShowTutorial();
      return;
    }
    CreateSocket();
  } catch (const std::exception& e) {
    StartFailed(e.what());
  }
}

std::string SocketConnection::StartUrl() const {
  if (!hostMode()) {
    // A negative enum value turns into a huge size_t and fails the same range check as one past
    // the end. An empty list fails for every value.
    const auto index = static_cast<std::size_t>(serverType);
    if (index >= ALLServerURL.size()) throw std::runtime_error("no server URL for serverType " + std::to_string(index));
    return ALLServerURL[index];
  }
  const auto& socket = hostConfig().socketDetails;
  // The parsed number serves only as a check; hostWithPort is given the original text.
  const auto port = core::parseInt(socket.portNumber.str());
  if (!port) throw std::runtime_error("the port number is no integer");
  return gamenet::hostWithPort(socket.hostURL.str(), socket.portNumber.str());
}

void SocketConnection::StartFailed(const std::string& why) {
  core::logError(std::string(kTag) + "Start || " + why);
  // The loading tween loops without end, so it has to be killed here or it would go on writing to
  // the text behind the error popup.
  if (loadingTween_.isActive()) loadingTween_.kill();
  show(loadingText, false);
  if (auto* s = screens()) s->ShowStartError(startErrorMessage);
}

void SocketConnection::onDisable() {
  if (loadingTween_.isActive()) loadingTween_.kill();
}

// The callbacks set in the constructor hold a plain this, so the connection is closed before this
// component goes away.
void SocketConnection::onDestroy() { socketManager.close(); }

void SocketConnection::CreateSocket() {
  if (auto* h = heartbeat()) {
    h->StartCheckAndReconnectFunction();
    h->CallSendPingInvoke();
  }
  SocketConnectionStart(socketUrl);
}

void SocketConnection::SocketConnectionStart(const std::string& url) {
  if (auto* h = heartbeat()) h->StartCheckAndReconnectFunction();
  // The completed URL is stored back, and CreateSocket passes it in again on a reconnect.
  // UnlessPresent keeps that second pass from adding the path twice.
  socketUrl = gamenet::withPath(url, gamenet::PathRule::UnlessPresent);
  core::logInfo(std::string(kTag) + "SocketConnectionStart || " + socketUrl);
  // Set before open, so that a callback arriving during the call could clear it and not be
  // overwritten afterwards.
  connecting_ = true;
  // `open` disconnects and closes the previous manager before the new one exists.
  socketManager.open(socketUrl);
}

void SocketConnection::OnConnect() {
  connecting_ = false;
  show(noInternetPopUp, false);
  show(FTUENoInterNetPopUp, false);
  if (auto* h = heartbeat()) h->HideNoInternetConnectionPanel();
  if (auto* s = screens()) s->StopReconntionAnimation();
  core::logInfo(std::string(kTag) + "connect");
}

void SocketConnection::OnError(const socketio::ConnectError& error) {
  // isDisconnected is left alone: when a first attempt fails and a later one succeeds,
  // OnSocketConnected still treats it as a first connection.
  connecting_ = false;
  socketState = SocketState::Error;
  core::logError(std::string(kTag) + "error || " + error.message);
}

void SocketConnection::OnDisconnect(const std::string& reason) {
  connecting_ = false;
  socketState = SocketState::Disconnect;
  // This class never clears the flag, so after one drop its later CONNECTION_SUCCESS events take
  // the rejoin branch.
  isDisconnected = true;
  core::logWarning(std::string(kTag) + "disconnect || " + reason);
}

void SocketConnection::OnMessage(const socketio::Event& event) {
  // An event without a usable argument is skipped before the state changes, so it does not count
  // as a sign of a running game.
  if (!event.has(0) || event.arg(0).is_null()) return;
  socketState = SocketState::Running;
  const gamenet::Envelope::Unwrapped message = envelope_.unwrap(event);
  if (!message.ok()) {
    core::logError(std::string(kTag) + event.name() + " || " +
                   (message.problem.empty() ? std::string("the argument has no \"data\"") : message.problem));
    return;
  }
  if (auto* receiver = SocketNumberEvnetReceiver::instance()) receiver->ReciveData(message.text);
}

void SocketConnection::SendDataToSocket(const std::string& jsonDataToString, gamenet::GameConnection::AckHandler onComplete,
                                        std::string_view eventName) {
  // The namespace is spelled out because the parameter eventName hides the function of the same
  // name. Heartbeats are sent without a log line.
  if (eventName != LudoClassic::eventName(LudoNumberEventList::HEART_BEAT)) {
    core::logInfo(std::string(kTag) + "SendDataToSocket || " + std::string(eventName) + " || " + jsonDataToString);
  }
  socketManager.send(eventName, jsonDataToString, std::move(onComplete));
}

void SocketConnection::OnSocketConnected() {
  socketState = SocketState::Connect;
  // A request made while the link is down would be lost, so neither a sign-up nor a ping goes out.
  // The state has already moved to Connect by then.
  if (!socketManager.connected()) return;
  auto* manager = GameManager::instace();
  auto* ftue = FTUEManager::instance();
  const bool tutorialShowing = ftue != nullptr && ftue->panelShowing();
  const bool signUpPopup = screens() != nullptr && screens()->signUpPopupShowing();
  if (isDisconnected) {
    auto* answers = LudoNumbersAcknowledgementHandler::instance();
    // The table id decides between rejoining and signing up afresh. The sign-up popup matters only
    // without a table: with one held, Reconnect runs even if that popup shows.
    const bool tableHeld = answers != nullptr && answers->tableId.present();
    if (!tableHeld) {
      if (signUpPopup || tutorialShowing) {
        if (auto* s = screens()) s->StopReconntionAnimation();
      } else if (manager != nullptr) {
        manager->Signup();
      }
    } else if (tutorialShowing) {
      if (auto* s = screens()) s->StopReconntionAnimation();
    } else if (manager != nullptr) {
      manager->Reconnect();
    }
  } else if (!signUpPopup) {
    if (auto* s = screens()) s->ReconntionAnimation();
    ConnectingMsg();
    // With the default interval the sign-up goes out 2 seconds from now; CancelResendSignUp can
    // withdraw it until then.
    callLater(kResendSignUp, signupRetryStartInterval);
    isSignUpRepeatRunning = true;
  }
  if (auto* h = heartbeat()) h->CallSendPingInvoke();
}

void SocketConnection::ResendSignUp() {
  if (auto* manager = GameManager::instace()) manager->Signup();
}

void SocketConnection::CancelResendSignUp() { cancel(kResendSignUp); }

bool SocketConnection::IsInternetConnectedCheck() const {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as reachable, so the offline popups stay hidden.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void SocketConnection::FoceFullySocketDisconnet() {
  socketManager.disconnect();
  if (auto* s = screens()) s->ReconntionAnimation();
  ConnectingMsg();
}

void SocketConnection::InterNetCheck() {
  auto* h = heartbeat();
  if (IsInternetConnectedCheck()) {
    if (auto* ftue = FTUEManager::instance()) show(ftue->FTUEReconnationPanel, false);
    if (h != nullptr) h->HideNoInternetConnectionPanel();
  } else {
    show(noInternetPopUp, true);
    show(FTUENoInterNetPopUp, true);
    if (h != nullptr) h->SetCloseButtonInteractable(false);
  }
}

void SocketConnection::ConnectingMsg() {
  // The running tween is stopped first, otherwise two of them would write to the same text.
  if (loadingTween_.isActive()) loadingTween_.kill();
  show(loadingText, true);
  if (typeText == nullptr) return;
  typeText->setText("PLEASE WAIT");
  // The lambdas hold their own copy of the pointer, so assigning typeText later does not redirect
  // a running tween. The text grows from "PLEASE WAIT" by three dots within a second, then starts
  // over.
  tolvi::ui::Text* text = typeText;
  loadingTween_ = tolvi::tween::text([text] { return text->text(); }, [text](const std::string& t) { text->setText(t); },
                                     "PLEASE WAIT...", 1.0, text)
                      .setLoops(-1);
}

void SocketConnection::OnClickConnect() {
  object().setActive(false);
  // The popups go up before the attempt and OnConnect takes them down, so they remain if the
  // attempt fails.
  show(noInternetPopUp, true);
  show(FTUENoInterNetPopUp, true);
  if (auto* h = heartbeat()) h->SetCloseButtonInteractable(false);
  CreateSocket();
}

void SocketConnection::onPause(bool paused) {
  auto* manager = GameManager::instace();
  if (manager == nullptr || manager->gameState == GameState::idel) return;
  if (paused) {
    // Set by hand, without relying on a disconnect callback for a local disconnect, so that the
    // CONNECTION_SUCCESS after the return takes the rejoin branch.
    isDisconnected = true;
    FoceFullySocketDisconnet();
  } else {
    if (auto* s = screens()) s->ReconntionAnimation();
    CreateSocket();
  }
}

}  // namespace LudoClassic
