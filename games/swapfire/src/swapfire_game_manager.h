#pragma once
// The game manager as far as the network side needs it: the reset hub, the drag permission and
// the table the messages drive; the leave of a player and the exit to the sign-up screen.
//
// Rules:
// - `ResetAllGameAction` is the reset hub: every member clears itself, in join order.
// - The local player's own LEAVE_TABLE answer closes the connection and ends in the host quit;
//   another player's leave is only logged.
// - `HandleExitPlayerGameData`: the connection's routines stopped, the connection closed, the hub
//   fired, the table's exit run and the sign-up screen shown.

#include "swapfire_message_records.h"
#include "swapfire_table.h"
#include "tolvi/core/hub.h"
#include "tolvi/core/single_component.h"

namespace Swapfire {

class Swapfire_GameManager
    : public tolvi::core::SingleComponent<Swapfire_GameManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static Swapfire_GameManager* Inst() { return current(); }

  static inline tolvi::core::Hub<> ResetAllGameAction;

  // Drags act only while set (own turn, no hammer armed, no move in flight).
  bool isEventSend = false;
  SwapfireTable* table = nullptr;

  void HanadleLeavePlayer(const LeaveTableResponseData& data);
  void HandleExitPlayerGameData();

  // The current table; a stand-in that does nothing when the scene has none.
  static SwapfireTable& Table();

 protected:
  void onDestroy() override;
};

}  // namespace Swapfire
