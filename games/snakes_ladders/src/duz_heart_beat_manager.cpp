/*
 * Watches the connection by wiring a library heartbeat to the game manager. The constructor
 * installs the callbacks once, while thresholds and limits are copied in by Configure at each
 * start, so changed scene values count from the next start. Pings go out through the event
 * manager, and replies come back through OnReceiveHB. Misses and graded delays both end in
 * ShowNetwork; passing a limit stops the checks and resets the game.
 */
#include "duz_heart_beat_manager.h"

#include "duz_event_manager.h"
#include "duz_game_manager.h"
#include "duz_socket_handler.h"
#include "tolvi/core/log.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kTag = "DUZ_MARLO_TOLVI_HeartBeatManager || ";

// t0 <= d < t1 good, t1 < d < t2 average, t2 < d < t3 low, d > t3 very low; the look is the
// indicator's level. Low and very low are slow; good and average lower the slow count.
gamenet::LatencyBands bands(std::vector<int> thresholds) {
  using gamenet::above;
  using gamenet::atLeast;
  using gamenet::below;
  using gamenet::SlowCount;
  // The numbers in atLeast, above and below are indices into thresholds, not delays. With
  // thresholds 0, 100, 200, 300 a delay of 150 lies between entries 1 and 2: look 1, slow count
  // lowered. A delay of 250 gives look 2 and adds one.
  return {std::move(thresholds),
          {{atLeast(0), below(1), 0, SlowCount::LowerByOne, ""},
           {above(1), below(2), 1, SlowCount::LowerByOne, ""},
           {above(2), below(3), 2, SlowCount::AddOne, ""},
           {above(3), std::nullopt, 3, SlowCount::AddOne, ""}}};
}

}  // namespace

DUZ_MARLO_TOLVI_HeartBeatManager::DUZ_MARLO_TOLVI_HeartBeatManager() {
  // Each callback looks the manager up again when it runs, because the live instance can change or
  // be gone by then.
  heartbeat.sendPing = [](int) {
    if (auto* manager = gameManager(); manager != nullptr && manager->eventManager != nullptr) {
      manager->eventManager->SendHeartBeatEvent();
    }
  };
  heartbeat.networkAvailable = [] {
    auto* manager = gameManager();
    // With no manager the network counts as available, so its absence alone doesn't report a lost
    // connection.
    return manager == nullptr || manager->IsInternetAvailable();
  };
  heartbeat.onNoNetwork = [] {
    if (auto* manager = gameManager()) manager->ShowNoInternetPanel();
  };
  heartbeat.onHalted = [] { core::logError(std::string(kTag) + "GetRequestWithHeartBeat || the checks are stopped"); };
  heartbeat.onMiss = [](int missed) {
    auto* manager = gameManager();
    if (manager == nullptr) return;
    const auto* socket = manager->socketHandler;
    manager->Log(std::string(kTag) + "no reply || missed " + std::to_string(missed) + " || state " +
                 std::string(socket != nullptr ? tolvi::gamenet::stateName(socket->socketState) : "") + " || network " +
                 (manager->IsInternetAvailable() ? "True" : "False"));
    // The missed count itself serves as the indicator level here, where onGrade passes the band's
    // look.
    manager->ShowNetwork(missed);
  };
  heartbeat.onGrade = [](const gamenet::LatencyBand& band, std::int64_t) {
    if (auto* manager = gameManager()) manager->ShowNetwork(band.look);
  };
  heartbeat.onUngraded = [](std::int64_t) {
    core::logError(std::string(kTag) + "the scene's pongTimer needs four thresholds");
  };
  heartbeat.onLimit = [this](int slow, int missed) {
    core::logWarning(std::string(kTag) + "limits passed || slow " + std::to_string(slow) + " || missed " +
                     std::to_string(missed));
    // Stopped before the reset, so the old run is over by the time ResetGame does its work.
    StopCheckInternet();
    if (auto* manager = gameManager()) manager->ResetGame();
  };
}

void DUZ_MARLO_TOLVI_HeartBeatManager::Configure() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  auto* manager = gameManager();
  s.grading = bands(manager != nullptr ? manager->pongTimer : std::vector<int>{});
  // "More than" the scene's limits ends the run.
  s.missedToGiveUp = totalErrorCounter + 1;
  // The added one turns "more than" into a count to reach: a limit of 3 gives up at 4.
  s.slowToGiveUp = totalbadDelayCounter + 1;
  s.clearMissedBelow = 4;
  s.holdGradingFrom = 1;
  s.holdGradingTo = totalErrorCounter - 1;
}

void DUZ_MARLO_TOLVI_HeartBeatManager::CheckInternetWithPINGPONG() {
  badDelayCounter = 0;
  errorCounter = 0;
  needToCheckInternet = true;
  // Stopping comes before the switch is tested, so with the switch off a running check still ends
  // and none replaces it.
  StopCheckInternet();
  if (!checkInternetWithHeartBeat) {
    core::logError(" Please Select Any METHOD for Internet Checking");
    return;
  }
  // Settings must be filled before start, as this is the only place that passes them to the
  // heartbeat.
  Configure();
  heartbeat.start();
}

void DUZ_MARLO_TOLVI_HeartBeatManager::StopCheckInternet() { heartbeat.stop(); }

void DUZ_MARLO_TOLVI_HeartBeatManager::SendPing() { heartbeat.ping(); }

void DUZ_MARLO_TOLVI_HeartBeatManager::OnReceiveHB() { heartbeat.replyReceived(); }

}  // namespace DUZ_MARLO_TOLVI
