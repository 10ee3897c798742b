#pragma once
// The internet status: one HTTP probe of the game server's own host at a time, then 1 s of real
// time, for as long as the component lives. Each probe has its own time limit. The result only
// sets `ConnectedToInternet` (raising `OnConnectionStatusChange` on a change); the no-internet
// popup is the network poll's and the rejoin's.

#include <functional>
#include <string>

#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/reachability_probe.h"

namespace Yahtzee {

class Yahtzee_Internet_Status
    : public tolvi::core::SingleComponent<Yahtzee_Internet_Status, tolvi::core::InstancePolicy::NewestWinsDestroyOlder> {
 public:
  static Yahtzee_Internet_Status* Instance() { return current(); }

  double poolingRate = 1;
  double probeTimeout = 5;
  // Empty: the game server's base address from the configuration.
  std::string probeUrl;
  std::function<void(bool)> OnConnectionStatusChange = [](bool) {};

  bool ConnectedToInternet() const { return _connected; }
  void SetConnectedToInternet(bool value);
  int probes() const { return probes_; }
  std::string target() const;

 protected:
  void onWake() override;

 private:
  tolvi::core::Routine MonitorInternetConnection();
  bool _connected = true;
  int probes_ = 0;
  tolvi::gamenet::ReachabilityProbe probe_;
};

}  // namespace Yahtzee
