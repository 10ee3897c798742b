#pragma once
// The table's amounts for one hand, all derived from the boot when the table is chosen.

#include "tolvi/json/json.h"

namespace OfflineTeenPatti {

struct Table {
  float BootAmount = 0;
  float challAmount = 0;     // the stake of a seat that has seen
  float maxBlind = 0;        // blind chaals before a seat must see
  float lastBlindChall = 0;  // the stake of a blind seat
  float ChallLimit = 0;      // shown only: no stake is capped by it
  float PotLimit = 0;        // the pot at which the hand ends in a showdown
  float TablePlayer = 0;
  float MaxTablePlayer = 0;

  // The table of a boot, in the table's order of derivation.
  void choose(float boot) {
    BootAmount = boot;
    SetAllAmount();
  }
  // Every derived amount again from the current boot.
  void SetAllAmount() {
    maxBlind = 4;
    lastBlindChall = BootAmount;
    challAmount = BootAmount;
    ChallLimit = BootAmount * 32;
    PotLimit = BootAmount * 32 * 4;
  }

  TOLVI_JSON_FIELDS(Table, BootAmount, challAmount, maxBlind, lastBlindChall, ChallLimit, PotLimit, TablePlayer, MaxTablePlayer)
};

}  // namespace OfflineTeenPatti
