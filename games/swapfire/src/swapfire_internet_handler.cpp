/*
 * Connects the graded heartbeat to the game's socket and acts on what it reports. The constructor
 * sets the grading and the callbacks; CheckInternetWithPINGPONG then copies the adjustable fields
 * into the settings and starts the loop afresh. Control comes back through the callbacks, which
 * send pings, reconnect once a limit is passed, or open the popup when there is no network. The
 * counters and needToCheckInternet are references into the heartbeat, so assigning them here
 * changes its state directly.
 */
#include "swapfire_internet_handler.h"

#include "swapfire_host_config.h"
#include "swapfire_socket_connection.h"
#include "swapfire_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/http/reachability.h"

namespace Swapfire {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

Swapfire_InternetHandler::Swapfire_InternetHandler() {
  // The flag is static and keeps its value from one instance to the next, which is why onWake sets
  // it back to false.
  heartbeat.useReplyFlag(isPongReceived);
  heartbeat.settings.grading.bands = gamenet::fiveBands({0, 1, 2, 3, 4}, gamenet::SlowCount::Keep,
                                                        {"", "", "very Avarage Network", "Low  Network", "very Low  Network"});
  heartbeat.settings.holdGradingFrom = 1;
  heartbeat.settings.holdGradingTo = 4;
  heartbeat.settings.keptDelays = 2;
  heartbeat.settings.clearMissedBelow = kClearMissedBelow;

  heartbeat.sendPing = [](int) {
    // The connection is looked up for each ping, so no pointer to an old one is kept; without a
    // connection nothing is sent.
    if (auto* connection = Swapfire_SocketConnection::intance()) {
      connection->SendDataWithAck(Swapfire_SocketEventManager::SendHeartBeatData(),
                                  [](const std::string& answer) { Swapfire_SocketEventManager::RecievedHeartBeat(answer); },
                                  Swapfire_CustomEvents::HEART_BEAT);
    }
  };
  // Capturing this is sound as long as the heartbeat stays a member, since the callbacks then go
  // when the object does.
  heartbeat.networkAvailable = [this] { return networkAvailable(); };
  heartbeat.onNoNetwork = [this] { Show_Nointernetpopup(); };
  heartbeat.onHalted = [this] {
    // The halt is logged only in probe mode; a halted HEART_BEAT loop leaves no message.
    if (heartbeat.settings.probe) {
      core::logError("NO Need to Check Connection || needToCheckInternet => " + std::string(core::boolText(needToCheckInternet)));
    }
  };
  heartbeat.onMiss = [this](int missed) { SetNetWorkIndiCatorOnError(missed); };
  heartbeat.onUngraded = [](std::int64_t d) {
    core::logError("Swapfire_InternetHandler || PongTimer needs five bounds; delay " + std::to_string(d) + " ms not graded");
  };
  // Both arguments can be ignored because pastLimits reads the same counts through the reference
  // fields.
  heartbeat.onLimit = [this](int, int) { pastLimits(); };
  heartbeat.onProbe = [](gamenet::ProbeVerdict verdict, const tolvi::http::Request& request) {
    switch (verdict) {
      case gamenet::ProbeVerdict::Reachable: break;
      case gamenet::ProbeVerdict::ConnectionError: core::logError("Swapfire_InternetHandler || connection error || " + request.error()); break;
      case gamenet::ProbeVerdict::HttpError: core::logError("Swapfire_InternetHandler || HTTP error || " + request.error()); break;
      case gamenet::ProbeVerdict::DataProcessingError:
        core::logError("Swapfire_InternetHandler || data processing error || " + request.error());
        break;
    }
  };
}

void Swapfire_InternetHandler::onWake() {
  isPongReceived = false;
  isInternetPopupOpened = false;
  // Only an empty target is filled in, so a URL set beforehand is kept.
  if (pingUrlForInternet.empty()) pingUrlForInternet = tolvi::http::probeTargetFor(hostConfig().socketDetails.hostURL.str());
}

bool Swapfire_InternetHandler::networkAvailable() const {
  auto* device = tolvi::device::Device::current();
  // Having no device counts as having a network, so the popup is not raised merely because
  // reachability cannot be asked.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void Swapfire_InternetHandler::configure() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // "Above the limit" ends the run: the kit's count is the limit + 1.
  s.missedToGiveUp = totalErrorCounter + 1;
  // With the default limit of 6 this is 7: a slow count of 6 is still allowed.
  s.slowToGiveUp = totalbadDelayCounter + 1;
  // A probe from an earlier start is removed first, so switching checkInternetWithAPI off takes
  // effect at the next start.
  s.probe.reset();
  if (checkInternetWithAPI) s.probe = gamenet::ProbeTarget{pingUrlForInternet, static_cast<double>(PING_INTERVAL)};
}

void Swapfire_InternetHandler::CheckInternetWithPINGPONG() {
  // Changes to the public fields reach the loop only here, so a new interval or limit waits for
  // the next call.
  configure();
  // A call during a run ends that run and clears its state before starting again; with both
  // switches off the loop simply stays stopped.
  heartbeat.stop();
  heartbeat.reset();
  if (checkInternetWithAPI || checkInternetWithHeartBeat) heartbeat.start();
}

void Swapfire_InternetHandler::StopCheckInternet() { heartbeat.stop(); }

void Swapfire_InternetHandler::pastLimits() {
  core::logInfo("Auto Reconnect badDelayCounter || " + std::to_string(badDelayCounter) + " || errorCounter || " +
                std::to_string(errorCounter));
  // The loop is stopped before reconnecting, so the old run does not go on judging a connection
  // that is being replaced.
  StopCheckInternet();
  if (auto* connection = Swapfire_SocketConnection::intance()) connection->ReconnectOnSlowInternet();
}

void Swapfire_InternetHandler::SendPing() { heartbeat.ping(); }

void Swapfire_InternetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

void Swapfire_InternetHandler::InternetstatusShow() { heartbeat.gradeNewest(); }

void Swapfire_InternetHandler::SetNetWorkIndiCatorOnError(int count) {
  // Counts from 1 to 4 pass silently; 5, for example, is logged.
  if (count <= 0 || count > 4) core::logInfo("Internet Error Counter " + std::to_string(count));
}

void Swapfire_InternetHandler::Show_Nointernetpopup() {
  // This comes before the popup test, so even a repeated call withdraws the heartbeat's permission
  // to go on.
  needToCheckInternet = false;
  if (isInternetPopupOpened) return;
  core::logError("NO INTERNET");
  errorCounter = 0;
  badDelayCounter = 0;
  auto* connection = Swapfire_SocketConnection::intance();
  if (connection != nullptr) connection->ShowConnecting(false);
  if (noInternetPopup) noInternetPopup->setActive(true);
  StopCheckInternet();
  if (connection != nullptr) connection->ForcefullyCloseSocket();
  // From here a repeated call returns at the test above, so the calls below cannot run this path
  // again until the flag is lowered.
  isInternetPopupOpened = true;
  if (connection != nullptr) {
    connection->ResetAllGameDataCloseSocket();
    connection->CheckSocketConnectedAlltime();
  }
}

void Swapfire_InternetHandler::Close_Nointernetpopup() {
  // This is what sets closing apart from hiding: HideNoInternetPopup alone leaves the permission
  // as it was. Neither starts the loop; that takes CheckInternetWithPINGPONG.
  needToCheckInternet = true;
  HideNoInternetPopup();
}

void Swapfire_InternetHandler::HideNoInternetPopup() {
  if (noInternetPopup) noInternetPopup->setActive(false);
  isInternetPopupOpened = false;
}

}  // namespace Swapfire
