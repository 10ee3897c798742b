/*
 * Turns the kit heartbeat's events into Call Break's indicator pictures, log lines and connection
 * calls. The constructor installs the callbacks once, and `CheckInternetWithPINGPONG` copies the
 * scene's fields into the kit's settings and starts a run. From then on, graded replies and misses
 * end in `show`, passed limits in a reconnect, and a lost network in the no-internet popup.
 * Counts, delays and the go-on flag are references into the heartbeat, so a write to them here
 * changes the run itself.
 */
#include "callbreak_internet_handler.h"

#include "callbreak_host_config.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/http/reachability.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;
namespace {

constexpr const char* kNoNeed = " NO Need to Check Connection || needToCheckInternet => False";

// The kit's bands carry their picture as a plain int, which `onGrade` casts back to the indicator.
constexpr int look(NetworkIndicator indicator) { return static_cast<int>(indicator); }

// Call Break's bands over P0..P4; d < P0 and d = P4 are in none.
std::vector<gamenet::LatencyBand> callBreakBands() {
  return gamenet::fiveBands({look(NetworkIndicator::Good), look(NetworkIndicator::Normal1),
                             look(NetworkIndicator::Normal2), look(NetworkIndicator::Low), look(NetworkIndicator::Bad)},
                            gamenet::SlowCount::LowerByOne,
                            {"", "", " very Avarage Network ", "  Low  Network ", "  very Low  Network "});
}

}  // namespace

CallBreak_InternetHandler::CallBreak_InternetHandler() {
  heartbeat.useReplyFlag(isPongReceived);
  heartbeat.settings.grading.bands = callBreakBands();
  // For example, a timely reply at 3 missed clears the count to 0, while at 5 missed it only
  // brings it down to 4.
  heartbeat.settings.clearMissedBelow = 4;
  heartbeat.settings.holdGradingFrom = 1;
  heartbeat.settings.holdGradingTo = 4;
  heartbeat.settings.keptDelays = 2;

  // The callbacks read `connection` through `this` when they run, so a connection attached after
  // construction is the one they use.
  heartbeat.sendPing = [this](int) { connection->SendPing(); };
  heartbeat.networkAvailable = [this] { return IsInternetConnection(); };
  heartbeat.onNoNetwork = [this] { Show_Nointernetpopup(); };
  heartbeat.onHalted = [] { core::logError(kNoNeed); };
  heartbeat.onMiss = [this](int missed) {
    // The socket state says nothing about an HTTP probe, so this line is logged for heartbeat runs
    // only; the indicator below changes in both cases.
    if (!heartbeat.settings.probe) {
      core::logInfo("<Color=red>Ping server call missing:: </Color>" + std::to_string(missed) + "SocketState:: " +
                    connection->SocketStateName() + " IsInternet Available: " +
                    std::string(core::boolText(IsInternetConnection())));
    }
    SetNetWorkIndiCatorOnError(missed);
  };
  heartbeat.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) {
    show(static_cast<NetworkIndicator>(band.look));
  };
  heartbeat.onUngraded = [](std::int64_t d) {
    core::logError("CallBreak_InternetHandler || PongTimer needs five thresholds; delay " + std::to_string(d) +
                   " ms not graded");
  };
  heartbeat.onLimit = [this](int, int) { reconnectPastLimits(); };
  heartbeat.onProbe = [this](gamenet::ProbeVerdict verdict, const tolvi::http::Request& request) {
    logProbe(verdict, request);
  };
}

void CallBreak_InternetHandler::onWake() {
  isInternetPopupOpened = false;
  isPongReceived = false;
  // An address set in the scene wins. Otherwise the host is read once here and kept in the field,
  // so a host configuration changed later is not picked up by this monitor.
  if (pingUrlForInternet.empty()) pingUrlForInternet = tolvi::http::probeTargetFor(hostConfig().socketDetails.hostURL.str());
  core::logInfo(" Internet Connection Ping Pong Url " + pingUrlForInternet);
}

bool CallBreak_InternetHandler::IsInternetConnection() const {
  auto* device = tolvi::device::Device::current();
  // With no device object the network counts as present, so its absence cannot raise the
  // no-internet popup.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

// The values are copied, so a change to these fields takes effect at the next start; the
// `PongTimer` thresholds are the kit's own list and need no copy.
void CallBreak_InternetHandler::configure() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // The limits are the last tolerated counts and the kit wants the count that ends the run: with a
  // limit of 6, the seventh miss gives up.
  s.missedToGiveUp = totalErrorCounter + 1;
  s.slowToGiveUp = totalbadDelayCounter + 1;
  // Drops the probe of an earlier run, which would otherwise stay in force after
  // `checkInternetWithAPI` is switched off. When both methods are switched on, the probe is set.
  s.probe.reset();
  if (checkInternetWithAPI) s.probe = gamenet::ProbeTarget{pingUrlForInternet, static_cast<double>(PING_INTERVAL)};
}

void CallBreak_InternetHandler::CheckInternetWithPINGPONG() {
  configure();
  if (checkInternetWithAPI || checkInternetWithHeartBeat) {
    heartbeat.start();
  } else {
    heartbeat.reset();
    core::logError(" Please Select Any METHOD for Internet Checking");
  }
}

void CallBreak_InternetHandler::StopCheckInternet() { heartbeat.stop(); }

void CallBreak_InternetHandler::reconnectPastLimits() {
  core::logInfo(" Auto Reconnect badDelayCounter || " + std::to_string(badDelayCounter) + "|| errorCounter  " +
                std::to_string(errorCounter));
  // The run ends first, so the old check does not go on counting while the connection reconnects.
  StopCheckInternet();
  connection->ReconnectOnSlowInternet();
}

void CallBreak_InternetHandler::logProbe(gamenet::ProbeVerdict verdict, const tolvi::http::Request& request) {
  switch (verdict) {
    case gamenet::ProbeVerdict::Reachable: break;
    case gamenet::ProbeVerdict::ConnectionError:
      core::logError(": Connection Error Error : " + request.error());
      core::logInfo(" <color=RED> NO Internt Connection 1  </color> Time Delay  XXXX  ");
      break;
    case gamenet::ProbeVerdict::HttpError: core::logError(": HTTP Error: " + request.error()); break;
    case gamenet::ProbeVerdict::DataProcessingError:
      core::logError(": DataProcessingError: " + request.error());
      core::logInfo(" <color=RED> NO Internt Connection  2 </color> Time Delay  XXXX  ");
      break;
  }
}

void CallBreak_InternetHandler::SendPing() { heartbeat.ping(); }

void CallBreak_InternetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

void CallBreak_InternetHandler::InternetstatusShow() { heartbeat.gradeNewest(); }

void CallBreak_InternetHandler::SetInternetStatus(std::int64_t d) { heartbeat.grade(d); }

// One miss shows normal 1, two show normal 2, three or four show bad. Other counts are only logged
// and leave the picture as it is, so from the fifth miss on the bad picture stays.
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
  // The state is recorded even when its sprite or the icon is not set; the old picture then stays
  // on screen.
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
  // Cleared before the early return, so the heartbeat is barred from going on even when the popup
  // is already open. `Close_Nointernetpopup` sets it again.
  needToCheckInternet = false;
  // A repeated report while the popup is open must not close the socket and reset the game data a
  // second time.
  if (isInternetPopupOpened) return;
  core::logError(" NO INTERNET ");
  badDelayCounter = 0;
  errorCounter = 0;
  show(NetworkIndicator::NoInternet);
  StopCheckInternet();
  connection->ForcefullyCloseSocket();
  isInternetPopupOpened = true;
  isInternetDisconnected = true;
  board->Close_Score_Board(0);
  popups->OpenOfflineCommonPopup("NoInternet", tolvi::json::Value::absentValue());
  connection->ResetAllGameDataCloseSocket();
  connection->CheckSocketConnectedAlltime();
}

void CallBreak_InternetHandler::Close_Nointernetpopup() {
  // Only allows checking again and starts no run; that takes a new call of
  // `CheckInternetWithPINGPONG`.
  needToCheckInternet = true;
  core::logInfo("Close No Internet Popup");
  isInternetPopupOpened = false;
  isInternetDisconnected = false;
  popups->CloseOfflineCommomPopup();
}

}  // namespace MarloGamesCallBreak
