/*
 * Watches the connection by pinging the server and turns the results into a network icon. The
 * constructor wires the heartbeat to this object: replies are graded into bands, misses worsen the
 * icon step by step, and too many slow or missed replies, or no network at all, stop the check and
 * reopen the socket. CheckInternetWithHEARTBEAT copies the limits and starts the run, and
 * OnReceiveHB has to be called for each reply.
 */
#include "dominoes_internet_handler.h"

#include "dominoes_socket_connection.h"
#include "dominoes_socket_event_manger.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Dominoes {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "DominoesInternetHandler || ";

// The bands store a look as a plain number; onGrade casts it back to the enum.
constexpr int look(NetworkLook l) { return static_cast<int>(l); }

// The middle bands lower a positive slow count by one (the games' common choice).
std::vector<gamenet::LatencyBand> dominoesBands() {
  return gamenet::fiveBands({look(NetworkLook::Good), look(NetworkLook::Normal1), look(NetworkLook::Normal2),
                             look(NetworkLook::Low), look(NetworkLook::Bad)},
                            gamenet::SlowCount::LowerByOne,
                            {"", "", "", "  Low  Network ", "  very Low  Network "});
}

}  // namespace

DominoesInternetHandler::DominoesInternetHandler() {
  heartbeat.useReplyFlag(isPongReceived);
  // Real time keeps the pings regular even when game time is slowed or paused.
  heartbeat.settings.clock = core::ClockKind::Real;
  heartbeat.settings.grading.bands = dominoesBands();
  heartbeat.settings.clearMissedBelow = 4;
  heartbeat.settings.holdGradingFrom = 1;
  heartbeat.settings.holdGradingTo = 4;
  heartbeat.settings.keptDelays = 2;
  // Thresholds in milliseconds, in rising order. Grading needs exactly five; otherwise the delay
  // is reported through onUngraded and only logged.
  PongTimer = {0, 200, 400, 600, 900};

  // Both singletons are looked up at each ping, since either may be absent at that moment; then
  // nothing is sent.
  heartbeat.sendPing = [](int) {
    auto* connection = DominoesSocketConnection::instance();
    auto* requests = DominoesSocketEventManger::instance();
    if (connection == nullptr || requests == nullptr) return;
    connection->SendEventData(requests->HEART_BEAT(), DominoesEvents::HEART_BEAT);
  };
  heartbeat.networkAvailable = [] { return IsInternetConnection(); };
  heartbeat.onNoNetwork = [this] { Show_Nointernetpopup(); };
  heartbeat.onHalted = [] { core::logInfo(std::string(kPrefix) + "the check is halted"); };
  heartbeat.onMiss = [this](int missed) { SetNetWorkIndiCatorOnError(missed); };
  heartbeat.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) { show(static_cast<NetworkLook>(band.look)); };
  heartbeat.onUngraded = [](std::int64_t d) {
    core::logError(std::string(kPrefix) + "PongTimer needs five thresholds; delay " + std::to_string(d) + " ms not graded");
  };
  heartbeat.onLimit = [this](int slow, int missed) {
    core::logInfo(std::string(kPrefix) + "badDelayCounter " + std::to_string(slow) + " || errorCounter " +
                  std::to_string(missed));
    // The check is stopped before the socket is closed, so no ping falls into the reconnect.
    StopCheckInternet();
    restartConnection();
  };
}

bool DominoesInternetHandler::IsInternetConnection() {
  auto* device = tolvi::device::Device::current();
  // A missing device counts as connected, so its absence alone does not force a reconnect.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void DominoesInternetHandler::CheckInternetWithHEARTBEAT() {
  // The settings are copied here, so a changed limit or interval takes effect at the next start.
  // With totalErrorCounter at 3, missedToGiveUp becomes 4: three misses are tolerated and the
  // fourth ends the run.
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // The rules are "more than": the kit's counts end the run at the limit itself.
  s.missedToGiveUp = totalErrorCounter + 1;
  s.slowToGiveUp = totalbadDelayCounter + 1;
  heartbeat.start();
}

void DominoesInternetHandler::StopCheckInternet() { heartbeat.stop(); }

void DominoesInternetHandler::SendPing() { heartbeat.ping(); }

void DominoesInternetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

void DominoesInternetHandler::InternetstatusShow() { heartbeat.gradeNewest(); }

void DominoesInternetHandler::SetInternetStatus(std::int64_t delay) { heartbeat.grade(delay); }

void DominoesInternetHandler::SetNetWorkIndiCatorOnError(int missed) {
  // The first miss shows Normal1, the second Normal2, the third and fourth Bad. Other counts leave
  // the icon as it is and are only logged.
  switch (missed) {
    case 1: show(NetworkLook::Normal1); break;
    case 2: show(NetworkLook::Normal2); break;
    case 3:
    case 4: show(NetworkLook::Bad); break;
    default: core::logInfo(std::string(kPrefix) + "errorCounter " + std::to_string(missed)); break;
  }
}

void DominoesInternetHandler::Show_Nointernetpopup() {
  core::logInfo(std::string(kPrefix) + "no network at a ping");
  // The flag stays down until Close_Nointernetpopup raises it again.
  needToCheckInternet = false;
  errorCounter = 0;
  badDelayCounter = 0;
  show(NetworkLook::NoInternet);
  StopCheckInternet();
  restartConnection();
}

void DominoesInternetHandler::Close_Nointernetpopup() { needToCheckInternet = true; }

void DominoesInternetHandler::restartConnection() {
  if (auto* connection = DominoesSocketConnection::instance()) {
    // The old socket is closed before a new one is opened, so two do not run side by side. The
    // heartbeat is not restarted here; that takes another call of CheckInternetWithHEARTBEAT.
    connection->ForceSocketClose();
    connection->StartSocketConnection();
  }
}

void DominoesInternetHandler::show(NetworkLook l) {
  // The look is recorded even without an icon, so shownLook tells the state in either case.
  shownLook = l;
  if (!networkIcone) return;
  const std::shared_ptr<tolvi::ui::Sprite>* sprite = nullptr;
  switch (l) {
    case NetworkLook::Good: sprite = &goodSprite; break;
    case NetworkLook::Normal1: sprite = &normal1Sprite; break;
    case NetworkLook::Normal2: sprite = &normal2Sprite; break;
    case NetworkLook::Low: sprite = &lowSprite; break;
    case NetworkLook::Bad: sprite = &badSprite; break;
    case NetworkLook::NoInternet: sprite = &noInternetSprite; break;
    // None has no sprite, so the icon keeps its last picture and the pointer is not read.
    case NetworkLook::None: return;
  }
  networkIcone->setSprite(*sprite);
}

}  // namespace Dominoes
