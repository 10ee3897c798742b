#pragma once
// The event receiver of Poker: the connection hands it every inbound message; it reads the
// envelope, filters while disconnected, applies the dispatch effects on the game state and calls
// the one handler of the message, which keeps its record and drives the table.
//
// Rules:
// - The argument's text, double quotes trimmed from both ends, is a JSON object whose "data"."en"
//   (quotes trimmed, letter case kept) names one of the protocol's events; anything else is
//   logged and dropped without touching the state.
// - The handler of SIGNUP, GAME_TABLE_INFO, REJOIN, PREVIOUS_GAME_HISTORY and AUTO_TURN reads
//   "data" itself; every other handler reads "data"."data". A "data" that is a JSON text is read
//   as its content.
// - While the game state says disconnected only HEART_BEAT and REJOIN go on; the rest is logged
//   as "RETURN >>> Disconnected" and dropped.
// - A record that does not read stops its handler with a log line; the steps done stay done. A
//   seat or user id that names no seat is logged and that step skipped.

#include <string>
#include <string_view>

#include "poker_custom_events.h"
#include "poker_message_records.h"
#include "poker_table.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace Merge_Poker {

class Poker_SocketEventReceiver
    : public tolvi::core::SingleComponent<Poker_SocketEventReceiver,
                                          tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  Poker_SocketEventReceiver();

  static Poker_SocketEventReceiver* instance() { return current(); }

  SIGNUP getSignup;
  GAME_TABLE_INFO getGameTableInfo;
  Server_Popup getShowPopupData;
  CHOOSE_DEALER getCHOOSE_DEALER;
  ROUND_TIMER_STARTED getRTS;
  LOCK_IN_PERIOD lockInPeriod;
  COLLECT_BOOT_VALUE collectBootvalue;
  SHOW_MY_CARDS showMyCardData;
  USER_TURN_STARTED userTurnData;
  SHOW_MY_PLAY_ACTION showMyPlayAction;
  SHOW_COMMUNITY_CARD showCommunityCard;
  tolvi::core::RoutineHandle collectPotCoRoutine;
  COLLECT_POT collectPotData;
  WINNER_DECLARE winnerData;
  REJOIN rejoinData;
  LEAVE_TABLE LeaveTableData;
  SHOW_BEST_COMBINATION_CARD bestCombinationCard;
  AUTO_TURN autoTurnData;
  ACTIVE_PLAYER_LIST activePlayerList;
  PREVIOUS_GAME_HISTORY previousGameHistory;
  SEND_MESSAGE_TABLE sendMessageTable;
  int counter = 0;

  PokerTable* table = &PokerTable::none();

  // The argument of an inbound event, as text.
  void SocketResponse(std::string_view argument);
  // One message object (its text) under an event name.
  void ReceiveDataFromServerEnd(std::string_view object, std::string_view eventName);
  // A sign-up or switch-table acknowledgement's payload: SIGNUP, then the table object.
  // `checkSuccess`: the sign-up's success test (false: the switch table's).
  void ReceiveTableAcknowledgement(const std::string& ack, bool checkSuccess);

  void ResetAllAfterNewGame();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void routes();
  void SetSignUpdata(std::string_view m);
  void SetGameTableInfoData(std::string_view m);
  void SetJoinTableData(std::string_view m);
  void SHOW_POPUP(std::string_view m);
  void OnCHOOSE_DEALER(std::string_view m);
  void OnROUND_TIMER_STARTED(std::string_view m);
  void OnLOCK_IN_PERIOD(std::string_view m);
  void OnCOLLECT_BOOT_VALUE(std::string_view m);
  void OnSHOW_MY_CARDS(std::string_view m);
  void OnUSER_TURN_STARTED(std::string_view m);
  void OnSHOW_MY_PLAY_ACTION(std::string_view m);
  void BACK_IN_GAME_PLAYING();
  void OnSHOW_COMMUNITY_CARD(std::string_view m);
  void OnCOLLECT_POT(std::string_view m);
  void OnWINNER_DECLARE(std::string_view m);
  void OnREJOIN(std::string_view m);
  void OnLEAVE_TABLE(std::string_view m);
  void OnSHOW_BEST_COMBINATION_CARD(std::string_view m);
  void OnAUTO_TURN(std::string_view m);
  void OnACTIVE_PLAYER_LIST(std::string_view m);
  void OnPREVIOUS_GAME_HISTORY(std::string_view m);
  void OnSEND_MESSAGE_TABLE(std::string_view m);
  void deliver(Poker_CustomEvents event, std::string_view eventName, std::string message,
               std::optional<std::string> inner);
  void dispatchEffect(Poker_CustomEvents event);
  // The seat position of a server seat or a user id; none is logged with the handler's name.
  std::optional<int> seatOf(int seatIndex, std::string_view handler) const;
  std::optional<int> userSeat(std::string_view userId, std::string_view handler) const;
  tolvi::core::Routine CollectPot();

  tolvi::gamenet::MessageRouter router_{"Poker_SocketEventReceiver"};
};

}  // namespace Merge_Poker
