/*
 * Connects the kit's graded heartbeat to the Solitaire socket and table. The constructor installs
 * the callbacks, and CheckInternetWithPINGPONG copies the current settings in and starts a run.
 * Pings then go out through the connection, answers come back through OnReceiveHB, and the
 * callbacks turn grades and misses into icons and the reconnection overlay. Many public fields are
 * references into the heartbeat, so writing them changes its state directly. Passing a limit leads
 * to autoReconnect, a lost network to Show_NoInternetPopUp.
 */
#include "solitaire_internet_handler.h"

#include "solitaire_events.h"
#include "solitaire_host_config.h"
#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/http/reachability.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

// Bands hold their look as a plain int; onGrade casts it back to NetworkLook.
constexpr int look(NetworkLook l) { return static_cast<int>(l); }

// The bands over P0..P4; below P0 and exactly P4 are in none.
std::vector<gamenet::LatencyBand> solitaireBands() {
  // With the thresholds 0, 200, 400, 600 and 900 set in the constructor, 150 ms is Good, 300
  // Normal1, 500 Normal2, 700 Low and 950 Bad. The looks must stay in this rising order.
  return gamenet::fiveBands({look(NetworkLook::Good), look(NetworkLook::Normal1), look(NetworkLook::Normal2),
                             look(NetworkLook::Low), look(NetworkLook::Bad)},
                            gamenet::SlowCount::LowerByOne,
                            {"", "", "", "  Low  Network ", "  very Low  Network "});
}

}  // namespace

Solitaire_InternetHandler::Solitaire_InternetHandler() {
  // The reply flag is the static isPongReceived, so the reset in onWake reaches the heartbeat too.
  heartbeat.useReplyFlag(isPongReceived);
  heartbeat.settings.grading.bands = solitaireBands();
  // An answer after 3 misses clears the count to 0; after 4 it only lowers it to 3.
  heartbeat.settings.clearMissedBelow = 4;
  heartbeat.settings.holdGradingFrom = 1;
  heartbeat.settings.holdGradingTo = 4;
  heartbeat.settings.keptDelays = 2;
  // PongTimer refers to the heartbeat's own thresholds, so this line sets the limits of the five
  // bands. Keep five values: another count ends in onUngraded.
  PongTimer = {0, 200, 400, 600, 900};

  heartbeat.sendPing = [](int) {
    // The connection is looked up at each ping rather than stored, and without one nothing is
    // sent.
    if (auto* connection = SolitaireSocketConnection::instance()) {
      connection->DataSentToSocket(SolitaireSocketEventManager::HeartBeatRequest(),
                                   eventName(SolitaireEvents::HEART_BEATS));
    }
  };
  heartbeat.networkAvailable = [] { return IsInternetConnection(); };
  heartbeat.onNoNetwork = [this] { Show_NoInternetPopUp(); };
  heartbeat.onHalted = [] {
    core::logError(" NO Need to Check Connection || needToCheckInternet => False");
  };
  heartbeat.onReplyInTime = [this](int) { table->SetReconnectionScreen(false); };
  heartbeat.onMiss = [this](int missed) {
    // A set probe means HTTP mode, where a miss changes the icon and leaves the overlay to
    // SetNetWorkIndiCatorOnError.
    if (!heartbeat.settings.probe) {
      table->SetReconnectionScreen(true);
      const auto* connection = SolitaireSocketConnection::instance();
      core::logInfo("<Color=red>Ping server call missing:: </Color>" + std::to_string(missed) + "SocketState:: " +
                    std::string(connection ? gamenet::stateName(connection->socketState) : "None") +
                    " IsInternet Available: " + std::string(core::boolText(IsInternetConnection())));
    }
    SetNetWorkIndiCatorOnError(missed);
    if (heartbeat.settings.probe) core::logInfo(" <color=RED> NO Internet Connection 1  </color> Time Delay  XXXX  ");
  };
  heartbeat.onGrade = [this](const gamenet::LatencyBand& band, std::int64_t) {
    const auto shown = static_cast<NetworkLook>(band.look);
    if (shown == NetworkLook::Good) table->SetNoInternetOkInteractable(true);
    show(shown);
  };
  heartbeat.onUngraded = [](std::int64_t d) {
    core::logError("Solitaire_InternetHandler || PongTimer needs five thresholds; delay " + std::to_string(d) +
                   " ms not graded");
  };
  heartbeat.onLimit = [this](int, int) { autoReconnect(); };
  // Only a reachable verdict touches the table, by hiding the overlay; the failures are just
  // logged here.
  heartbeat.onProbe = [this](gamenet::ProbeVerdict verdict, const tolvi::http::Request& request) {
    switch (verdict) {
      case gamenet::ProbeVerdict::Reachable:
        core::logError(": Success ");
        table->SetReconnectionScreen(false);
        break;
      case gamenet::ProbeVerdict::ConnectionError:
        core::logError(": Connection Error Error : " + request.error());
        break;
      case gamenet::ProbeVerdict::HttpError:
        core::logError(": HTTP Error: " + request.error());
        break;
      case gamenet::ProbeVerdict::DataProcessingError:
        core::logError(": DataProcessingError: " + request.error());
        core::logError(" <color=RED> NO Internet Connection  2 </color> Time Delay  XXXX  ");
        break;
    }
  };
}

bool Solitaire_InternetHandler::IsInternetConnection() {
  auto* device = tolvi::device::Device::current();
  // Without a device object the network counts as available, so the popup needs a definite
  // NotReachable.
  return device == nullptr || device->reachability() != tolvi::device::Reachability::NotReachable;
}

void Solitaire_InternetHandler::onWake() {
  // Both flags are static and outlive the component; a popup flag left at true would make
  // Show_NoInternetPopUp return early.
  isInternetPopupOpened = false;
  isPongReceived = false;
  if (pingUrlForInternet.empty()) pingUrlForInternet = tolvi::http::probeTargetFor(hostConfig().socketDetails.hostURL.str());
  core::logInfo("Solitaire_InternetHandler || ping URL || " + pingUrlForInternet);
}

// Copies the public fields into the heartbeat's settings before each start, so a changed interval
// or limit takes effect with the next CheckInternetWithPINGPONG.
void Solitaire_InternetHandler::configure() {
  gamenet::GradedHeartbeatSettings& s = heartbeat.settings;
  s.clock = core::ClockKind::Real;
  s.firstDelay = firstRequestDelay;
  s.interval = PING_INTERVAL;
  // The rule is "more than the limit".
  s.missedToGiveUp = totalErrorCounter + 1;
  // The default limit of 4 gives 5 here, so a count of 4 is still tolerated.
  s.slowToGiveUp = totalbadDelayCounter + 1;
  // Cleared first, so that a probe from an earlier HTTP run does not remain after a switch to
  // heartbeat mode; other methods read it to tell the modes apart.
  s.probe.reset();
  if (checkInternetWithAPI) s.probe = gamenet::ProbeTarget{pingUrlForInternet, static_cast<double>(PING_INTERVAL)};
}

void Solitaire_InternetHandler::CheckInternetWithPINGPONG() {
  configure();
  if (checkInternetWithAPI) {
    core::logInfo("Solitaire_InternetHandler || GetRequestWithAPI 2 " + std::to_string(firstRequestDelay));
    heartbeat.start();
  } else if (checkInternetWithHeartBeat) {
    core::logInfo("Solitaire_InternetHandler || GetRequestWithHeartBeat");
    heartbeat.start();
  } else {
    // With no method chosen, a run started earlier must not go on, so its state is cleared and it
    // is stopped.
    heartbeat.reset();
    heartbeat.stop();
    core::logError(" Please Select Any METHOD for Internet Checking");
  }
}

void Solitaire_InternetHandler::StopCheckInternet() { heartbeat.stop(); }

void Solitaire_InternetHandler::SendPing() { heartbeat.ping(); }

void Solitaire_InternetHandler::HeartBeatRes() { OnReceiveHB(); }

void Solitaire_InternetHandler::OnReceiveHB() { heartbeat.replyReceived(); }

// The result comes back through onGrade or onUngraded, which do the showing and logging.
void Solitaire_InternetHandler::InternetStatusShow() { heartbeat.gradeNewest(); }

void Solitaire_InternetHandler::SetInternetStatus(std::int64_t TimeDuration) { heartbeat.grade(TimeDuration); }

void Solitaire_InternetHandler::autoReconnect() {
  core::logInfo(" Auto Reconnect badDelayCounter || " + std::to_string(badDelayCounter) + "|| errorCounter  " +
                std::to_string(errorCounter));
  // Monitoring stops before the socket is closed, so no pings are sent or misses counted while the
  // link is down on purpose.
  StopCheckInternet();
  if (heartbeat.settings.probe) return;  // the HTTP mode only stops
  table->SetReconnectionScreen(true);
  if (auto* connection = SolitaireSocketConnection::instance()) {
    // The old socket is closed before the reconnection begins.
    connection->ForceFullyDissConnectSocket();
    connection->ReconnectionOnSlowInternet();
  }
}

// Takes the number of missed answers. From 5 on the icon keeps its last look and only a line is
// logged.
void Solitaire_InternetHandler::SetNetWorkIndiCatorOnError(int n) {
  switch (n) {
    case 1:
      core::logInfo(" Avarage Network ");
      show(NetworkLook::Normal1);
      break;
    case 2:
      core::logInfo(" very Avarage Network ");
      show(NetworkLook::Normal2);
      break;
    case 3:
      core::logInfo("  Low  Network ");
      show(NetworkLook::Bad);
      // In HTTP mode this third miss is what brings up the overlay, as onMiss does not show it
      // there.
      table->SetReconnectionScreen(true);
      break;
    case 4:
      core::logInfo("  very Low  Network ");
      show(NetworkLook::Bad);
      break;
    default:
      core::logInfo(" Internet Error Counter ");
      break;
  }
}

void Solitaire_InternetHandler::show(NetworkLook l) {
  shownLook = l;
  table->SetNetworkIcon(l);
}

void Solitaire_InternetHandler::Show_NoInternetPopUp() {
  // This is the heartbeat's mayGoOn, cleared even when the popup is already open.
  needToCheckInternet = false;
  if (isInternetPopupOpened) return;
  core::logError(" NO INTERNET ");
  // Both counters are the heartbeat's own, so the next run does not inherit the old misses.
  badDelayCounter = 0;
  errorCounter = 0;
  StopCheckInternet();
  show(NetworkLook::NoInternet);
  if (auto* connection = SolitaireSocketConnection::instance()) connection->ForceFullyDissConnectSocket();
  // Set before the table opens the popup, so a repeated call in the meantime returns early.
  isInternetPopupOpened = true;
  table->OpenNoInternetPopUp();
}

void Solitaire_InternetHandler::CloseNoInternetPopUp() {
  // Lets the heartbeat go on again; this has to come before the new connection restarts
  // monitoring.
  needToCheckInternet = true;
  core::logInfo("Close No Internet Popup");
  isInternetPopupOpened = false;
  table->CloseNoInternetPopup();
  // While the tutorial shows, closing the popup must not connect: the tutorial's own end starts
  // the connection.
  if (table->TutorialScreenShowing()) return;
  core::logInfo(" CloseNoInternetPopUp ----  SocketConnectionFunction");
  if (auto* connection = SolitaireSocketConnection::instance()) connection->StartConnection();
}

}  // namespace Solitaire
