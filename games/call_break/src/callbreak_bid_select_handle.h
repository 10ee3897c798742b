#pragma once
// The bid panel: the thirteen bid buttons of the bid popup (one bid per bid turn) and whether the
// own bid turn is open.

#include <string>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/widgets.h"

class CallBreak_BidSelectHandle
    : public tolvi::core::SingleComponent<CallBreak_BidSelectHandle, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kBids = 13;

  static CallBreak_BidSelectHandle* Inst() { return current(); }

  // The first 13 call `SelectBid` with their bid (bound in the scene).
  std::vector<tolvi::core::Ref<tolvi::ui::Button>> bidBtn;
  bool itsMyBidTurn = false;

  void Bid_Button_Update(int maxBid, bool deActive);
  void Deactivate_Btn(int i);
  void SelectBid(int Value);
  void UserBidAcknowledgement(const std::string& ackData);
  void ResetAllAfterNewGame() {}

 protected:
  void onEnable() override;
  void onDisable() override;
};
