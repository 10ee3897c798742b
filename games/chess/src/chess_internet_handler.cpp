/*
 * Connects the kit's graded heartbeat to the chess socket, the table's panels and the network
 * icon. The constructor installs the callbacks once; CheckInternetWithPingPong copies the current
 * fields into the settings and starts a run. Replies enter through HeartBeatExpectAcknowledgement
 * and OnReceiveHB, and the callbacks turn them into looks, loading panels or a reconnect. The
 * counters and delays are references into the heartbeat, so changing one changes the running
 * check.
 */
#include "chess_internet_handler.h"

#include "chess_host_config.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/http/reachability.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "Chess_InternetHandler || ";

// A band stores its look as a plain int; onGrade casts it back to the enum.
constexpr int look(NetworkLook l) { return static_cast<int>(l); }

// Chess's bands over p0..p4; below p0 and exactly p4 are in none.
std::vector<gamenet::LatencyBand> chessBands() {
  return gamenet::fiveBands({look(NetworkLook::Good), look(NetworkLook::Normal1), look(NetworkLook::Normal2),
                             look(NetworkLook::Low), look(NetworkLook::Bad)});
}

}  // namespace

Chess_InternetHandler::Chess_InternetHandler() {
  // The heartbeat watches this static flag, so setting it in HeartBeatExpectAcknowledgement is
  // enough to count as a reply, without timing it.
  heartbeat.useReplyFlag(IsPongReceived);
  heartbeat.settings.grading.bands = chessBands();
  heartbeat.settings.clearMissedBelow = 4;
  heartbeat.settings.holdGradingFrom = 1;
  heartbeat.settings.holdGradingTo = 4;
  heartbeat.settings.keptDelays = 2;
  // Thresholds in milliseconds: a delay of 250 is Normal1, 450 Normal2, 700 Low and 950 Bad. The
  // grading needs five of them.
  pongTimer = {0, 200, 400, 600, 900};

  heartbeat.sendPing = [this](int) {
    auto* connection = SocketConnection::instance();
    if (connection == nullptr) return;
    connection->SendToSocket("HB", SocketEventManager::HeartBeat(),
                             [this](const std::string& ack) { HeartBeatExpectAcknowledgement(ack); });
  };
  heartbeat.networkAvailable = [] { return IsInternetAvailable(); };
  heartbeat.onNoNetwork = [this] { ShowNoInternetPopUp(); };
  heartbeat.onReplyInTime = [this](int) {
    // With an HTTP probe set, neither replies nor misses touch the loading panel.
    if (!heartbeat.settings.probe) table->SetPreloaderPanel(false);
  };
  heartbeat.onMiss = [this](int missed) {
    core::logInfo(std::string(kPrefix) + "no reply || misses " + std::to_string(missed));
    if (!heartbeat.settings.probe) table->SetPreloaderPanel(true);
    SetNetWorkIndicatorOnError(missed);
  };
  heartbeat.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) {
    const auto shown = static_cast<NetworkLook>(band.look);
    if (shown == NetworkLook::Good) table->SetNoInternetOkInteractable(true);
    show(shown);
  };
  heartbeat.onUngraded = [](std::int64_t d) {
    core::logError(std::string(kPrefix) + "pongTimer needs five thresholds; delay " + std::to_string(d) +
                   " ms not graded");
  };
  heartbeat.onLimit = [this](int, int) { reconnectPastLimits(); };
  heartbeat.onProbe = [](gamenet::ProbeVerdict verdict, const tolvi::http::Request& request) {
    if (verdict != gamenet::ProbeVerdict::Reachable) core::logError(std::string(kPrefix) + "probe || " + request.error());
  };
}

bool Chess_InternetHandler::IsInternetAvailable() {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as available, so the no-internet popup does not
  // open for that reason.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void Chess_InternetHandler::onWake() {
  IsInternetPopupOpened = false;
  IsPongReceived = false;
  if (pingUrlForInternet.empty()) pingUrlForInternet = tolvi::http::probeTargetFor(hostConfig().socketDetails.hostURL.str());
}

void Chess_InternetHandler::configure() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.interval = pingInterval;
  // Cleared first, so a run in heartbeat mode does not keep the probe of an earlier HTTP run.
  s.probe.reset();
  if (checkInternetWithAPI) {
    s.firstDelay = firstRequestDelay;
    s.missedToGiveUp = totalErrorCounter + 1;
    s.slowToGiveUp = totalBadDelayCounter + 1;
    s.probe = gamenet::ProbeTarget{pingUrlForInternet, static_cast<double>(pingInterval)};
  } else {
    s.firstDelay = 2;
    // No + 1 here, unlike the HTTP mode: with the default 6, this mode gives up at 6 misses and
    // the HTTP mode at 7. The slow limit is 7 in both.
    s.missedToGiveUp = totalErrorCounter;
    s.slowToGiveUp = totalBadDelayCounter + 1;
  }
}

void Chess_InternetHandler::CheckInternetWithPingPong() {
  configure();
  // If both flags are set, configure() lets the HTTP mode win.
  if (checkInternetWithAPI || checkInternetWithHeartBeat) {
    heartbeat.start();
  } else {
    heartbeat.reset();
    core::logError(std::string(kPrefix) + "no way of checking the link is chosen in the scene");
  }
}

void Chess_InternetHandler::StopCheckInternet() { heartbeat.stop(); }

void Chess_InternetHandler::SendPing() { heartbeat.ping(); }

void Chess_InternetHandler::HeartBeatExpectAcknowledgement(const std::string&) { IsPongReceived = true; }

void Chess_InternetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

void Chess_InternetHandler::InternetStatusShow() { heartbeat.gradeNewest(); }

void Chess_InternetHandler::SetInternetStatus(std::int64_t timeDuration) { heartbeat.grade(timeDuration); }

void Chess_InternetHandler::reconnectPastLimits() {
  core::logInfo(std::string(kPrefix) + "past the limits || slow " + std::to_string(badDelayCounter) + " || misses " +
                std::to_string(errorCounter));
  // The check stops before the socket closes, and the old socket closes before a new connection is
  // asked for.
  StopCheckInternet();
  table->SetPreloaderPanel(true);
  if (auto* connection = SocketConnection::instance()) {
    connection->ForcefullyCloseSocket();
    connection->ReconnectOnSlowInternet();
  }
}

void Chess_InternetHandler::SetNetWorkIndicatorOnError(int n) {
  // Other counts leave the picture alone, so a fifth miss keeps the bad look set by the fourth.
  switch (n) {
    case 1: show(NetworkLook::Normal1); break;
    case 2: show(NetworkLook::Normal2); break;
    case 3:
    case 4: show(NetworkLook::Bad); break;
    default: break;
  }
}

void Chess_InternetHandler::show(NetworkLook l) {
  // Recorded even when the sprite or the icon is not set, so shownLook can differ from the picture
  // on screen.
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
  if (sprite != nullptr && *sprite && networkIcon) networkIcon->setSprite(*sprite);
}

void Chess_InternetHandler::ShowNoInternetPopUp() {
  // Comes before the early return, so the heartbeat's flag is cleared even if the popup is already
  // open.
  needToCheckInternet = false;
  if (IsInternetPopupOpened) return;
  core::logError(std::string(kPrefix) + "ShowNoInternetPopUp");
  badDelayCounter = 0;
  errorCounter = 0;
  show(NetworkLook::NoInternet);
  StopCheckInternet();
  if (auto* connection = SocketConnection::instance()) connection->ForcefullyCloseSocket();
  // Set before the table opens the popup, so a further call returns early instead of opening a
  // second one.
  IsInternetPopupOpened = true;
  IsInternetDisconnected = true;
  table->OpenNoInternetPopUp();
}

void Chess_InternetHandler::CloseNoInternetPopUp() {
  needToCheckInternet = true;
  IsInternetPopupOpened = false;
  IsInternetDisconnected = false;
  table->CloseNoInternetPopup();
  // The flags are already reset here; under the tutorial the popup just closes and no connection
  // is started.
  if (table->TutorialShowing()) return;
  if (auto* connection = SocketConnection::instance()) connection->StartConnection();
}

}  // namespace Quick_Classic
