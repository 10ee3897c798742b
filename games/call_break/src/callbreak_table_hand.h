#pragma once
// The own hand (the row `MyCardsParent` and the player controller's `_myCardList`) and the
// bid (the bid panel CallBreak_BidSelectHandle and the table controller's bid popup).
// One of the table's narrow interfaces; their common rules are in callbreak_table.h.

#include <optional>
#include <string>

namespace MarloGamesCallBreak {

class CallBreak_TableHand {
 public:
  virtual ~CallBreak_TableHand() = default;
  // The part of the table that does nothing (of `CallBreak_Table::none()`).
  static CallBreak_TableHand& none();

  // ---- own cards ----
  // Children of the row (none: 0).
  virtual int MyCardsRowCount() = 0;
  // The code of the row's first card (none: no card).
  virtual std::optional<std::string> FirstMyCardCode() = 0;
  // Whether `_myCardList` holds a card of the suit (none: false).
  virtual bool HasMyCardOfSuit(const std::string& suit) = 0;
  // `_myCardList` becomes a new empty list.
  virtual void NewMyCardList() = 0;
  // Row child `index` becomes an own card: its picture is the first card picture named `code`,
  // `cardName` = code, `cardValue`, `type`, object name = code; it joins `_myCardList`.
  virtual void SetMyCard(int index, const std::string& code, int cardValue, const std::string& type) = 0;
  // Row children from index `keep` on leave `_myCardList` and are destroyed.
  virtual void RemoveExtraMyCards(int keep) = 0;
  // `MyCardThrowd` of every card of `_myCardList`.
  virtual void SetAllMyCardThrowd(bool throwd) = 0;
  // `isCardThrowed` = false on every own card.
  virtual void SetAllMyCardsNotRaised() = 0;
  // The row's horizontal layout on or off.
  virtual void SetMyCardsLayout(bool on) = 0;

  // ---- bid panel and bid popup ----
  virtual void SetItsMyBidTurn(bool myBidTurn) = 0;
  virtual void Bid_Button_Update(int count, bool disabled) = 0;
  // The popup shown and its content scaled to full size over 1.2 s.
  virtual void OpenBidPopup() = 0;
  // Its content shrunk to zero over 0.5 s, then the popup disabled.
  virtual void CloseBidPopup() = 0;
  // The popup's canvas off at once.
  virtual void DisableBidPopupCanvas() = 0;
};

}  // namespace MarloGamesCallBreak
