#pragma once
// The Call Break reset hub. Table components join `ResetAll` with their own reset while they are
// enabled and leave it when disabled. Nothing fires it: the table is cleared through the
// connection's `OnlyResetGame` and the table's own resets.

#include "tolvi/core/hub.h"

class CallBreak_EventManager {
 public:
  static inline tolvi::core::Hub<> ResetAll;
};
