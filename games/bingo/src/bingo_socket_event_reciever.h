#pragma once
// The event receiver: reads the name ("en") of every message, writes one log line, does the
// steps that belong to the connection (the sign-up answer, the server popup, the win
// confirmation, the click mode) and hands the message to its one handler, in the order below.
//
// Rules:
// - A text that is no JSON object, or has no "en", is logged and dropped. A name without a row
//   (COLLECT_BOOT among them) has only the log line. The Socket.IO event name is not consulted.
// - Each message's record is read leniently (bingo_message_records.h); fields of the wrong type
//   keep their defaults and are logged. A handler that fails is logged; the next message is
//   handled as usual.
// - SIGNUP: the guard cleared (`isSignRequested` false, the retry count 0, the pending guard
//   cancelled), the loader hidden, BINGO off, the table reset, the own user id and picture URL
//   kept. SEND_BALL: the start panel hidden and BINGO on before the ball. WINNER_DECLARE: the
//   click mode SELECT_BALL, exactly one WIN_CONFIRMATION, the sounds stopped, then the winner's
//   loader. The power answers set their click modes before (FREE_DAUB, DOUBLE_SCORE,
//   GOLDEN_BALL) or after (SELECT_FREE_DAUB, SELECT_DOUBLE_SCORE, SELECT_GOLDEN_BALL: SELECT_BALL;
//   GOLDEN_BALL_FROM_FOUR: SELECT_GOLDEN_BALL) their handler. REJOIN: the reset, then the snapshot.

#include <string>
#include <string_view>

#include "bingo_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"

namespace Bingo {

class SocketEventReciever
    : public tolvi::core::SingleComponent<SocketEventReciever, tolvi::core::InstancePolicy::LastWins> {
 public:
  SocketEventReciever();

  static SocketEventReciever* Instance() { return current(); }

  SignUpDataClass::SignUpResponse signUpResponse;
  JoinTableResoClass::JoinTableResponse joinTableResponse;
  bool hasJoinTable = false;  // a JOIN_TABLE came since the scene loaded
  NewUserDataClass::NewUser newUserData;
  HeartBeatDataClass::HeartBeatResponse heartBeatResponse;
  WinnerResponseClass::WinningResponse winningResponse;
  ShowPopUpDataClass::ShowPopUpData showPopUpData;

  void RecieveDataFromServer(std::string_view jsonString);

 private:
  void route();
  tolvi::gamenet::Envelope envelope_;
  tolvi::gamenet::MessageRouter router_{"SocketEventReciever"};
};

}  // namespace Bingo
