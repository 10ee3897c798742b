#pragma once
// The reconnect watchdog (the kit's probe-only watchdog): every `SocketErrorTimeout` s of game time
// from each connect, drop or error it asks the probe. Offline ("INTERNET OFF / Wifi OFF"): a
// Connected link is closed, and a closed popup opens ("OPEN NO INTERNET POPUP") with its button
// off and the heartbeat stopped; later checks change nothing. Online with the link lost on its own
// (not closed by the table), the popup's server-timeout form opens, its button on. It never
// connects by itself.

#include "tcp_tolvi_game_config.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/probe_watchdog.h"

namespace TeenPatti {

class TCP_SocketHandler : public tolvi::core::SingleComponent<TCP_SocketHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SocketHandler* instance() { return current(); }

  TCP_SocketHandler();

  tolvi::gamenet::ProbeWatchdog watchdog{tolvi::core::Engine::current()};
  TCP_TolviGameConfig gameConfig;

  void SocketInitiated();
  void CancelInvokeForSocketCheck() { watchdog.stop(); }
  bool running() const { return watchdog.running(); }
};

}  // namespace TeenPatti
