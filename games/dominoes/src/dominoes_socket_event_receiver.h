#pragma once
// Dominoes's event receiver: the connection hands it every message's JSON text with its event
// name, and the sign-up answer. It reads the message into its record and calls the one component
// that handles it; the sign-up answer chooses between a rejoin, the play-again answer and a new
// table.
//
// Rules:
// - Every message but HEART_BEAT is logged. A text that does not read into its record (no JSON
//   object, a value of the wrong type) is logged and its handler does not run.
// - A message naming a tile that is not two pips 0 to 6 joined by "-" ("a,b" in the playable
//   lists) is logged and dropped.
// - SIGNUP (the server's own emit), LOCK_IN_PERIOD and unknown names do nothing more.
// - A seats list shorter than two treats the missing seat as free.

#include <optional>
#include <string>
#include <string_view>

#include "dominoes_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace Dominoes {

class DominoesSocketEventReceiver
    : public tolvi::core::SingleComponent<DominoesSocketEventReceiver, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  DominoesSocketEventReceiver();

  static DominoesSocketEventReceiver* instance() { return current(); }

  SIGNUPDATA signupData;

  void ReceiveData(std::string_view message, std::string_view eventName);
  // The sign-up answer read and checked; none (logged) when it does not read.
  std::optional<SIGNUPDATA> ReadSignUp(std::string_view answer) const;
  void SignUpReceiveData(const SIGNUPDATA& answer);
  void LoadMatchMakingAndGamePlay(const SIGNUPDATA& answer);

 private:
  tolvi::gamenet::MessageRouter router_{"DominoesSocketEventReceiver"};
};

}  // namespace Dominoes
