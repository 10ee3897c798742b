#include "callbreak_internet_handler.h"

#include "callbreak_host_config.h"
#include "callbreak_socket_connection.h"
#include "callbreak_socket_event_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/http/client.h"
#include "tolvi/http/reachability.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
using CallBreak_Socketmanager::CallBreak_CustomEvents;
using CallBreak_Socketmanager::CallBreak_SocketConnection;
namespace {

constexpr const char* kNoNeed = " NO Need to Check Connection || needToCheckInternet => False";

}  // namespace

void CallBreak_InternetHandler::onWake() {
  isInternetPopupOpened = false;
  isPongReceived = false;
  if (pingUrlForInternet.empty()) pingUrlForInternet = tolvi::http::probeTargetFor(hostConfig().socketDetails.hostURL.str());
  core::logInfo(" Internet Connection Ping Pong Url " + pingUrlForInternet);
}

std::int64_t CallBreak_InternetHandler::now() const { return engine().unixMillis(); }

bool CallBreak_InternetHandler::IsInternetConnection() const {
  auto* device = tolvi::device::Device::current();
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void CallBreak_InternetHandler::CheckInternetWithPINGPONG() {
  badDelayCounter = 0;
  errorCounter = 0;
  needToCheckInternet = true;
  StopCheckInternet();
  if (checkInternetWithAPI) {
    pingPongWithAPICorotine = startRoutine(PingPongWithAPI());
  } else if (checkInternetWithHeartBeat) {
    pingPongWithHeartBeatCorotine = startRoutine(PingPongWithHeartBeat());
  } else {
    core::logError(" Please Select Any METHOD for Internet Checking");
  }
}

void CallBreak_InternetHandler::StopCheckInternet() {
  stopRoutine(pingPongWithAPICorotine);
  stopRoutine(pingPongWithHeartBeatCorotine);
}

bool CallBreak_InternetHandler::pastLimits() const {
  return badDelayCounter > totalbadDelayCounter || errorCounter > totalErrorCounter;
}

void CallBreak_InternetHandler::reconnectPastLimits() {
  core::logInfo(" Auto Reconnect badDelayCounter || " + std::to_string(badDelayCounter) + "|| errorCounter  " +
                std::to_string(errorCounter));
  StopCheckInternet();
  if (auto* connection = CallBreak_SocketConnection::intance()) connection->ReconnectOnSlowInternet();
}

bool CallBreak_InternetHandler::mayCheck() {
  if (!needToCheckInternet) {
    core::logError(kNoNeed);
    return false;
  }
  if (!IsInternetConnection()) {
    Show_Nointernetpopup();
    return false;
  }
  return true;
}

void CallBreak_InternetHandler::replyInTime() { errorCounter = errorCounter < 4 ? 0 : errorCounter - 1; }

core::Routine CallBreak_InternetHandler::PingPongWithHeartBeat() {
  co_await core::wait::realSeconds(firstRequestDelay);
  for (;;) {
    if (!mayCheck()) co_return;
    SendPing();
    co_await core::wait::realSeconds(PING_INTERVAL);
    if (pastLimits()) {
      reconnectPastLimits();
      co_return;
    }
    if (isPongReceived) {
      replyInTime();
    } else {
      ++errorCounter;
      auto* connection = CallBreak_SocketConnection::intance();
      core::logInfo("<Color=red>Ping server call missing:: </Color>" + std::to_string(errorCounter) + "SocketState:: " +
                    std::string(connection != nullptr ? socketStateName(connection->socketState) : "") +
                    " IsInternet Available: " + std::string(core::boolText(IsInternetConnection())));
      SetNetWorkIndiCatorOnError(errorCounter);
    }
  }
}

core::Routine CallBreak_InternetHandler::PingPongWithAPI() {
  co_await core::wait::realSeconds(firstRequestDelay);
  for (;;) {
    if (!mayCheck()) co_return;
    if (pastLimits()) {
      reconnectPastLimits();
      co_return;
    }
    auto* client = tolvi::http::Client::current();
    if (client == nullptr) {
      core::logError("CallBreak_InternetHandler || no HTTP client for the reachability probe");
      co_return;
    }
    requestTime = now();
    auto request = client->probe(pingUrlForInternet, PING_INTERVAL);
    co_await core::wait::op(request);
    switch (request->outcome()) {
      case tolvi::http::Outcome::Success:
        replyInTime();
        timeDelayList.push_back(now() - requestTime);
        break;
      case tolvi::http::Outcome::ConnectionError:
        core::logError(": Connection Error Error : " + request->error());
        ++errorCounter;
        SetNetWorkIndiCatorOnError(errorCounter);
        core::logInfo(" <color=RED> NO Internt Connection 1  </color> Time Delay  XXXX  ");
        break;
      case tolvi::http::Outcome::HttpError:
        core::logError(": HTTP Error: " + request->error());
        ++errorCounter;
        break;
      case tolvi::http::Outcome::DataProcessingError:
        core::logError(": DataProcessingError: " + request->error());
        core::logInfo(" <color=RED> NO Internt Connection  2 </color> Time Delay  XXXX  ");
        break;
      case tolvi::http::Outcome::Pending:
        break;
    }
    InternetstatusShow();
    request.reset();
    co_await core::wait::realSeconds(PING_INTERVAL);
  }
}

void CallBreak_InternetHandler::SendPing() {
  pingTime = now();
  isPongReceived = false;
  if (auto* connection = CallBreak_SocketConnection::intance()) {
    connection->SendData(
        CallBreak_Socketmanager::CallBreak_SocketEventManager::HEART_BEAT(),
        [connection](const std::string& ack) { connection->HeartBeatAcknowledgement(ack); },
        CallBreak_CustomEvents::HEART_BEAT);
  }
}

void CallBreak_InternetHandler::OnReceiveHB() {
  isPongReceived = true;
  const std::int64_t at = now();
  timeDelay = at - pingTime;
  pongTime = at;
  timeDelayList.push_back(timeDelay);
  InternetstatusShow();
}

void CallBreak_InternetHandler::InternetstatusShow() {
  if (timeDelayList.empty() || (errorCounter >= 1 && errorCounter <= 4)) return;
  if (timeDelayList.size() > 2) timeDelayList.erase(timeDelayList.begin());
  SetInternetStatus(timeDelayList.back());
}

void CallBreak_InternetHandler::SetInternetStatus(std::int64_t d) {
  if (PongTimer.size() < 5) {
    core::logError("CallBreak_InternetHandler || PongTimer needs five thresholds; delay " + std::to_string(d) +
                   " ms not graded");
    return;
  }
  const auto& p = PongTimer;
  auto lowerSlowCount = [this] { badDelayCounter = badDelayCounter > 0 ? badDelayCounter - 1 : 0; };
  if (d >= p[0] && d < p[1]) {
    show(NetworkIndicator::Good);
    badDelayCounter = 0;
  } else if (d >= p[1] && d < p[2]) {
    show(NetworkIndicator::Normal1);
    lowerSlowCount();
  } else if (d >= p[2] && d < p[3]) {
    show(NetworkIndicator::Normal2);
    lowerSlowCount();
    core::logInfo(" very Avarage Network ");
  } else if (d >= p[3] && d < p[4]) {
    show(NetworkIndicator::Low);
    ++badDelayCounter;
    core::logInfo("  Low  Network ");
  } else if (d > p[4]) {
    show(NetworkIndicator::Bad);
    ++badDelayCounter;
    core::logInfo("  very Low  Network ");
  }
}

void CallBreak_InternetHandler::SetNetWorkIndiCatorOnError(int n) {
  switch (n) {
    case 1: show(NetworkIndicator::Normal1); break;
    case 2: show(NetworkIndicator::Normal2); break;
    case 3:
    case 4: show(NetworkIndicator::Bad); break;
    default: core::logInfo(" Internet Error Counter " + std::to_string(n)); break;
  }
}

void CallBreak_InternetHandler::show(NetworkIndicator indicator) {
  shownIndicator = indicator;
  const std::shared_ptr<tolvi::ui::Sprite>* sprite = nullptr;
  switch (indicator) {
    case NetworkIndicator::Good: sprite = &goodSprite; break;
    case NetworkIndicator::Normal1: sprite = &normal1Sprite; break;
    case NetworkIndicator::Normal2: sprite = &normal2Sprite; break;
    case NetworkIndicator::Low: sprite = &lowSprite; break;
    case NetworkIndicator::Bad: sprite = &badSprite; break;
    case NetworkIndicator::NoInternet: sprite = &noInternetSprite; break;
    case NetworkIndicator::None: break;
  }
  if (sprite != nullptr && *sprite && networkIcone) networkIcone->setSprite(*sprite);
}

void CallBreak_InternetHandler::Show_Nointernetpopup() {
  needToCheckInternet = false;
  if (isInternetPopupOpened) return;
  core::logError(" NO INTERNET ");
  badDelayCounter = 0;
  errorCounter = 0;
  show(NetworkIndicator::NoInternet);
  StopCheckInternet();
  auto* connection = CallBreak_SocketConnection::intance();
  if (connection != nullptr) connection->ForcefullyCloseSocket();
  isInternetPopupOpened = true;
  isInternetDisconnected = true;
  table->Close_Score_Board(0);
  table->OpenOfflineCommonPopup("NoInternet", tolvi::json::Value::absentValue());
  if (connection != nullptr) {
    connection->ResetAllGameDataCloseSocket();
    connection->CheckSocketConnectedAlltime();
  }
}

void CallBreak_InternetHandler::Close_Nointernetpopup() {
  needToCheckInternet = true;
  core::logInfo("Close No Internet Popup");
  isInternetPopupOpened = false;
  isInternetDisconnected = false;
  table->CloseOfflineCommomPopup();
}

}  // namespace MarloGamesCallBreak
