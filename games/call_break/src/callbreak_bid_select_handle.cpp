/*
 * Switches the bid buttons on and off and sends the chosen bid to the server. Choosing a bid locks
 * the buttons first, then sends the request; the acknowledgement is only logged.
 */
#include "callbreak_bid_select_handle.h"

#include "callbreak_event_manager.h"
#include "callbreak_gs.h"
#include "callbreak_request_sender.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace core = tolvi::core;
void CallBreak_BidSelectHandle::onEnable() {
  CallBreak_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}
void CallBreak_BidSelectHandle::onDisable() { CallBreak_EventManager::ResetAll.leave(this); }
void CallBreak_BidSelectHandle::Bid_Button_Update(int maxBid, bool deActive) {
  core::logInfo(" Bid Button Update || Bid_Button_Update MaxBID  " + std::to_string(kBids) + " DeActive " +
                std::string(core::boolText(deActive)));
  // The smaller of `maxBid` and the list size ends the loop: a `maxBid` of 5 touches indexes 0 to
  // 4 and leaves the later buttons as they were.
  for (int i = 0; i < maxBid && i < static_cast<int>(bidBtn.size()); ++i) {
    if (auto* button = bidBtn[static_cast<std::size_t>(i)].get()) button->setInteractable(!deActive);
  }
}

void CallBreak_BidSelectHandle::Deactivate_Btn(int i) {
  // The index counts from zero, and one outside the list is ignored.
  if (i < 0 || i >= static_cast<int>(bidBtn.size())) return;
  if (auto* button = bidBtn[static_cast<std::size_t>(i)].get()) button->setInteractable(false);
}

void CallBreak_BidSelectHandle::SelectBid(int Value) {
  // Locking comes before sending, so a second press cannot send another bid for the same turn.
  Bid_Button_Update(kBids, true);
  auto* gs = MarloGamesCallBreak::CallBreak_GS::Inst();
  const int seat = gs != nullptr ? gs->userinfo.Player_Seat : -1;
  // The reply may come after this panel is gone, so the callback holds a checked reference instead
  // of a bare `this`.
  MarloGamesCallBreak::requests().USER_BID(seat, Value, [ref = core::Ref<CallBreak_BidSelectHandle>(this)](const std::string& ack) {
    if (auto* self = ref.get()) self->UserBidAcknowledgement(ack);
  });
}

void CallBreak_BidSelectHandle::UserBidAcknowledgement(const std::string& ackData) {
  core::logInfo("CallBreak_BidSelectHandle->UserBid Acknowledged || ackData : " + ackData);
}
