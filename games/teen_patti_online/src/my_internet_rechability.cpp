/*
 * Passes the ping URL, timeout and status limit to the probe and reduces its verdict to one bool.
 */
#include "my_internet_rechability.h"

namespace TeenPatti {

std::string& MyInternetRechability::url() {
  static std::string value = "https://clients3.google.com/generate_204";
  return value;
}

void MyInternetRechability::IsInternetAvailable(std::function<void(bool)> done) {
  const tolvi::gamenet::ProbeTarget target{url(), kTimeoutSeconds, kLastOkStatus};
  const bool started = probe_.start(target, [done](tolvi::gamenet::ProbeVerdict verdict, const tolvi::http::Request&) {
    done(verdict == tolvi::gamenet::ProbeVerdict::Reachable);
  });
  // When the start is refused, the caller gets its answer inside this call.
  if (!started) done(false);
}

}  // namespace TeenPatti
