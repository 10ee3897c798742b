#pragma once
// The table's buttons turned into requests (sort, group, discard, finish with its confirmation,
// declare, drop, leave, exit), the answers to sort, group and drag laid into the hand, and the
// answers to picks and discards of any player.
//
// Rules:
// - Discard, finish and the finish cancel take the first selected card; group takes every
//   selected card in selection order.
// - Card ids go out as the server knows them (`SetCardOrignalName`): a printed joker "0_0_0_d" as
//   "J_J_J_d"; a card of the wild card's rank with its flag "J" (a rank-10 card keeps its "0").
// - An answer for another player changes nothing in the own hand.
// - A hand answer is laid out whole; a discard naming no hand card is logged and moves nothing.
// - Another player's moves fly between the table centre and that player's seat: a closed-deck
//   pick face down, an open-deck pick with its face, discards and the finish card from the seat.
// - The switch table's acknowledgement clears the table as a current deal's board does, then
//   signs up again; the server seats the player at a new table.

#include <string>
#include <vector>

#include "pool_rummy_message_records.h"
#include "pool_rummy_scene_settings.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace PoolRummy {

class PoolRummy_CardControler;
class PoolRummy_TableContoller;
class PoolRummy_CardDetailHolder;

class PoolRummy_AllButtonController
    : public tolvi::core::SingleComponent<PoolRummy_AllButtonController, tolvi::core::InstancePolicy::LastWins> {
 public:
  static PoolRummy_AllButtonController* Inst() { return current(); }

  void attach(PoolRummy_CardControler& hand, PoolRummy_TableContoller& centre, RecordNames names);

  static std::string SetCardOrignalName(const std::string& cardName, const std::string& wildCardName);
  std::string SetCardOrignalName(const std::string& cardName) const;

  void ClickOnSortButton();
  void ClickOnGroupButton();
  void ClickOnDesCardButton();
  void ClickOnFinishButton();
  void ClickOnYesButton();
  void clickOnNoButton();
  void ClickOnDropButton();
  void ClickOnLeaveButton();
  // The END_DRAG request of a card put down in the hand (or put back by the finish cancel).
  void SendEndDrag(const std::string& cardName, int groupNo, int cardIndexNo);
  void ClickOnDeclairButton();
  void ClickOnDropYesButton();
  void ClickOnLeaveYesButton();
  void ClickOnExitButton();
  void ClickOnPlayAgainButton();
  void clickOnSwithTableButton();
  void SwitchTableAck(const std::string& json);
  void ClickOnOpenDeskCardListOpen();
  void ClickOnOpenDeskCardListClose();
  void GetResponeShowOpenDeskCardEvent(const ShowOpenDeskCardEventRecieved& record);

  void GetResponseSortButtonClick(const SortButtonEventRecievedData& record);
  void GetResponseGroupButtonClick(const GroupbuttonClickEventRecievedData& record);
  void GetResponseEndDragEvent(const EndDragEventRecievedData& record);
  void GetResponsePickCardFromclosedDesk(const PickCardFromClosedDeskEventRecievedData& record);
  void GetResponsePickCardFromOpenDesk(const PickCardFromOpenDeskEventRecievedData& record);
  void GetResponseDiscardButtonclick(const DiscardButtonClickEventRecievedData& record);
  void GetResponseFinishbuttonClick(const FinishButtonClickEventRecievedData& record);
  void GetResponseDecliarButtonClick(const DeclareResponse& record);
  // Declaring mode for a seat: the own seat grows, its rings run 30 s from `time`.
  void SetDeclairingMode(int time, int seatIndex);
  void ResetAllGame();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool own(const std::string& userId) const;
  std::string firstSelected() const;
  void send(const std::string& event, const std::string& json, bool armWatchdog);
  void pickedIntoHand(PoolRummy_CardDetailHolder* card, tolvi::core::Object* from, const std::string& id,
                      const std::vector<Card>& cards, int totalPoints);
  // A card of another player's move: from the seat's place to `holder`, or from `view` to the seat.
  PoolRummy_CardDetailHolder* FromSeat(int seatIndex, tolvi::core::Object* holder, const std::string& id);
  void ToSeat(PoolRummy_CardDetailHolder& view, int seatIndex, bool destroyOnArrival);

 public:
  std::vector<tolvi::core::Ref<PoolRummy_CardDetailHolder>> pickFromclosedDeckList;

 private:

  PoolRummy_CardControler* hand_ = nullptr;
  PoolRummy_TableContoller* centre_ = nullptr;
  RecordNames names_;
};

}  // namespace PoolRummy
