#pragma once
// The reconnect watchdog of Snakes and Ladders (the kit's, on game time): 1 s after each new
// connection and every second after that, it reopens the connection while its state is None,
// Error or Disconnect; without a network it shows the no-internet panel and indicator level 4
// instead. It also takes the app's trips to the background: the app does not run there, so
// leaving closes the socket (the disconnect sets `isDisconnected`) and shows "Reconnecting...";
// on return the next check reopens it and the connect event signs up again.

#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/reconnect_watchdog.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_RejoinController
    : public tolvi::core::SingleComponent<DUZ_MARLO_TOLVI_RejoinController, tolvi::core::InstancePolicy::LastWins> {
 public:
  DUZ_MARLO_TOLVI_RejoinController();

  // True after a disconnect or a trip to the background, until the rejoin snapshot (or a
  // reconnect during the tutorial) clears it.
  bool isDisconnected = false;
  tolvi::gamenet::ReconnectWatchdog watchdog{tolvi::core::Engine::current()};

  void StartCheckAndReconnectFunction();
  void CloseAndReconnectCheck();

 protected:
  void onStart() override;
  void onPause(bool paused) override;
};

}  // namespace DUZ_MARLO_TOLVI
