#pragma once
// The dealer (CallBreak_CardDeal): the deal, the throws, the trick and the boot coins.
// One of the table's narrow interfaces; their common rules are in callbreak_table.h.

#include <string>

namespace MarloGamesCallBreak {

class CallBreak_TableDealer {
 public:
  virtual ~CallBreak_TableDealer() = default;
  // The part of the table that does nothing (of `CallBreak_Table::none()`).
  static CallBreak_TableDealer& none();

  virtual void BootCollectAnimation() = 0;
  virtual void KillBootValueAnimation() = 0;
  // Makes the deal routine for the dealer seat, keeps it in `DealAnimEnumeator` and starts it.
  virtual void StartCardDeal(int dealerSeat) = 0;
  // `CardDealAnimOnGoing` (none: false) and its clearing.
  virtual bool CardDealAnimOnGoing() = 0;
  virtual void ClearCardDealAnimOnGoing() = 0;
  virtual void KillCardDealAnimation() = 0;
  virtual void UserCardThrow(const std::string& card, int seat, bool isRejoinThrow) = 0;
  // The trick flies to the seat's panel.
  virtual void HandCollectAnim(int seat) = 0;
  virtual void ResetPreviousThrowsCards() = 0;
};

}  // namespace MarloGamesCallBreak
