#pragma once
// The event receiver: every "res" text, read by its "EVENT" (kept in `responseString`), two log
// lines unless it is "HEART_BEATS", then the one handler of the name. Names without a handler
// ("POP_FRUITS", "SAVE_USER_POPUP" and any other) do nothing more; a text that is no JSON object
// or has no "EVENT" is logged and dropped. The result and rejoin sequences run as routines of this
// component; the screens' reset and the reset hub stop them, so a result never shows again over
// the next match.

#include <string>
#include <string_view>

#include "slicewave_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace Slicewave {

class SocketEventGetter
    : public tolvi::core::SingleComponent<SocketEventGetter, tolvi::core::InstancePolicy::LastWins> {
 public:
  SocketEventGetter();
  static SocketEventGetter* instance() { return current(); }

  static inline std::string responseString;
  static inline std::string tableIDStore;
  SignupResponse signupResponse;
  bool hasSignupResponse = false;

  void ReceiveDataFromServer(const std::string& text);
  // The result and rejoin routines running now.
  std::size_t runningSequences();
  // Every result and rejoin routine stops (the screens' reset and the reset hub).
  void StopSequences();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void route();
  void SignUp(std::string_view text);
  void JoinTable(std::string_view text);
  void startSequence(tolvi::core::Routine routine);
  tolvi::gamenet::MessageRouter router_{"SocketEventGetter"};
  std::vector<tolvi::core::RoutineHandle> sequences_;
};

}  // namespace Slicewave
