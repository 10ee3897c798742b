/*
 * Asks again and again whether the game server's host answers and keeps the result as one flag. A
 * routine started on waking runs one probe, waits for its verdict, passes it to
 * SetConnectedToInternet and pauses before the next. Listeners hear only about changes.
 */
#include "yahtzee_internet_status.h"

#include <memory>
#include <utility>

#include "yahtzee_host_config.h"
#include "yahtzee_socket_handler.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/gamenet/server_url.h"

namespace Yahtzee {

namespace core = tolvi::core;

void Yahtzee_Internet_Status::onWake() {
  core::logInfo("Checking Internet ==> ");
  // Starting as connected means a first good probe raises nothing, while a first failure is
  // reported at once.
  _connected = true;
  startRoutine(MonitorInternetConnection());
}

void Yahtzee_Internet_Status::SetConnectedToInternet(bool value) {
  if (value == _connected) return;
  _connected = value;
  if (OnConnectionStatusChange) OnConnectionStatusChange(value);
}

std::string Yahtzee_Internet_Status::target() const {
  if (!probeUrl.empty()) return probeUrl;
  const TolviSDK::SDKConfigData& config = hostConfig();
  return tolvi::gamenet::hostWithPort(config.socketDetails.hostURL.str(), config.socketDetails.portNumber.str());
}

core::Routine Yahtzee_Internet_Status::MonitorInternetConnection() {
  core::logInfo("Checking internet.....");
  while (true) {
    co_await core::wait::endOfFrame();
    // Read anew on each pass, so an address that is set later is picked up without restarting the
    // routine.
    const std::string url = target();
    // Shared with the probe's callback, which may outlive this frame of the routine.
    auto result = std::make_shared<std::pair<bool, bool>>(url.empty(), false);  // finished, online
    // With no address the pair starts as finished: the wait below passes at once and the flag
    // keeps its value.
    if (!url.empty()) {
      ++probes_;
      const bool started = probe_.start({.url = url, .timeout = probeTimeout, .lastOkStatus = 599},
                                        [result](tolvi::gamenet::ProbeVerdict verdict, const auto&) {
                                          // An HTTP error still proves that the host is reachable.
                                          // The finished flag is set last, so the wait cannot end
                                          // before the result is in place.
                                          result->second = verdict != tolvi::gamenet::ProbeVerdict::ConnectionError;
                                          result->first = true;
                                        });
      // A probe that did not start counts as finished and offline; otherwise the wait could go on
      // forever.
      if (!started) result->first = true;
    }
    // Only a plain pointer in the wait: the routine's frame keeps the state alive.
    const std::pair<bool, bool>* state = result.get();
    co_await core::wait::until([state] { return state->first; });
    if (!url.empty()) {
      core::logInfo(result->second ? "Internet Avilable == > " : "Internet status || the game server's host does not answer");
      SetConnectedToInternet(result->second);
    }
    co_await core::wait::realSeconds(poolingRate);
  }
}

}  // namespace Yahtzee
