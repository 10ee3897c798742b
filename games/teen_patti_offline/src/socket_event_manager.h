#pragma once
// The request builder: the sign-up text from the shell's configuration. In developer mode the
// configuration's own user first takes the device's id and its last 7 characters as name; the
// lobby's game mode gives the rummy type, and "Points" and "Deals" are cleared in the
// configuration afterwards.

#include <string>
#include <string_view>

#include "socket_records.h"
#include "tolvi/core/single_component.h"

namespace OfflineTeenPatti {

class SocketConnection;
class SocketEventReciever;

class SocketEventManager
    : public tolvi::core::SingleComponent<SocketEventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SocketEventManager* intance() { return current(); }

  SocketEventReciever* socketEventReciever = nullptr;
  SocketConnection* socketConnection = nullptr;
  std::string signUpJson;
  SignupRequest signupRequest;
  SignupRequestData signupRequestData;

  std::string SendSignUpData(std::string_view isFrom);
  // The rummy type of a game mode name.
  static std::string rummyTypeOf(std::string_view gameModeName);

 protected:
  void onWake() override;
};

}  // namespace OfflineTeenPatti
