/*
 * Opens the game link, signs the player up once it is connected and passes incoming messages to
 * the receiver. Control starts in ConnectToSocket, returns through the link's callbacks to
 * SocketConnected, and goes on to sendSignUp and Ack_SignUp. A missing or failed answer runs
 * through CheckForSignUpAck, Retry and resendAfter back to sendSignUp. These steps share the queue
 * entry named SIGN_UP, whose try count has to survive each re-send for the limit to work.
 */
#include "tcp_socket_connection.h"

#include "tcp_buy_in.h"
#include "tcp_game_play_ui.h"
#include "tcp_host_config.h"
#include "tcp_internet_handler.h"
#include "tcp_rejoin_manager.h"
#include "tcp_signal_manager.h"
#include "tcp_socket_event_manager.h"
#include "tcp_socket_event_receiver.h"
#include "tcp_socket_handler.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "TCP_SocketConnection || ";

const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{.key = gamenet::EnvelopeSettings::Key::EventName}};
  return reader;
}

}  // namespace

// The pointer leads into the map itself, so a change to TryCount lasts; it stays valid until that
// name is removed.
TCP_SocketConnection::Request* TCP_SocketConnection::RequestQueue::find(const std::string& name) {
  auto it = reqQueue.find(name);
  return it == reqQueue.end() ? nullptr : &it->second;
}

// Returns copies in the map's alphabetical order, not in the order of sending.
std::vector<std::string> TCP_SocketConnection::RequestQueue::names() const {
  std::vector<std::string> out;
  for (const auto& [name, request] : reqQueue) out.push_back(name);
  return out;
}

gamenet::ConnectionSettings TCP_SocketConnection::SocketOptions() {
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::WebSocket,
                                     .reconnection = false,
                                     .connectTimeoutMs = 20000,
                                     .path = gamenet::PathRule::UnlessPresent};
}

std::vector<std::string> TCP_SocketConnection::eventNames() {
  return {kCustomEventNames.begin(), kCustomEventNames.end()};
}

// The handlers are in place before onStart opens the link, so the first connect already finds
// them. They capture this, which is why onDestroy closes the link.
TCP_SocketConnection::TCP_SocketConnection() {
  link.auth = [] { return std::optional<nlohmann::json>(nlohmann::json::object()); };
  link.on_connect = [this] { SocketConnected(); };
  link.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { SocketError(error.message); };
  link.on_disconnect = [this](const std::string& reason) { SocketDisconnected(reason); };
  link.on_message = [this](const tolvi::socketio::Event& event) { OnMessage(event); };
  link.listen("res", [](const tolvi::socketio::Event& event) {
    core::logInfo(std::string(kPrefix) + "res || " + event.argText(0).value_or(""));
    event.ack("CHECK FOR EMITACK IS WORKING OR NOT");
  });
}

void TCP_SocketConnection::onWake() {
  engine().setRunInBackground(canRunInBG);
  if (auto* device = tolvi::device::Device::current()) device->setRunInBackground(canRunInBG);
  // callLater and cancel refer to the guard by this name, so it is registered here, before onStart
  // can lead to a sign-up.
  registerOperation(kSignUpGuard, [this] { CheckForSignUpAck(); });
}

void TCP_SocketConnection::onStart() { ConnectToSocket(); }

void TCP_SocketConnection::onDestroy() { link.close(); }

void TCP_SocketConnection::Connect() {
  core::logInfo(std::string(kPrefix) + "Connect");
  ConnectToSocket();
}

// A bad port or index returns before socketURL and the link are touched, so a connection that is
// already open stays as it was. The port is parsed only as a check: "443" passes, "44x" ends in
// the popup, and the text itself goes into the URL.
void TCP_SocketConnection::ConnectToSocket() {
  std::string url;
  if (isGameRunningOnSDK) {
    const auto& socket = hostConfig().socketDetails;
    const std::string& port = socket.portNumber.str();
    if (!core::parseInt(port)) {
      core::logError(std::string(kPrefix) + "the port \"" + port + "\" is no decimal integer: no connection");
      if (auto* hud = TCP_GamePlayUI::instance()) hud->OpenErrorPopup("The game server's address is not valid.");
      return;
    }
    url = gamenet::hostWithPort(socket.hostURL.str(), port);
  } else {
    if (urlIndexOfDropdown < 0 || urlIndexOfDropdown >= static_cast<int>(serverURL.size())) {
      core::logError(std::string(kPrefix) + "no developer server at index " + std::to_string(urlIndexOfDropdown));
      return;
    }
    url = serverURL[static_cast<std::size_t>(urlIndexOfDropdown)];
    core::logInfo(std::string(kPrefix) + "developer server " + std::to_string(urlIndexOfDropdown) + " || " + url);
  }
  socketURL = url;
  StartSocketConnection(std::move(url));
}

void TCP_SocketConnection::StartSocketConnection(std::string url) {
  url = gamenet::withPath(std::move(url), gamenet::PathRule::UnlessPresent);
  socketURL = url;
  // A guard left from the previous link would otherwise count a missing answer against the new
  // one.
  CancelSignUpAck();
  closedBySelf = false;
  core::logInfo(std::string(kPrefix) + "StartSocketConnection || " + url);
  // The move empties url, so the copy to socketURL and the log line have to come first.
  link.open(std::move(url));
  if (auto* signal = TCP_SignalManager::instance()) signal->StartSignalChecking();
}

void TCP_SocketConnection::OnMessage(const tolvi::socketio::Event& event) {
  const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
  if (message.status == gamenet::Envelope::Unwrapped::Status::Malformed) {
    core::logError(std::string(kPrefix) + event.name() + " || " + message.problem);
    return;
  }
  if (event.name() != "HEART_BEAT") core::logInfo(std::string(kPrefix) + event.name() + " || " + message.text);
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd(event.name(), message.text);
}

void TCP_SocketConnection::SocketConnected() {
  // Here and in the disconnect and error handlers the state is written before the watchdog is
  // called, so whatever it reads then is the new state.
  socketState = Enum_SocketState::Connected;
  core::logInfo(std::string(kPrefix) + "SocketConnected");
  for (const std::string& name : _requestQueue.names()) core::logInfo(std::string(kPrefix) + "queued || " + name);
  auto* popup = TCP_InternetHandler::instance();
  if (popup && popup->isInternetDisconnected) popup->EnableInternetBTN();
  else CallSignUp();
  if (auto* watchdog = TCP_SocketHandler::instance()) watchdog->SocketInitiated();
  if (auto* signal = TCP_SignalManager::instance()) signal->CallSendPingInvoke();
}

void TCP_SocketConnection::SocketDisconnected(const std::string& reason) {
  core::logInfo(std::string(kPrefix) + "SocketDisconnected || " + reason);
  socketState = Enum_SocketState::Disconnect;
  // The table's own close leaves the watchdog as the closer set it (a lost link stops it).
  if (closing_) return;
  if (auto* watchdog = TCP_SocketHandler::instance()) watchdog->SocketInitiated();
}

void TCP_SocketConnection::SocketError(const std::string& error) {
  core::logError(std::string(kPrefix) + "SocketError || " + error);
  socketState = Enum_SocketState::Error;
  CancelSignUpAck();
  if (auto* watchdog = TCP_SocketHandler::instance()) watchdog->SocketInitiated();
}

bool TCP_SocketConnection::SendDataToSocket(const std::string& jsonData, OnCallBack callback, Enum_CustomEvents events) {
  const std::string name(eventName(events));
  if (events != Enum_CustomEvents::HEART_BEAT) core::logInfo(std::string(kPrefix) + "SendDataToSocket || " + name + " || " + jsonData);
  // Queued before the send and whatever its result. An entry already under this name stays as it
  // is, so a repeated sign-up keeps its raised try count but also the first payload; a re-send
  // builds its body anew instead of reading it from here.
  _requestQueue.add(Request{name, 1, jsonData});
  const auto watch = this->watch();
  return link.send(name, jsonData, [callback = std::move(callback)](const std::string& answer) {
    if (callback) callback(answer);
  });
}

void TCP_SocketConnection::CallSignUp() {
  sendSignUp();
}

// The result of the send is ignored: with retry on, a sign-up that never went out simply gets no
// answer, and the guard turns that into a retry step. Without a builder the body is an empty JSON
// object.
void TCP_SocketConnection::sendSignUp() {
  auto* builder = TCP_SocketEventManager::Instance();
  const std::string body = builder ? builder->SignIn() : std::string("{}");
  SendDataToSocket(body, [this](const std::string& ack) { Ack_SignUp(ack); }, Enum_CustomEvents::SIGN_UP);
  armSignUpGuard();
}

void TCP_SocketConnection::armSignUpGuard() {
  if (!gameConfig.isSignUpRetry) return;
  // Cancelling first leaves one guard pending, timed from the latest send.
  cancel(kSignUpGuard);
  callLater(kSignUpGuard, gameConfig.NetworkPingTime + 2.0);
}

void TCP_SocketConnection::CancelSignUpAck() { cancel(kSignUpGuard); }

void TCP_SocketConnection::Ack_SignUp(const std::string& acknowledementsdata) {
  CancelSignUpAck();
  core::logInfo(std::string(kPrefix) + "Ack_SignUp || " + acknowledementsdata);
  auto answer = TCP_Utils::ConvertStringToModelClass<TCP_Signup_Model>(acknowledementsdata, "TCP_SocketConnection || Ack_SignUp");
  // Text that cannot be parsed and an answer that reports failure take the same path as a guard
  // that ran out. With isSignUpRetry off that path returns at once, so nothing is sent again.
  if (!answer || TCP_SocketEventReceiver::CheckFailureEvent(acknowledementsdata)) {
    CheckForSignUpAck();
    return;
  }
  // The reset has to run before the receiver gets the answer below, or it would clear what the
  // answer has just set up.
  TCP_StackManager::FireReset(false);
  if (auto* rejoin = TCP_RejoinManager::instance()) rejoin->isPlayerMinMax = false;
  if (auto* hud = TCP_GamePlayUI::instance()) hud->Animation_Loading(false);
  const bool fresh = answer->data && !answer->data->FTUEDATA && !answer->data->reconnection;
  if (isGameRunningOnSDK) {
    if (fresh) {
      SendDataToSocket(TCP_SocketEventManager::SelectSliderChips(answer->data->entryFee),
                       [](const std::string& ack) {
                         // The buy-in is looked up when the answer arrives, not captured now,
                         // because it may be gone by then.
                         if (auto* buyIn = TCP_BuyIn::instance()) buyIn->Ack_SelectSlider(ack);
                       },
                       Enum_CustomEvents::SELECT_AVAILABLE_CHIP);
    }
  } else if (auto* buyIn = TCP_BuyIn::instance()) {
    buyIn->ShowBuyInPanel("1");
  }
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd("SIGN_UP", acknowledementsdata);
  // Removing the entry lets the next sign-up start again at try 1.
  if (gameConfig.isSignUpRetry) ProcessRequest(std::string(eventName(Enum_CustomEvents::SIGN_UP)));
}

void TCP_SocketConnection::CheckForSignUpAck() {
  if (!gameConfig.isSignUpRetry) return;
  Retry(std::string(eventName(Enum_CustomEvents::SIGN_UP)), [] {
    core::logError(std::string(kPrefix) + "no sign-up answer: the link is lost");
    if (auto* signal = TCP_SignalManager::instance()) signal->setReconetPopUp("SIGN_UP");
  });
}

// Does nothing for a name that is not queued. Requests enter with TryCount 1, so a
// RequestRetryCount of 3 means three sends in all: the first two failures raise the count to 2 and
// 3 and re-send, and the third gives up. The first onFailure given for a name is kept and later
// ones are ignored.
void TCP_SocketConnection::Retry(const std::string& name, std::function<void()> onFailure) {
  Request* request = _requestQueue.find(name);
  if (!request) return;
  _onFailure.try_emplace(name, std::move(onFailure));
  if (request->TryCount < gameConfig.RequestRetryCount) {
    request->TryCount += 1;
    core::logInfo(std::string(kPrefix) + "Retry || " + name + " || try " + std::to_string(request->TryCount));
    startRoutine(resendAfter(gameConfig.RequestRetryDelay, name));
    return;
  }
  core::logError("Request send limit exceeded");
  // The handler is moved out and both entries are erased before it runs, so it can start the same
  // request afresh without meeting the used-up count.
  auto failure = std::move(_onFailure[name]);
  _onFailure.erase(name);
  _requestQueue.remove(name);
  if (failure) failure();
}

// The name is taken by value because the routine outlives the call: CheckForSignUpAck passes a
// temporary string, and a reference would dangle after the wait.
tolvi::core::Routine TCP_SocketConnection::resendAfter(double seconds, std::string name) {
  co_await tolvi::core::wait::seconds(seconds);
  if (name == eventName(Enum_CustomEvents::SIGN_UP)) sendSignUp();
}

void TCP_SocketConnection::ForcefullyCloseSocket() {
  closedBySelf = true;
  socketState = Enum_SocketState::Disconnect;
  // While this flag is up, a disconnect callback raised inside link.disconnect() records the state
  // and returns before it reaches the watchdog.
  closing_ = true;
  link.disconnect();
  closing_ = false;
  link.close();
  socketState = Enum_SocketState::Disconnect;
}

// Unlike ForcefullyCloseSocket this neither closes the link nor raises closing_, so the disconnect
// callback still notifies the watchdog. closedBySelf is set first so that the callback already
// finds it true.
void TCP_SocketConnection::DisconnectBySelf(std::string_view why) {
  if (!hasManager()) return;
  core::logInfo(std::string(kPrefix) + "disconnect || " + std::string(why));
  closedBySelf = true;
  link.disconnect();
}

// A missing device counts as offline.
bool TCP_SocketConnection::IsInternetConnectionAvailable() {
  auto* device = tolvi::device::Device::current();
  return device && device->reachability() != tolvi::device::Reachability::NotReachable;
}

}  // namespace TeenPatti
