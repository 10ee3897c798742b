#pragma once
// The event receiver: reads the name of each message ("EVENT", with `trim_char_arry` trimmed from
// both ends, compared exactly) and gives the JSON text of its "data" to the one handler of
// `Yahtzee_Serialize_Data` that the name selects. Names not in the table, and
// "HEART_BEAT_SOCKET_EVENT", are dropped without a log line; a failing handler is logged and the
// connection goes on.

#include <string_view>

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace Yahtzee {

class Yahtzee_Serialize_Data;

class Yahtzee_Socket_EventRecevier
    : public tolvi::core::SingleComponent<Yahtzee_Socket_EventRecevier, tolvi::core::InstancePolicy::LastWins> {
 public:
  Yahtzee_Socket_EventRecevier();
  static Yahtzee_Socket_EventRecevier* instance() { return current(); }

  char trim_char_arry = '"';
  // The scene's handlers: this object outlives scene loads, so the link is a weak one.
  tolvi::core::Ref<Yahtzee_Serialize_Data> handlers;

  // One message text (quotes already trimmed): its name and its "data", to the handler.
  void ReceiveText(std::string_view text);
  // The name and the data text, to the handler.
  void ReceiveData(std::string_view eventName, std::string_view data);

 private:
  void route();
  Yahtzee_Serialize_Data* data() const;
  tolvi::gamenet::MessageRouter router_{"Yahtzee_Socket_EventRecevier"};
};

}  // namespace Yahtzee
