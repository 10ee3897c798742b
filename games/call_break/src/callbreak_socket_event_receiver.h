#pragma once
// Call Break's event receiver: every message, whether it came as a Socket.IO event or as the
// acknowledgement of the sign-up, table-information or help request, enters through
// `ReceiveDataFromServerEnd` as JSON text. The receiver dispatches on the message's "en" (not on
// the Socket.IO event name), keeps the last record of each kind for the table, writes the game
// state and calls the table in a fixed order, one handler per message.
//
// Rules:
// - The name is read and the message routed by the game kit's envelope and router
//   (platform/gamenet) with Call Break's settings (callbreak_connection_recipe.h).
// - A text without "en" is logged and dropped; so is a name outside the dispatch table ("DONE" is
//   accepted silently; "Done", the listener's name, is not a message).
// - Handlers of the messages that change the table run under a guard: an exception is logged
//   with its text and the handler stops where it failed, keeping what it had written.
// - Values from the server are checked before they are used: a seat outside 0..3 is logged and
//   no table operation gets it; a short "winningScores" list leaves the missing scores at 0; a
//   dealt hand shorter than the card row fills only the cards it has; decimal texts that do not
//   read are logged and count 0.

#include <string>
#include <string_view>

#include "callbreak_message_records.h"
#include "callbreak_received_records.h"
#include "callbreak_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"

namespace MarloGamesCallBreak {
class CallBreak_GS;
}

namespace CallBreak_Socketmanager {

// The records it keeps (`signUpResponseHandler` ... `CardOrder`) are the fields of its base
// CallBreak_ReceivedRecords, which the table and the request builder read without the receiver.
class CallBreak_SocketEventReceiver
    : public tolvi::core::SingleComponent<CallBreak_SocketEventReceiver, tolvi::core::InstancePolicy::FirstWinsDestroyObject>,
      public CallBreak_ReceivedRecords {
 public:
  CallBreak_SocketEventReceiver();

  static CallBreak_SocketEventReceiver* Inst() { return current(); }

  static constexpr int kMaxSeats = 4;
  static constexpr std::string_view trim_char_arry = "\"";

  MarloGamesCallBreak::CallBreak_Table* table = &MarloGamesCallBreak::CallBreak_Table::none();

  void ReceiveDataFromServerEnd(std::string_view receiveJSONOstring);
  // The deal routine calls it once the hand's card elements are in place.
  void SetUserHandCards();
  void AutoThrowCard();
  void ThrowCardAcknowledgement(const std::string& ackData);

  // One handler per message; each takes the whole message text.
  void SetSignUpdata(std::string_view message);
  void SetJoinTableData(std::string_view message);
  void SetRoundTimerStartData(std::string_view message);
  void SetCollectBootvalue(std::string_view message);
  void SetShowMyCardsData(std::string_view message);
  void SetUserBidTurnStartedData(std::string_view message);
  void SetUserBidData(std::string_view message);
  void SetUserTurnStartedData(std::string_view message);
  void SetUserThrowCardShowData(std::string_view message);
  void SetUserHandCollectData(std::string_view message);
  void SetRoundWinnerData(std::string_view message);
  void SetShowScoreBoardData(std::string_view message);
  void SetLeaveTableData(std::string_view message);
  void SetLeaveTableTimeOutData(std::string_view message);
  void SetReJoinData(std::string_view message);
  void SetLockINPeriodData(std::string_view message);
  void SetBackInGamePlayingData(std::string_view message);
  void SHOW_POPUP(std::string_view message);
  void SetTableInfoData(std::string_view message);
  void SetRejoinPopupData(std::string_view message);
  void ShowHelp(std::string_view message);
  void HeartBeat(std::string_view message);

 protected:
  void onWake() override;

 private:
  // Logs and answers false for a seat no table has.
  bool seatOnTable(int seat, std::string_view field) const;

  tolvi::gamenet::Envelope envelope_;
  tolvi::gamenet::MessageRouter router_;
};

}  // namespace CallBreak_Socketmanager
