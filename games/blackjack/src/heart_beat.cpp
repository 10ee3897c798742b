/*
 * Joins the kit's graded heartbeat to the indicator, the panels and the socket. The constructor
 * sets the callbacks and grading bands once, and CheckInternetWithPINGPONG copies in the scene's
 * numbers and starts or stops the pings. From then on the heartbeat calls back, and each change of
 * look ends in show. A lost link, by missing network or by a limit, runs through loadingThenLost
 * to NoInternetConnection, which stops the heartbeat before closing the socket.
 */
#include "heart_beat.h"

#include <string>

#include "custom_events.h"
#include "socket_connection.h"
#include "socket_event_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "ui_master.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr int look(NetworkLook l) { return static_cast<int>(l); }

// The second and third bands share the Medium look: with limits 100, 200, 300, 400 and 500,
// replies of 250 ms and 350 ms show the same picture.
std::vector<gamenet::LatencyBand> blackjackBands() {
  return gamenet::fiveBands({look(NetworkLook::Fast), look(NetworkLook::Medium), look(NetworkLook::Medium),
                             look(NetworkLook::Bad), look(NetworkLook::Bad)},
                            gamenet::SlowCount::LowerByOne,
                            {"", "", " very Avarage Network ", "  Low  Network ", "  very Low  Network "});
}

// Without a current device the network counts as available, so a missing device never ends the
// link by itself.
bool networkAvailable() {
  auto* device = tolvi::device::Device::current();
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void loadingThenLost(HeartBeat& monitor) {
  if (auto* ui = UIMaster::instance()) ui->LoadingPanelOn(true);
  monitor.NoInternetConnection();
}

}  // namespace

HeartBeat::HeartBeat() {
  heartbeat_.useReplyFlag(isPongReceived);
  gamenet::GradedHeartbeatSettings& s = heartbeat_.settings;
  s.grading.bands = blackjackBands();
  s.clearMissedBelow = 5;
  s.holdGradingFrom = 1;
  s.holdGradingTo = 4;
  s.keptDelays = 2;
  heartbeat_.sendPing = [](int) {
    SocketConnection::SendDataToServer(std::string(eventName(CustomEvents::HEART_BEAT)), SocketEventManager::PingPong());
  };
  heartbeat_.networkAvailable = networkAvailable;
  // The callbacks hold this, and the header's reference members point into heartbeat_, so a
  // HeartBeat must stay where it was built and not be copied.
  heartbeat_.onNoNetwork = [this] { loadingThenLost(*this); };
  heartbeat_.onLimit = [this](int, int) { loadingThenLost(*this); };
  heartbeat_.onMiss = [this](int missed) { SetNetWorkIndiCatorOnError(missed); };
  heartbeat_.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) { show(static_cast<NetworkLook>(band.look)); };
  heartbeat_.onUngraded = [](std::int64_t delay) {
    core::logError("HeartBeat || PongTimer needs five limits; a reply of " + std::to_string(delay) + " ms is not graded");
  };
}

void HeartBeat::CheckInternetWithPINGPONG() {
  gamenet::GradedHeartbeatSettings& s = heartbeat_.settings;
  s.clock = core::ClockKind::Real;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // "more than" the game's limits
  s.missedToGiveUp = totalErrorCounter + 1;
  // The default of 3 gives 4, the first count above the limit; the missed limit of 2 becomes 3 in
  // the same way.
  s.slowToGiveUp = totalbadDelayCounter + 1;
  if (checkInternetWithHeartBeat) {
    heartbeat_.start();
  } else {
    heartbeat_.stop();
    heartbeat_.reset();
  }
}

void HeartBeat::StopCheckInternet() { heartbeat_.stop(); }

void HeartBeat::OnReceiveHB() { heartbeat_.replyReceived(); }

void HeartBeat::NoInternetConnection() {
  show(NetworkLook::NoInternet);
  // This is a reference to heartbeat_.mayGoOn, so the write changes the heartbeat's own state.
  needToCheckInternet = false;
  heartbeat_.stop();
  if (auto* connection = SocketConnection::instance()) connection->ForcefullyCloseSocket();
  if (auto* ui = UIMaster::instance()) {
    ui->OnePanelOn(GameScreens::GamePlay);
    ui->OnePanelOn(GameScreens::Internet);
  }
  core::logInfo(" HeartBeat || NoInternetConnection || ForcefullyCloseSocket ");
}

void HeartBeat::ShowNoInternet() { show(NetworkLook::NoInternet); }

void HeartBeat::SetNetWorkIndiCatorOnError(int n) {
  switch (n) {
    case 1: show(NetworkLook::Fast); break;
    case 2: show(NetworkLook::Medium); break;
    case 3: show(NetworkLook::Bad); break;
    // Counts outside 1 to 3 are judged by errorCounter, the heartbeat's live count, and not by n.
    default:
      if (errorCounter >= 4) show(NetworkLook::Bad);
      core::logInfo(" Internet Error Counter " + std::to_string(n));
      break;
  }
}

void HeartBeat::show(NetworkLook l) {
  shownLook = l;
  const std::shared_ptr<tolvi::ui::Sprite>* sprite = nullptr;
  switch (l) {
    case NetworkLook::Fast: sprite = &fastNetwork; break;
    case NetworkLook::Medium: sprite = &mediumNetwork; break;
    case NetworkLook::Bad: sprite = &badNetowrk; break;
    case NetworkLook::NoInternet: sprite = &noInternet; break;
    case NetworkLook::None: break;
  }
  // A look without a sprite keeps the earlier picture on screen, although shownLook has already
  // changed.
  if (sprite != nullptr && *sprite && networkIcone) networkIcone->setSprite(*sprite);
}

}  // namespace Blackjack
