#pragma once
// The keepalive: {"name":"HeartBeat"} every 2 s of real time from the moment it wakes, each
// waiting for the connection state Connect or Running (a ping that waits is not merged with later
// ones); it judges no reply and never closes the connection.

#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/keepalive.h"

namespace Yahtzee {

class Yahtzee_HeartBeat_Manager
    : public tolvi::core::SingleComponent<Yahtzee_HeartBeat_Manager, tolvi::core::InstancePolicy::SetIfEmpty,
                                          tolvi::core::ClaimAt::Wake> {
 public:
  static Yahtzee_HeartBeat_Manager* Instance() { return current(); }

  double pingInterval = 2;
  int maxLatencyThreshold = 100;
  double timeSinceLastPing = 0;
  tolvi::gamenet::Keepalive keepalive{tolvi::core::Engine::current()};

 protected:
  void onWake() override;
};

}  // namespace Yahtzee
