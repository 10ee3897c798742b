#pragma once
// The reachability probe: a GET of the ping URL (a setting) with a 2000 ms timeout, passing only
// on a status from 200 to 298. It runs off the main loop and answers there; every caller acts on
// the answer, never before it. Each owner keeps its own probe (one at a time each; a new check
// replaces its own running one).

#include <functional>
#include <string>

#include "tolvi/gamenet/reachability_probe.h"

namespace TeenPatti {

class MyInternetRechability {
 public:
  static std::string& url();
  static constexpr const char* result = "pong";
  static constexpr double kTimeoutSeconds = 2.0;
  static constexpr int kLastOkStatus = 298;

  // `done(true)` when the ping URL answered in range and in time; false otherwise, also when no
  // HTTP client is there.
  void IsInternetAvailable(std::function<void(bool)> done);
  bool running() const { return probe_.running(); }

 private:
  tolvi::gamenet::ReachabilityProbe probe_;
};

}  // namespace TeenPatti
