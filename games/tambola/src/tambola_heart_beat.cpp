/*
 * Binds the kit's graded heartbeat to Tambola: the constructor installs settings and callbacks
 * once, and CheckInternetWithPINGPONG copies the tunable fields across before it starts or stops
 * the loop. Pings leave through the socket connection and replies come in through OnReceiveHB. A
 * lost network and a passed limit both end in giveUp, which finishes with NoInternetConnection.
 */
#include "tambola_heart_beat.h"

#include "tambola_custom_events.h"
#include "tambola_pop_up_hendler.h"
#include "tambola_socket_connection.h"
#include "tambola_socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Tambola {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

std::vector<gamenet::LatencyBand> tambolaBands() {
  return gamenet::fiveBands({0, 1, 2, 3, 4},
                            gamenet::SlowCount::LowerByOne,
                            {"", "", " very Avarage Network ", "  Low  Network ", "  very Low  Network "});
}

// With no current device the answer is true, so only a device that reports NotReachable ends the
// heartbeat.
bool networkAvailable() {
  auto* device = tolvi::device::Device::current();
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

}  // namespace

HeartBeat::HeartBeat() {
  heartbeat.useReplyFlag(isPongReceived);
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.grading.bands = tambolaBands();
  s.clearMissedBelow = 5;
  s.holdGradingFrom = 1;
  s.holdGradingTo = 4;
  s.keptDelays = 2;
  // The connection is looked up at each ping rather than captured, so a ping without an instance
  // is skipped.
  heartbeat.sendPing = [](int) {
    if (auto* connection = Socket_Connection::instance()) {
      connection->SendDataToSocket(eventName(CustomEvents::HB), SocketEventManager::LeavePlayerRequestData());
    }
  };
  heartbeat.networkAvailable = networkAvailable;
  heartbeat.onNoNetwork = [this] { giveUp(); };
  heartbeat.onLimit = [this](int slow, int missed) {
    core::logInfo("HeartBeat || limits passed || badDelayCounter " + std::to_string(slow) + " || errorCounter " +
                  std::to_string(missed));
    giveUp();
  };
  heartbeat.onMiss = [](int missed) { core::logInfo("HeartBeat || no reply || errorCounter " + std::to_string(missed)); };
  heartbeat.onUngraded = [](std::int64_t delay) {
    core::logError("HeartBeat || PongTimer needs five thresholds; delay " + std::to_string(delay) + " ms not graded");
  };
}

// The flag is static and outlives a single HeartBeat, so a reply noted earlier must not count for
// a new one.
void HeartBeat::onWake() { isPongReceived = false; }

// Runs at each CheckInternetWithPINGPONG, so a change to the public fields takes effect with the
// next call.
void HeartBeat::configure() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // The rule is "more than the limit".
  s.missedToGiveUp = totalErrorCounter + 1;
  // With the default limit of 4 the kit gets 5: four slow replies are tolerated, the fifth is over
  // the limit.
  s.slowToGiveUp = totalbadDelayCounter + 1;
}

void HeartBeat::CheckInternetWithPINGPONG() {
  configure();
  if (checkInternetWithHeartBeat) {
    heartbeat.start();
  } else {
    heartbeat.stop();
    heartbeat.reset();
  }
}

void HeartBeat::OnReceiveHB() { heartbeat.replyReceived(); }

void HeartBeat::giveUp() {
  if (auto* popups = PopUpHendler::instance()) popups->ShowLoadingScreen(kSlowInternet);
  NoInternetConnection();
}

void HeartBeat::NoInternetConnection() {
  // A reference to heartbeat.mayGoOn, so this clears the kit's own flag.
  needToCheckInternet = false;
  heartbeat.stop();
  if (auto* connection = Socket_Connection::instance()) connection->ForcefullyCloseSocket();
  if (auto* popups = PopUpHendler::instance()) {
    // Must come before ShowNoInternetPopup, because HideLoadingScreen also hides that popup.
    popups->HideLoadingScreen();
    popups->ShowNoInternetPopup();
  }
}

}  // namespace Tambola
