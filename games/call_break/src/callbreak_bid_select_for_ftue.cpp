/*
 * Sets the looks of a row of bid buttons and forwards a chosen bid. Looks are applied on waking
 * and again on each reset signal received while the component is enabled. A bid first closes the
 * popup of the attached table, then goes out with the seat read from the game state.
 */
#include "callbreak_bid_select_for_ftue.h"

#include "callbreak_event_manager.h"
#include "callbreak_gs.h"
#include "callbreak_request_sender.h"
#include "tolvi/ui/image.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
void CallBreak_BidSelectForFTUE::onWake() {
  for (std::size_t i = 0; i < bidButtons.size(); ++i) SetLook(i, i == kGreenButton ? GreenBidButton : NormalBidButton);
}

void CallBreak_BidSelectForFTUE::onEnable() {
  CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}
void CallBreak_BidSelectForFTUE::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }
void CallBreak_BidSelectForFTUE::ResetAllAfterNewGame() {
  for (std::size_t i = 0; i < bidButtons.size(); ++i) SetLook(i, NormalBidButton);
}

void CallBreak_BidSelectForFTUE::SetLook(std::size_t index, const std::shared_ptr<tolvi::ui::Sprite>& look) {
  // An empty reference or a button without an image is skipped. The index is not checked, so
  // callers must keep it below the size of `bidButtons`.
  tolvi::ui::Button* button = bidButtons[index].get();
  if (auto* image = button != nullptr ? button->getComponent<tolvi::ui::Image>() : nullptr) image->setSprite(look);
}

void CallBreak_BidSelectForFTUE::SelectBid(int Value) {
  // The table's own bid popup closes as the table closes it.
  table->CloseBidPopup();
  auto* gs = CallBreak_GS::Inst();
  // With no game state the request is still sent, with seat -1.
  const int seat = gs != nullptr ? gs->userinfo.Player_Seat : -1;
  requests().USER_BID(seat, Value, logAcknowledgement("CallBreak_BidSelectHandle->UserBid"));
}

}  // namespace MarloGamesCallBreak
