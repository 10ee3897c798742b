#pragma once
// The exit confirmation: the back button opens it, "no" and the resets close it, "yes" sends
// LEAVE_TABLE with the stored table id; the player leaves when the server's own LEAVE_TABLE comes.

#include "poker_table.h"
#include "tolvi/core/single_component.h"

namespace Merge_Poker {

class Poker_ExitPanelHandler
    : public tolvi::core::SingleComponent<Poker_ExitPanelHandler, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static Poker_ExitPanelHandler* instance() { return current(); }

  PokerTable* table = &PokerTable::none();

  void OnClickNoButton();
  void OnClickYesButton();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Merge_Poker
