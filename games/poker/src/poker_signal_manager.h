#pragma once
// The ping time stamps and the network indicator: each acknowledged ping's latency graded by the
// game state's `PongTimer` (T0..T4) into one of four colours; outside them the no-network picture.

#include <cstdint>

#include "poker_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/latency_bands.h"

namespace Merge_Poker {

class Poker_SignalManager
    : public tolvi::core::SingleComponent<Poker_SignalManager, tolvi::core::InstancePolicy::FirstWinsRemoveComponent> {
 public:
  static Poker_SignalManager* instance() { return current(); }

  std::int64_t pingTime = 0;
  std::int64_t pongTime = 0;
  int Network_id = 0;
  // The indicator's last look: a colour index 0..3, or -1 for the no-network picture.
  int shownColor = -2;

  PokerTable* table = &PokerTable::none();

  // The bands of the thresholds: colours 0..3 from T0 to T4, no network below T0 and from T4.
  static tolvi::gamenet::LatencyBands bands(const std::vector<int>& thresholds);

  void SendPing();
  void OnReceiveHB();
  void Shownetwork(std::int64_t Timeduration);
  void SetNetworkIndicatorColor(int colorIndex);
  void ShowNoNetworkImage();

 private:
  std::int64_t nowMillis() const;
};

}  // namespace Merge_Poker
