#pragma once
// The reset hub: three static actions that the components join while they are enabled.
// `ResetAll` clears the table before a new hand, a switched table or a fresh sign-up; `newGame`
// runs right after it on a sign-up or switch-table acknowledgement; `action_ResetPlayerTurn`
// stops the turn rings.

#include "tolvi/core/hub.h"

namespace Merge_Poker {

struct Poker_EventManager {
  static tolvi::core::Hub<> ResetAll;
  static tolvi::core::Hub<> newGame;
  static tolvi::core::Hub<> action_ResetPlayerTurn;
};

}  // namespace Merge_Poker
