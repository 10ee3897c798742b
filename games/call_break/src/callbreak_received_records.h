#pragma once
// The last record of each kind of message, as the event receiver keeps it: these are the
// receiver's own fields (it derives from this record), so the table and the request builder read
// them here without depending on the receiver. Each is replaced by every message of its kind.
//
// Rules:
// - `Inst()` is the record of the scene's receiver (set when it wakes as the scene's receiver);
//   null without one and once that receiver is destroyed.

#include <utility>

#include "callbreak_message_records.h"
#include "tolvi/core/lifeline.h"

namespace CallBreak_Socketmanager {

struct CallBreak_ReceivedRecords {
  SignUpResponseHandler signUpResponseHandler;
  COLLECT_BOOT_VALUE getCollectBootvalue;
  USER_BID_TURN_STARTED getUserBidTurnStarted;
  SHOW_MY_CARDS getShowMyCards;
  REJOIN getRejoinData;
  WINNER_DECLARE getRoundWinnerData;
  TABLE_INFO GetTABLE_INFO;
  CallBreak_Server_Popup getShowPopupData;
  RejoinResponseHandler rejoinResponseHandler;
  // Cards shown on the table in the current trick (the rejoin restore counts them anew).
  int CardOrder = 0;

  static CallBreak_ReceivedRecords* Inst() { return live_ != nullptr && liveWatch_.alive() ? live_ : nullptr; }

 protected:
  // The receiver's claim, with the watch of its own life.
  void claimRecords(tolvi::core::LifelineWatch owner) {
    live_ = this;
    liveWatch_ = std::move(owner);
  }

 private:
  static inline CallBreak_ReceivedRecords* live_ = nullptr;
  static inline tolvi::core::LifelineWatch liveWatch_;
};

}  // namespace CallBreak_Socketmanager
