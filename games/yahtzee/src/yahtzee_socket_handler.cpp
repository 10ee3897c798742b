/*
 * Opens the game's Socket.IO connection and passes texts both ways. The scene start and a
 * repeating poll lead to CreateSocket, which works out the URL and opens it; callbacks bound in
 * the constructor then move `socketState` and drive the sign-up and the input blocker. Incoming
 * texts are unwrapped and go to `socketReceiver`, and outgoing ones enter through
 * SendDataWithAcknowledgement. `created_` and `noInternetShown_` tell a later poll whether an open
 * was already tried and whether the network popup is its own.
 */
#include "yahtzee_socket_handler.h"

#include "yahtzee_host_config.h"
#include "yahtzee_socket_event_manager.h"
#include "yahtzee_socket_event_recevier.h"
#include "yahtzee_ui_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/server_url.h"

namespace Yahtzee {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

// The name the poll is registered under in the constructor and scheduled by in onStart; the two
// must match.
constexpr const char* kPoll = "CheckInternetConnection";

gamenet::ConnectionSettings connectionSettings() {
  // The path rule is the same one socketUrl() applies, so an address that already names the path
  // does not get a second one.
  return gamenet::ConnectionSettings{.transport = tolvi::socketio::Transport::Polling,
                                     .reconnection = true,
                                     .connectTimeoutMs = Yahtzee_Socket_Handler::kConnectTimeoutMs,
                                     .path = gamenet::PathRule::UnlessPresent};
}

// Built on first use and then shared, so live messages and texts fed to OnResponse are unwrapped
// under the same settings.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope e(gamenet::EnvelopeSettings{.trimQuotes = true, .keyName = "EVENT"});
  return e;
}

std::string nowText() { return core::formatTime12(core::localNow()); }

}  // namespace

Yahtzee_Socket_Handler::Yahtzee_Socket_Handler()
    : socketManager(connectionSettings(), gamenet::Framing::singleChannel("req", "res")) {
  // Both modes send the token; it is read at every handshake.
  socketManager.auth = []() -> std::optional<nlohmann::json> {
    // The configuration is read inside the callback rather than captured, so a token that changes
    // between two handshakes is sent in its new form.
    return nlohmann::json{{"token", hostConfig().accessToken.str()}};
  };
  socketManager.on_connect = [this] { OnConnect(); };
  socketManager.on_disconnect = [this](const std::string& reason) { OnDisconnect(reason); };
  socketManager.on_connect_error = [this](const tolvi::socketio::ConnectError& error) { OnError(error.message); };
  socketManager.on_message = [this](const tolvi::socketio::Event& event) {
    const gamenet::Envelope::Unwrapped message = envelope().unwrap(event);
    // Returns before the state changes: an event without an argument does not count as Running,
    // whereas one that fails to unwrap does.
    if (message.status == gamenet::Envelope::Unwrapped::Status::Empty) return;  // no argument
    socketState = SocketState::Running;
    if (!message.ok()) {
      core::logWarning("Yahtzee_Socket_Handler || res dropped: " + message.problem);
      return;
    }
    if (socketReceiver != nullptr) socketReceiver->ReceiveText(message.text);
  };
  registerOperation(kPoll, [this] { CheckInternetConnection(); });
}

// Links already set are kept; missing ones are looked up with getComponent and may stay null,
// which is why later uses test them.
void Yahtzee_Socket_Handler::onWake() {
  object().keepAcrossLoads();
  socketState = SocketState::None;
  if (socketReceiver == nullptr) socketReceiver = getComponent<Yahtzee_Socket_EventRecevier>();
  if (eventManager == nullptr) eventManager = getComponent<Yahtzee_Socket_EventManager>();
}

void Yahtzee_Socket_Handler::onStart() {
  CheckInternetConnection();
  // The first delay is a full interval because the line above has just run the check directly.
  callRepeating(kPoll, checkInterval, checkInterval);
  if (!networkReported()) {
    core::logError("Error. Check internet connection!");
  } else if (socketState != SocketState::Connect) {
    CreateSocket();
  }
  // The process-wide HTTP settings are the polling transport's own (keep-alive off, no cookies,
  // no caching, no User-Agent, requests bounded by the connect and ping timeouts).
  // The graphics quality level has no equivalent here; the app keeps running in the background.
  if (auto* device = tolvi::device::Device::current()) device->setRunInBackground(true);
  engine().setRunInBackground(true);
}

void Yahtzee_Socket_Handler::onDestroy() { CloseSocket(); }

// Without a device object the network counts as reported, so such a run still tries to connect.
bool Yahtzee_Socket_Handler::networkReported() const {
  auto* device = tolvi::device::Device::current();
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

std::optional<std::string> Yahtzee_Socket_Handler::socketUrl() const {
  std::string base;
  if (isGameRunOnSDK) {
    const TolviSDK::SDKConfigData& config = hostConfig();
    const std::string& port = config.socketDetails.portNumber.str();
    base = config.socketDetails.hostURL.str();
    if (!port.empty()) {
      const std::optional<int> number = core::parseInt(port);
      if (!number) {
        core::logError("Yahtzee_Socket_Handler || the port \"" + port.substr(0, 40) + "\" is not a decimal number");
        // An empty result, unlike an empty string, tells CreateSocket to open nothing.
        return std::nullopt;
      }
      if (*number != 0) base += ":" + port;
    }
  } else {
    base = buildUrl == BUILDURL::DEV ? socketUrl_Dev : buildUrl == BUILDURL::STAGE ? socketUrl_Stage : std::string();
  }
  return gamenet::withPath(base, gamenet::PathRule::UnlessPresent);
}

void Yahtzee_Socket_Handler::CreateSocket() {
  socketState = SocketState::None;
  const std::optional<std::string> url = socketUrl();
  if (!url) {
    if (auto* ui = Yahtzee_UIManager::instance()) ui->ShowErrorPopup("The game server's address is not valid.");
    return;
  }
  core::logInfo("Yahtzee_Socket_Handler || URL ==> " + *url);
  // Set only once a URL exists. From here on the poll no longer opens connections, and recovering
  // a dropped one is left to the client's own reconnection.
  created_ = true;
  // The previous manager is closed inside; none of its callbacks runs afterwards.
  socketManager.open(*url);
}

void Yahtzee_Socket_Handler::CloseSocket() {
  // Makes the call harmless when nothing was ever opened, as when the object is destroyed after an
  // offline run.
  if (!socketManager.manager()) return;
  socketManager.disconnect();
  socketManager.close();
}

// Empty while there is no manager, so the log lines can call it at any time.
std::string Yahtzee_Socket_Handler::GetSoketId() const {
  const auto& manager = socketManager.manager();
  return manager ? manager->socket().id() : std::string();
}

void Yahtzee_Socket_Handler::OnConnect() {
  core::logInfo("Socket CONNECTED: " + nowText() + " " + GetSoketId());
  socketState = SocketState::Connect;
  // Runs on every connect, reconnects included, and after the state is already Connect.
  if (eventManager != nullptr) eventManager->SendSignUp();
  // A new connect restarts the wait instead of adding a second one: connects at 0 s and 2 s lower
  // the blocker at 5 s, not at 3 s.
  stopRoutine(blocker_);
  // The lambda captures nothing on purpose: captures live in the temporary closure, which is gone
  // when the coroutine resumes, while parameters are kept in its frame.
  blocker_ = startRoutine([](Yahtzee_Socket_Handler*) -> core::Routine {
    co_await core::wait::realSeconds(kBlockerDelay);
    if (auto* ui = Yahtzee_UIManager::instance()) ui->SetBlocker(false);
  }(this));
}

void Yahtzee_Socket_Handler::OnDisconnect(const std::string& reason) {
  core::logInfo("Socket DISCONNECTED: " + std::string(core::boolText(socketManager.connected())) + " " + GetSoketId() +
                " " + nowText() + " (" + reason + ")");
  if (auto* ui = Yahtzee_UIManager::instance()) ui->SetBlocker(true);
  // Makes mayKeepAlive() false until the next connect or message.
  socketState = SocketState::Disconnect;
}

// Leaves `socketState` as it was; a failed attempt alone is not a disconnect here.
void Yahtzee_Socket_Handler::OnError(const std::string& message) {
  core::logError("OnSocketError Error Message: " + message);
}

// Differs from the live callback in two ways: the state becomes Running before the text is
// examined, and a text that fails to unwrap is dropped without a warning.
void Yahtzee_Socket_Handler::OnResponse(std::string_view text) {
  socketState = SocketState::Running;
  const gamenet::Envelope::Unwrapped message = envelope().unwrapText(text);
  if (!message.ok()) return;
  if (socketReceiver != nullptr) socketReceiver->ReceiveText(message.text);
}

// `shown` replaces the text in the log only; what is sent is always `jsonText`. Nothing is queued
// or reported to the caller, so a request made while disconnected has to be made again.
void Yahtzee_Socket_Handler::SendDataWithAcknowledgement(std::string_view jsonText, std::string_view eventName,
                                                          std::string_view shown) {
  core::logInfo("<color=Red> <b>Send Event </b> </color> ==> " + std::string(shown.empty() ? jsonText : shown));
  // Separates "never opened" from "opened but not connected", which send() reports below by
  // returning false.
  if (!socketManager.manager()) {
    core::logError("Exception SendData Methods -> no connection: " + std::string(eventName) + " is lost");
    return;
  }
  if (!socketManager.send(eventName, jsonText)) {
    core::logError("Exception SendData Methods -> the socket is not connected: " + std::string(eventName) + " is lost");
  }
}

void Yahtzee_Socket_Handler::CheckInternetConnection() {
  if (!networkReported()) {
    isInternetConnected = false;
    ShowLowConnectionPopup();
    return;
  }
  // The popup this poll opened closes once the network is back.
  if (!isInternetConnected && noInternetShown_) {
    // The flag, not `isInternetConnected`, proves the popup is this poll's: `isInternetConnected`
    // is also false on the very first check, when there is nothing to close.
    noInternetShown_ = false;
    if (auto* ui = Yahtzee_UIManager::instance()) ui->Show_Nointernet_Popup(false);
  }
  isInternetConnected = true;
  // A game that started without a network connects once the network is reported.
  if (!created_) CreateSocket();
}

void Yahtzee_Socket_Handler::ShowLowConnectionPopup() {
  core::logInfo("Low internet connection detected. Show popup here.");
  if (auto* ui = Yahtzee_UIManager::instance()) {
    ui->SetBlocker(true);
    ui->Show_Nointernet_Popup(true);
    // Set only when a UI manager was there to show the popup, so a later poll does not close one
    // that was never opened.
    noInternetShown_ = true;
  }
}

}  // namespace Yahtzee
