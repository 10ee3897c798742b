/*
 * Runs the game's socket link from the first network check to the forced close and restart.
 * StartSocketConnection polls for a network in a routine, SocketConnectionStart opens the link,
 * and OnSocketConnected sends the sign-up, whose answer goes through signupResponse to the event
 * receiver. Later messages take the path onEvent, envelope, receiver. The flag isApplicationPaused
 * ties the parts together: ForceSocketClose sets it, onPause reads it to decide on a restart, and
 * the next connect passes it to the sign-up and clears it. Three routine handles (socket,
 * signUpGuard_, reconnectionCorotine) keep at most one tracked poll, answer wait and scene reload.
 */
#include "dominoes_socket_connection.h"

#include <exception>
#include <optional>

#include "dominoes_game_manager.h"
#include "dominoes_host_config.h"
#include "dominoes_internet_handler.h"
#include "dominoes_reconnection_manager.h"
#include "dominoes_show_popup_manager.h"
#include "dominoes_socket_event_manger.h"
#include "dominoes_socket_event_receiver.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Dominoes {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "DominoesSocketConnection || ";
constexpr const char* kSceneName = "Dominoes";

// One shared reader, built at the first call and kept for the rest of the run, since its settings
// are fixed.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{
      gamenet::EnvelopeSettings{.argument = gamenet::EnvelopeSettings::Argument::DataText,
                                .key = gamenet::EnvelopeSettings::Key::EventName}};
  return reader;
}

std::vector<std::string> eventNames() {
  std::vector<std::string> names;
  for (std::string_view name : kDominoesEventNames) names.emplace_back(name);
  return names;
}

std::string state(DominoesSocketState s) { return std::string(gamenet::stateName(s)); }

}  // namespace

gamenet::ConnectionSettings DominoesSocketConnection::SetSocketOption(int socketTimeoutSeconds) {
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::WebSocket,
                                     .reconnection = true,
                                     .connectTimeoutMs = gamenet::ConnectionSettings::timeoutFromSeconds(socketTimeoutSeconds),
                                     .path = gamenet::PathRule::UnlessPresent};
}

// SIGNUP is the one request set to carry an acknowledgement, because its answer arrives through
// the callback given to SendDataACK. Any other request falls under the default without one.
gamenet::RequestRules DominoesSocketConnection::RequestRules() {
  gamenet::RequestRules rules{.others = {.ack = false, .volatileEmit = false}};
  rules.set(std::string(eventName(DominoesEvents::SIGNUP)), {.ack = true, .volatileEmit = false});
  return rules;
}

bool DominoesSocketConnection::IsInternetConnection() { return DominoesInternetHandler::IsInternetConnection(); }

void DominoesSocketConnection::onWake() {
  // The object must outlive scene loads: ReconnectionCall runs on it while the scene is being
  // reloaded, and the open connection belongs to it.
  object().keepAcrossLoads();
  engine().setRunInBackground(false);
  if (auto* device = tolvi::device::Device::current()) {
    device->setRunInBackground(false);
    device->setMultiTouch(false);
  }
  if (auto* gm = DominoesGameManager::Inst()) gm->ChangeScreen(kSplashScreen);
}

void DominoesSocketConnection::onStart() {
  auto* gm = DominoesGameManager::Inst();
  // onWake asks for the splash screen, so a normal launch passes this test. With another screen
  // showing, or with no game manager, nothing is started from here.
  if (gm != nullptr && gm->CurrentScreen == kSplashScreen) StartSocketConnection();
}

void DominoesSocketConnection::onDestroy() {
  // The handlers registered on the connection hold a pointer to this object, so the link is closed
  // while the object still exists.
  if (socketManager_) socketManager_->close();
}

void DominoesSocketConnection::onPause(bool paused) {
  if (paused) {
    core::logInfo(std::string(kPrefix) + "the app went to the background");
    ForceSocketClose();
    return;
  }
  core::logInfo(std::string(kPrefix) + "the app came back || isApplicationPaused " + (isApplicationPaused ? "true" : "false"));
  // Going to the background set the flag through ForceSocketClose, so a return restarts the link.
  // A resume call with the flag still false, with no forced close before it, leaves the connection
  // alone.
  if (isApplicationPaused) StartSocketConnection();
}

// Can be called again at any time: a poll still waiting is stopped first, so two polls never race
// to open the connection.
void DominoesSocketConnection::StartSocketConnection() {
  stopRoutine(socket);
  // In host mode the address is rebuilt from the configuration at each start, replacing the
  // completed one kept from the last start. In developer mode SocketUrl is used as it stands.
  if (isGameRunOnSDK) {
    const TolviSDK::SDKConfigData& c = hostConfig();
    SocketUrl = gamenet::hostWithPort(c.socketDetails.hostURL.str(), c.socketDetails.portNumber.str());
  }
  socket = startRoutine(CheckHTTPCall());
}

// Waits for a network, then opens the connection. The check comes before the wait, so a device
// that is online goes straight on and never sees the panel. With pollSeconds at 0.1 and a network
// that appears after 0.25 s, the checks at 0, 0.1 and 0.2 s fail, the panel is requested three
// times, and the check at about 0.3 s passes. The panel stays up until OnSocketConnected hides it.
core::Routine DominoesSocketConnection::CheckHTTPCall() {
  while (!IsInternetConnection()) {
    co_await core::wait::realSeconds(pollSeconds);
    ShowNoInternetPopup();
  }
  // The poll is over, so its handle is dropped before the connection opens and a later
  // stopRoutine(socket) finds no poll to stop.
  socket = {};
  SocketConnectionStart(SocketUrl);
}

void DominoesSocketConnection::SocketConnectionStart(const std::string& address) {
  try {
    SocketUrl = gamenet::withPath(address, gamenet::PathRule::UnlessPresent);
    // The connection object and its handlers are made once and reused by later starts.
    // SocketTimeout is therefore read at the first start; changing it afterwards has no effect on
    // this object.
    if (!socketManager_) {
      socketManager_ = std::make_unique<gamenet::GameConnection>(SetSocketOption(SocketTimeout),
                                                                 gamenet::Framing::perName(eventNames()), RequestRules());
      RegisterCustomEvents();
    }
    // A sign-up wait left from the previous link must not run out during the new one, or it would
    // close a connection that has just been opened.
    stopRoutine(signUpGuard_);
    core::logInfo(std::string(kPrefix) + "SocketConnectionStart || " + SocketUrl);
    // The kit closes the previous manager first, whatever its state.
    socketManager_->open(SocketUrl);
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SocketConnectionStart || " + e.what());
  }
}

void DominoesSocketConnection::RegisterCustomEvents() {
  gamenet::GameConnection& link = *socketManager_;
  // The token is looked up when the handler runs, not when it is registered, so a changed token is
  // picked up without registering again. Developer mode without a request builder sends an empty
  // text.
  link.auth = [this]() -> std::optional<nlohmann::json> {
    if (isGameRunOnSDK) return nlohmann::json{{"token", hostConfig().accessToken.str()}};
    auto* requests = DominoesSocketEventManger::instance();
    return nlohmann::json{{"token", requests != nullptr ? requests->tovik : std::string()}};
  };
  link.on_connect = [this] { OnSocketConnected(); };
  link.on_disconnect = [this](const std::string& reason) { OnSocketDisconnected(reason); };
  link.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { OnError(error); };
  link.on_message = [this](const tolvi::socketio::Event& event) { onEvent(event); };
}

void DominoesSocketConnection::onEvent(const tolvi::socketio::Event& event) {
  const std::string& name = event.name();
  // Heartbeats are left out of the log here, as in SendEventData and ReceiveData, since they
  // repeat for as long as the link is up.
  if (name != eventName(DominoesEvents::HEART_BEAT)) core::logInfo(std::string(kPrefix) + "received || " + name);
  if (!socketManager_) return;
  const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
  if (!message.ok()) {
    core::logError(std::string(kPrefix) + name + " || " +
                   (message.status == gamenet::Envelope::Unwrapped::Status::Malformed ? message.problem
                                                                                      : std::string("the event carries no message")));
    return;
  }
  // Set only after the envelope has been read, so a malformed or empty event leaves the state as
  // it was. It comes before the receiver is called, so handlers already see Running.
  socketState = DominoesSocketState::Running;
  if (auto* receiver = DominoesSocketEventReceiver::instance()) receiver->ReceiveData(message.text, name);
}

void DominoesSocketConnection::OnSocketConnected() {
  core::logInfo(std::string(kPrefix) + "OnSocketConnected");
  socketState = DominoesSocketState::Connect;
  if (auto* gm = DominoesGameManager::Inst()) gm->SetNoInternetPopup(false);
  if (auto* monitor = DominoesInternetHandler::Inst()) monitor->CheckInternetWithHEARTBEAT();
  // The flag has to be read before it is cleared. After a return from the background it is true,
  // so this sign-up carries fromBack true; if the client then reconnects by itself, the next one
  // carries false.
  SendSignUp(isApplicationPaused);
  isApplicationPaused = false;
}

void DominoesSocketConnection::SendSignUp(bool fromBack) {
  auto* requests = DominoesSocketEventManger::instance();
  if (requests == nullptr) {
    core::logError(std::string(kPrefix) + "SIGNUP || no request builder in the scene");
    return;
  }
  // The answer handler stops the wait before it processes the answer, so slow work on the answer
  // cannot end in a restart.
  SendDataACK(requests->SIGNUP(fromBack), DominoesEvents::SIGNUP, [this](const std::string& answer) {
    stopRoutine(signUpGuard_);
    signupResponse(answer);
  });
  // Replaces any older wait, so two sign-ups close together leave one, counted from the later. It
  // starts even when SendDataACK had no open manager to send with, and running out then restarts
  // the link.
  stopRoutine(signUpGuard_);
  signUpGuard_ = startRoutine(signUpAnswerWait());
}

core::Routine DominoesSocketConnection::signUpAnswerWait() {
  co_await core::wait::realSeconds(signUpAnswerSeconds);
  // ForceSocketClose stops signUpGuard_, which is this very routine. Emptying the handle first
  // keeps the routine from being stopped before it reaches StartSocketConnection.
  signUpGuard_ = {};
  core::logError(std::string(kPrefix) + "SIGNUP || no answer in " + std::to_string(static_cast<int>(signUpAnswerSeconds)) +
                 " s: the connection starts again");
  // The forced close also sets isApplicationPaused, so the sign-up after this restart goes out
  // with fromBack true.
  ForceSocketClose();
  StartSocketConnection();
}

void DominoesSocketConnection::signupResponse(const std::string& answer) {
  auto* receiver = DominoesSocketEventReceiver::instance();
  if (receiver == nullptr) return;
  auto read = receiver->ReadSignUp(answer);
  if (!read) return;
  if (read->data.GAME_TABLE_INFO.isRejoin) {
    // Must be set before the receiver gets the answer, because SignUpReceiveData hands a rejoin on
    // to ReconnectionAction at once.
    if (auto* rejoin = DominoesReconnectionManager::Inst()) rejoin->ReconnectionPilesPlace = true;
  }
  receiver->SignUpReceiveData(*read);
}

void DominoesSocketConnection::SendEventData(const std::string& text, DominoesEvents event) {
  try {
    const std::string_view name = eventName(event);
    if (event != DominoesEvents::HEART_BEAT) {
      core::logInfo(std::string(kPrefix) + "SendEventData || " + state(socketState) + " || " + std::string(name) + " || " + text);
    }
    // Without a manager the request is dropped, not queued, though the log line above has already
    // been written.
    if (socketManager_ && socketManager_->manager()) socketManager_->send(name, text);
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SendEventData || " + e.what());
  }
}

void DominoesSocketConnection::SendDataACK(const std::string& text, DominoesEvents event, AckHandler callback) {
  try {
    const std::string_view name = eventName(event);
    // When there is no manager the callback is never called, so a caller that depends on an answer
    // needs its own time limit, as SendSignUp has.
    if (socketManager_ && socketManager_->manager()) socketManager_->send(name, text, std::move(callback));
    core::logInfo(std::string(kPrefix) + "SendDataACK || " + state(socketState) + " || " + std::string(name) + " || " + text);
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SendDataACK || " + e.what());
  }
}

void DominoesSocketConnection::OnSocketDisconnected(const std::string& reason) {
  core::logInfo(std::string(kPrefix) + "OnSocketDisconnected || " + reason);
}

void DominoesSocketConnection::OnError(const tolvi::socketio::ConnectError& error) {
  // Both values stay empty unless the server's error data is an object with an integer "code" or a
  // text "content"; a code sent as text is ignored. Nothing but logging happens here.
  std::string code, content;
  if (error.data.is_object()) {
    if (auto c = error.data.find("code"); c != error.data.end() && c->is_number_integer()) code = std::to_string(c->get<int>());
    if (auto t = error.data.find("content"); t != error.data.end() && t->is_string()) content = t->get<std::string>();
  }
  core::logError(std::string(kPrefix) + "OnError || " + error.message + " || [CustomError ,  ErrorCode " + code +
                 ",  content " + content + "]");
}

void DominoesSocketConnection::ForceSocketClose() {
  core::logInfo(std::string(kPrefix) + "ForceSocketClose");
  // Marks the close as deliberate for the two later readers: onPause, which restarts on return,
  // and the next sign-up.
  isApplicationPaused = true;
  stopRoutine(signUpGuard_);
  if (socketManager_ && socketManager_->manager()) socketManager_->disconnect();
  if (auto* monitor = DominoesInternetHandler::Inst()) monitor->StopCheckInternet();
  stopRoutine(socket);
  if (auto* popups = DominoesShowPopupManager::Inst()) popups->CloseAllPopup();
  auto* gm = DominoesGameManager::Inst();
  if (gm != nullptr && gm->CurrentScreen == kGameBoardScreen) {
    // A second close during a running reload replaces that reload, so two sequences do not change
    // screens against each other.
    stopRoutine(reconnectionCorotine);
    reconnectionCorotine = startRoutine(ReconnectionCall());
  }
}

// Rebuilds the board in a fresh scene, one step at a time. The game manager and the rejoin manager
// are looked up after the load instead of being held across it, because the reload can replace
// them. The loading panel comes a frame after the screen change, when the new screen is already in
// place.
core::Routine DominoesSocketConnection::ReconnectionCall() {
  auto load = engine().scenes().loadAsync(kSceneName);
  co_await core::wait::op(load);
  co_await core::wait::endOfFrame();
  if (auto* gm = DominoesGameManager::Inst()) gm->ChangeScreen(kGameBoardScreen);
  co_await core::wait::nextFrame();
  co_await core::wait::endOfFrame();
  if (auto* rejoin = DominoesReconnectionManager::Inst()) rejoin->SetLoading(true);
  reconnectionCorotine = {};
}

void DominoesSocketConnection::ShowNoInternetPopup() {
  if (auto* gm = DominoesGameManager::Inst()) gm->SetNoInternetPopup(true);
}

}  // namespace Dominoes
