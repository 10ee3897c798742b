#pragma once
// The tutorial's bid button row: the seventh button (index 6) wears the green look when the row
// wakes and every other the normal look; the reset hub (joined while enabled) gives every button
// the normal look. `SelectBid` is the table's bid: it closes the table's bid popup and sends
// USER_BID with the own seat; the tutorial's own buttons call the tutorial's `SelectBidValue`
// instead, so the tutorial sends nothing.

#include <memory>
#include <string>
#include <vector>

#include "callbreak_table_hand.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/widgets.h"

namespace MarloGamesCallBreak {

class CallBreak_BidSelectForFTUE
    : public tolvi::core::SingleComponent<CallBreak_BidSelectForFTUE, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr std::size_t kGreenButton = 6;

  static CallBreak_BidSelectForFTUE* Inst() { return current(); }

  std::vector<tolvi::core::Ref<tolvi::ui::Button>> bidButtons;
  std::shared_ptr<tolvi::ui::Sprite> GreenBidButton, NormalBidButton;
  // The table whose bid popup `SelectBid` closes (the scene builder attaches the scene's).
  CallBreak_TableHand* table = &CallBreak_TableHand::none();

  void SelectBid(int Value);
  void ResetAllAfterNewGame();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void SetLook(std::size_t index, const std::shared_ptr<tolvi::ui::Sprite>& look);
};

}  // namespace MarloGamesCallBreak
