#pragma once
// The table's two rejoin flags and its background handling.
//
// Rules:
// - To the background: APP_MINORMAX {} (its answer ignored), `isPlayerMinMax` set, the sign-up guard
//   cancelled, the connection closed, the loading shown.
// - Back: only with `isPlayerMinMax` set, the state None, Error or Disconnect, the no-internet popup
//   closed and a passing probe (asked first; the conditions are looked at again when it answers)
//   does the table show the loading and connect. Otherwise the watchdog and the popup take over.
// - The debug rejoin key (R) works in developer mode only: close, loading, `isPlayerMinMax`, connect.

#include "my_internet_rechability.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_RejoinManager : public tolvi::core::SingleComponent<TCP_RejoinManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_RejoinManager* instance() { return current(); }

  bool isPlayerMinMax = false;
  bool isRejoin = false;
  bool developerMode = false;

  void MinMax(const std::string&) {}
  void OnApplicationPause(bool paused);
  void RejoinKey();

 protected:
  void onPause(bool paused) override { OnApplicationPause(paused); }
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  bool mayReturn() const;
  MyInternetRechability probe_;
};

}  // namespace TeenPatti
