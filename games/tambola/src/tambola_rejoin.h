#pragma once
// The rejoin handler: a "RE_JOIN" snapshot rebuilds the whole table at once.
//
// Rules, in order: the table reset; the screen by `state` (WAITING_FOR_PLAYER: the waiting screen
// and WAITING; GAME_START_TIMER: the countdown screen and COUNTDOWNSTART; PLAY: RUN; WIN: no
// change of screen or state; an unknown state is logged and changes neither); the waiting data
// from `waitingTable`; the countdown from `gameStartTimer` with no interim delay; then the play
// screen from the rest of the snapshot (balls, tickets and marks, header, claims, board).

#include "tambola_message_records.h"
#include "tolvi/core/single_component.h"

namespace Tambola {

class Rejoin : public tolvi::core::SingleComponent<Rejoin, tolvi::core::InstancePolicy::LastWins> {
 public:
  static Rejoin* instance() { return current(); }

  void ReJoinDataReceived(const RejoinResponseData& data);
  void RejoinScreenHandler(const std::string& state);
};

}  // namespace Tambola
