#pragma once
// The module's reset: the game manager's table, the event receiver's kept lists and routines, the
// screens and the matchmaking roulette, in that order. Run before a join and a rejoin, by the
// connection for the background and a reconnect, and by both play-again operations.

#include "solitaire_table.h"
#include "tolvi/core/single_component.h"

namespace Solitaire {

class SolitaireReset : public tolvi::core::SingleComponent<SolitaireReset, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SolitaireReset* instance() { return current(); }

  SolitaireTable* table = &SolitaireTable::none();

  void ResetAllGame();
};

}  // namespace Solitaire
