#pragma once
// The event receiver: reads every inbound message, finds its event by the dispatch key "en" (not
// by the Socket.IO event name), keeps the last record of each kind and hands it to the one
// component that handles it.
//
// Rules:
// - A message without "en", or whose "en" names no event, is logged and dropped; so is one whose
//   record does not read (wrong JSON types). The state is unchanged then.
// - "HB" is the heartbeat reply whatever it carries: neither logged nor read as a record.
//   "CLAIM_TOUCH" is logged and ignored. Every other message is logged once, with the local time
//   (the log layer hides token values).
// - A handler that meets data it cannot use logs and stops at that point; the next message is
//   handled normally.
// - `SocketResponse` reaches every enabled receiver (the static action the connection invokes).

#include <string>
#include <string_view>
#include <vector>

#include "tambola_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"
#include "tolvi/socketio/args.h"

namespace Tambola {

class SocketEventReceiver
    : public tolvi::core::SingleComponent<SocketEventReceiver, tolvi::core::InstancePolicy::LastWins> {
 public:
  SocketEventReceiver();

  static SocketEventReceiver* instance() { return current(); }

  // The static action: every enabled receiver handles the text.
  static void SocketResponse(std::string_view text);

  // The last message of each kind.
  SignupResponse signupResponse;
  JoinTableResponse joinTableResponse;
  GameStartResponse gameStartResponse;
  NoPlayerResponse noPlayerResponse;
  RandomBallResponse randomBallResponse;
  SelectTableResponse selectTableResponse;
  LeavePlayerResponse leavePlayerResponse;
  UserListResponse userListResponse;
  PatternResponse patternResponse;
  PlayerListResponse playerListResponse;
  NumberResponse numberResponse;
  WinningResponse winningResponse;
  RejoinResponse rejoinResponse;
  ErrorTicketResponse errorTicketResponse;
  LastGameResponse lastGameResponse;
  ClaimCountResponse claimCountResponse;
  WinOrLossResponse winOrLossResponse;

  // An event of the connection: its one text argument is the message.
  void ReceiveEvent(const tolvi::socketio::Event& event);
  void SocketResponseData(std::string_view text);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // Reads `text` into `record`; false (logged) when it does not read.
  template <class T>
  bool read(std::string_view text, std::string_view name, T& record);

  tolvi::gamenet::Envelope envelope_;
  tolvi::gamenet::MessageRouter router_{"SocketEventReceiver"};
  static inline std::vector<SocketEventReceiver*> joined_;
};

}  // namespace Tambola
