#pragma once
// Pool Rummy's event receiver: the connection hands it every message text and the sign-up
// acknowledgement. It reads the dispatch key "en" (whatever Socket.IO event carried the
// message), reads the message into its record, keeps the latest record of each kind, and runs the
// message's steps in order on the game manager, the connection, the heartbeat monitor and the
// table.
//
// Rules:
// - A text that is no JSON object, or has no "en", is dropped with a line; an "en" the game does
//   not handle is dropped without one (the connection logged the text).
// - Every handled message but "HEART_BEAT" is logged (the log layer hides the token).
// - A field of the wrong type keeps its default and is logged; the rest of the message is used.
//   Handlers run under a guard: an exception is logged and the handler stops where it failed.
// - "UPDATE_USER_WALLET" with `chips` that is no decimal integer is dropped.

#include <string>
#include <string_view>

#include "pool_rummy_message_records.h"
#include "pool_rummy_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace PoolRummy {

class PoolRummy_SocketEventReciever
    : public tolvi::core::SingleComponent<PoolRummy_SocketEventReciever, tolvi::core::InstancePolicy::LastWins> {
 public:
  PoolRummy_SocketEventReciever();

  static PoolRummy_SocketEventReciever* instance() { return current(); }

  ShowOpenDeskCardEventRecieved showOpenDeskCardEventRecieved;
  ReshuffleCardEventRecieved reshuffleCardEventRecieved;
  GetTableInfoRecieved getTableInfoRecieved;
  UpdatUserWallatRecieved updatUserWallatRecieved;
  RejoinPouupRecieved rejoinPouupRecieved;
  SighUpDataReciever signUpDataReciever;
  JoinTableDataReciever joinTableDataReciever;
  ServerPopupDataResponse serverPopupDataResponse;
  WaitingForPlayerData waitingForPlayerData;
  RoundTimerStartData roundTimerStartData;
  TableLockEventRecievedData tableLockEventRecievedData;
  CollectBootValueEventRecieverData collectBootValueEventRecieverData;
  TossCardEventRecievedData tossCardEventRecievedData;
  SetDealerRecievedData setDealerRecievedData;
  ProvidedCardRecievedData providedCardRecievedData;
  UserTurnStartedRecievedData userTurnStartedRecievedData;
  SortButtonEventRecievedData sortButtonEventRecievedData;
  GroupbuttonClickEventRecievedData groupbuttonClickEventRecievedData;
  EndDragEventRecievedData endDragEventRecievedData;
  PickCardFromClosedDeskEventRecievedData pickCardFromClosedDeskEventRecievedData;
  PickCardFromOpenDeskEventRecievedData pickCardFromOpenDeskEventRecievedData;
  DiscardButtonClickEventRecievedData discardButtonClickEventRecievedData;
  DropEventRecievedData dropEventRecievedData;
  FinishButtonClickEventRecievedData finishButtonClickEventRecievedData;
  DeclareResponse DeclareResponseRecived;
  ScoreBoardEventRecievedData scoreBoardEventRecievedData;
  DeclareInScoreBoardResponse declareInScoreBoardResponse;
  ScoreCardDataRecieved scoreCardDataRecieved;
  NewGameStartEventRecieved newGameStartEventRecieved;
  ArrangeSitingEventRecieved arrangeSitingEventRecieved;
  RejoinGameAgainEventDataRecieved rejoinGameAgainEventDataRecieved;

  PoolRummyTable* table = &PoolRummyTable::none();

  void HandleEventResponse(std::string_view jsonString);

  void SetSignupData(const SighUpDataReciever& record);
  void SetJoinTableData(const JoinTableDataReciever& record);
  void SetRejoinTableData(const RejoinEventRecived& record);
  void ShowServerPopup(const ServerPopupDataResponse& record);
  void SetLockInPeriodData(const TableLockEventRecievedData& record);
  void SetCollectBootValueData(const CollectBootValueEventRecieverData& record);

 protected:
  void onWake() override;

 private:
  void routes();
  void SetScoreCardAndLastDealButtons(int currentRound);
  tolvi::gamenet::MessageRouter router_{"PoolRummy_SocketEventReciever"};
};

}  // namespace PoolRummy
