/*
 * Configures a graded heartbeat and turns its reports into actions: grades and misses change the
 * indicator picture, and passing the limits closes and reopens the socket. The constructor
 * installs the callbacks, while CheckInternetWithPingPong copies the public settings through
 * configure and then starts the routine. The counters, times and needToCheckInternet are
 * references into the heartbeat, so writing them here changes its own state. ShowNointernetpopup
 * handles a lost network and halts checking; CloseNointernetpopupss lifts that halt.
 */
#include "bingo_internet_handler.h"

#include "bingo_all_listners.h"
#include "bingo_game_manager.h"
#include "bingo_host_config.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/http/reachability.h"

namespace Bingo {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kNoNeed = " NO Need to Check Connection || needToCheckInternet => False";

// A latency band carries its look as a plain int; the onGrade callback casts it back to
// NetworkLook.
constexpr int look(NetworkLook l) { return static_cast<int>(l); }

std::vector<gamenet::LatencyBand> bingoBands() {
  return gamenet::fiveBands({look(NetworkLook::Good), look(NetworkLook::Normal1), look(NetworkLook::Normal2),
                             look(NetworkLook::Low), look(NetworkLook::Bad)},
                            gamenet::SlowCount::LowerByOne,
                            {"", "", "", "  Low  Network ", "  very Low  Network "});
}

}  // namespace

Bingo_InternetHandler::Bingo_InternetHandler() {
  // The reply flag handed over is the static isPongReceived, so it belongs to the class and not to
  // one instance.
  heartbeat.useReplyFlag(isPongReceived);
  heartbeat.settings.grading.bands = bingoBands();
  heartbeat.settings.holdGradingFrom = 1;
  heartbeat.settings.holdGradingTo = 4;
  heartbeat.settings.keptDelays = 2;

  heartbeat.sendPing = [](int) {
    auto* connection = SocketConnection::Instance();
    auto* builder = SocketEventManager::Instance();
    // Without a connection or a message builder nothing is sent and nothing is logged.
    if (connection != nullptr && builder != nullptr) {
      connection->SendDataToSocket(eventName(AllListners::HEART_BEAT), builder->HEART_BEAT());
    }
  };
  heartbeat.networkAvailable = [this] { return networkAvailable(); };
  heartbeat.onNoNetwork = [this] { ShowNointernetpopup(); };
  heartbeat.onHalted = [] { core::logError(kNoNeed); };
  // Takes down the loader that a miss put up, so it stays visible only until the next reply in
  // time.
  heartbeat.onReplyInTime = [](int) {
    if (auto* manager = GameManager::Instance()) manager->ShowLoader(false);
  };
  heartbeat.onMiss = [this](int missed) {
    // In probe mode a miss changes only the indicator; the loader and this log line belong to the
    // heartbeat mode.
    if (!heartbeat.settings.probe) {
      if (auto* manager = GameManager::Instance()) manager->ShowLoader(true);
      auto* connection = SocketConnection::Instance();
      core::logInfo("<Color=red>Ping server call missing:: </Color>" + std::to_string(missed) + " " +
                    (connection != nullptr ? std::string(tolvi::json::enumName(connection->socketState)) : std::string()) +
                    " " + std::string(core::boolText(networkAvailable())));
    }
    SetNetWorkIndiCatorOnError(missed);
  };
  heartbeat.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) { show(static_cast<NetworkLook>(band.look)); };
  heartbeat.onUngraded = [](std::int64_t d) {
    core::logError("Bingo_InternetHandler || pongTimer needs five bounds; delay " + std::to_string(d) + " ms not graded");
  };
  heartbeat.onLimit = [this](int, int) { pastLimits(); };
  heartbeat.onProbe = [this](gamenet::ProbeVerdict verdict, const tolvi::http::Request& request) {
    logProbe(verdict, request);
  };
}

void Bingo_InternetHandler::onWake() {
  // Both flags are static and survive the component, so a new instance has to clear them. A popup
  // flag left true would make ShowNointernetpopup return early.
  isInternetPopupOpened = false;
  isPongReceived = false;
  // A target that is already set is kept; only an empty one is derived from the host's address.
  if (pingUrlForInternet.empty()) pingUrlForInternet = tolvi::http::probeTargetFor(hostConfig().socketDetails.hostURL.str());
}

bool Bingo_InternetHandler::networkAvailable() const {
  auto* device = tolvi::device::Device::current();
  // No device object counts as online, so only a device that reports NotReachable makes this
  // false.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void Bingo_InternetHandler::configure() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.interval = pingInterval;
  // Cleared on each call, so a change from probe to heartbeat mode leaves no old target behind.
  // onMiss also reads this field to tell the modes apart.
  s.probe.reset();
  if (checkInternetWithAPI) {
    s.firstDelay = firstRequestDelay;
    // The probe gives up one count later than the heartbeat: with the default of 6, the limit is 7
    // here and 6 in the other branch.
    s.missedToGiveUp = totalErrorCounter + 1;
    s.slowToGiveUp = totalBadDelayCounter + 1;
    s.clearMissedBelow = kProbeClearMissedBelow;
    s.probe = gamenet::ProbeTarget{pingUrlForInternet, static_cast<double>(pingInterval)};
  } else {
    s.firstDelay = kHeartbeatFirstDelay;
    s.missedToGiveUp = totalErrorCounter;
    s.slowToGiveUp = totalBadDelayCounter;
    s.clearMissedBelow = kClearMissedBelow;
  }
}

void Bingo_InternetHandler::CheckInternetWithPingPong() {
  configure();
  // With both switches on, the probe is used, because configure tests checkInternetWithAPI first.
  // With neither on, a routine that is still running is stopped and its state reset.
  if (checkInternetWithAPI || checkInternetWithHeartBeat) {
    heartbeat.start();
  } else {
    heartbeat.stop();
    heartbeat.reset();
    core::logError(" Please Select Any METHOD for Internet Checking");
  }
}

void Bingo_InternetHandler::StopCheckInternet() { heartbeat.stop(); }

void Bingo_InternetHandler::pastLimits() {
  core::logInfo(" Auto Reconnect badDelayCounter || " + std::to_string(_badDelayCounter) + " || errorCounter " +
                std::to_string(_errorCounter));
  // Stopped before the socket is closed, so that no further judgement can pass the limits and
  // start a second reconnect while this one is under way.
  StopCheckInternet();
  if (auto* manager = GameManager::Instance()) manager->ShowLoader(true);
  if (auto* connection = SocketConnection::Instance()) {
    connection->ForceFullyCloseSocket();
    connection->ReconnectOnSlowInternet();
  }
}

// Only writes the log. The cases are listed without a default, so a reachable target is passed
// over silently on purpose of the first case alone.
void Bingo_InternetHandler::logProbe(gamenet::ProbeVerdict verdict, const tolvi::http::Request& request) {
  switch (verdict) {
    case gamenet::ProbeVerdict::Reachable: break;
    case gamenet::ProbeVerdict::ConnectionError: core::logError(": Connection Error Error : " + request.error()); break;
    case gamenet::ProbeVerdict::HttpError: core::logError(": HTTP Error: " + request.error()); break;
    case gamenet::ProbeVerdict::DataProcessingError: core::logError(": DataProcessingError: " + request.error()); break;
  }
}

void Bingo_InternetHandler::SendPing() { heartbeat.ping(); }

// Has to be called when a HEART_BEAT reply arrives; otherwise the next judgement counts a miss.
void Bingo_InternetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

void Bingo_InternetHandler::InternetStatusShow() { heartbeat.gradeNewest(); }

void Bingo_InternetHandler::SetInternetStatus(std::int64_t d) { heartbeat.grade(d); }

// Maps a missed count to a look: 1 and 2 give the two normal looks, 3 and 4 the bad one. Any other
// count, such as 5, is only logged and leaves the indicator as it was.
void Bingo_InternetHandler::SetNetWorkIndiCatorOnError(int n) {
  switch (n) {
    case 1: show(NetworkLook::Normal1); break;
    case 2: show(NetworkLook::Normal2); break;
    case 3:
    case 4: show(NetworkLook::Bad); break;
    default: core::logInfo(" Internet Error Counter " + std::to_string(n)); break;
  }
}

void Bingo_InternetHandler::show(NetworkLook l) {
  // Recorded even if the picture or the icon is unset, so shownLook tells the last look asked for
  // and not what is on screen.
  shownLook = l;
  const std::shared_ptr<tolvi::ui::Sprite>* sprite = nullptr;
  switch (l) {
    case NetworkLook::Good: sprite = &goodSprite; break;
    case NetworkLook::Normal1: sprite = &normal1Sprite; break;
    case NetworkLook::Normal2: sprite = &normal2Sprite; break;
    case NetworkLook::Low: sprite = &lowSprite; break;
    case NetworkLook::Bad: sprite = &badSprite; break;
    case NetworkLook::NoInternet: sprite = &noInternetSprite; break;
    case NetworkLook::None: break;
  }
  if (sprite != nullptr && *sprite && networkIcone) networkIcone->setSprite(*sprite);
}

void Bingo_InternetHandler::ShowNointernetpopup() {
  // Set ahead of the popup test, so a repeated call halts checking as well, although it does
  // nothing more.
  needToCheckInternet = false;
  core::logInfo("isInternetPopupOpened || " + std::string(core::boolText(isInternetPopupOpened)));
  if (isInternetPopupOpened) return;
  core::logError(" NO INTERNET ");
  // These two are references, so the heartbeat's own counts go to 0 and the old misses are not
  // carried on.
  _badDelayCounter = 0;
  _errorCounter = 0;
  show(NetworkLook::NoInternet);
  StopCheckInternet();
  auto* connection = SocketConnection::Instance();
  // The connection may be missing; the popup is still opened, and only the socket and watchdog
  // steps are left out.
  if (connection != nullptr) connection->ForceFullyCloseSocket();
  isInternetPopupOpened = true;
  GameManager::table().HideWinnerScreen();
  GameManager::table().HideFirstScoreBoard();
  if (auto* manager = GameManager::Instance()) {
    manager->ShowNoPlayerPopup(false);
    manager->ShowAlertPopup(false);
    manager->OpenNoInternetPopUp();
  }
  if (connection != nullptr) {
    connection->watchdog.stop();
    connection->StartWatchdog();
  }
}

// Undoes the two flags set by ShowNointernetpopup, so the popup can open again. It does not start
// the heartbeat; that takes a call of CheckInternetWithPingPong.
void Bingo_InternetHandler::CloseNointernetpopupss() {
  needToCheckInternet = true;
  isInternetPopupOpened = false;
  if (auto* manager = GameManager::Instance()) manager->ShowNoInternetPopup(false);
}

}  // namespace Bingo
