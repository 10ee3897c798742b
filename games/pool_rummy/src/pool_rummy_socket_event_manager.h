#pragma once
// The request builder of the sign-up and of the two split requests, and the JSON of the other
// requests the table sends. The caller sends the text through the connection under the event of
// the same name.
//
// Rules:
// - The sign-up is built afresh at every call from the shell's configuration: 28 fields in their
//   order and JSON types (entry fee, latitude and longitude as decimal text; `dealType` the
//   lobby's `subMode`; balance 5000, boot amount 250; `gameModeId` always ""), kept in
//   `signUpJson`.
// - The variant step: "101 Pool" and "201 Pool" make the game manager's `rummyType`
//   "POOL_RUMMY"; "Points" and "Deals" make "POINT_RUMMY" and "DEALS_RUMMY" and empty the
//   configuration's `gameModeName`; any other name leaves `rummyType`.
// - Built for "PopupReJoinGame", the lobby comes from the last server popup's `signUpData` and is
//   written into the configuration first. Developer mode writes the device id and its last 7
//   characters into the configuration as the own user id and name.
// - The split requests carry the game manager's real round; every other request round 1.

#include <string>
#include <string_view>

#include "pool_rummy_message_records.h"
#include "pool_rummy_request_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/shell/sdk_config.h"

namespace PoolRummy {

class PoolRummy_SocketEventManager
    : public tolvi::core::SingleComponent<PoolRummy_SocketEventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static PoolRummy_SocketEventManager* intance() { return current(); }

  std::string signUpJson;
  SignupRequest signupRequest;
  SignupRequestData& signupRequestData = signupRequest.data;

  // The sign-up's data from its sources; `rummyType` is read and written by the variant step.
  static SignupRequestData SignUpData(TolviSDK::SDKConfigData& config, std::string& rummyType, std::string_view isFrom,
                                      const SignUpData* popupLobby, std::string_view deviceId, bool hostMode);

  std::string SendSignUpData(std::string_view isFrom);
  std::string SendSplitPopUpRequest() const;
  std::string SendSplitButtonClickRequest(bool isSplit) const;
  static std::string HeartBeat(int pingCount);
};

}  // namespace PoolRummy
