/*
 * Builds the sign-up request as JSON text from the shell's configuration and the device id.
 * SocketConnection asks for the text and sends it; the builder reads back only the connection's
 * gameRunOnSDK flag. The last request stays in the public fields, and building one can also change
 * the configuration.
 */
#include "socket_event_manager.h"

#include "socket_connection.h"
#include "socket_event_reciever.h"
#include "tolvi/core/format.h"
#include "tolvi/device/device.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

void SocketEventManager::onWake() {
  socketEventReciever = getComponent<SocketEventReciever>();
  socketConnection = getComponent<SocketConnection>();
}

// Any name other than the two tested, an empty one included, gives the pool type.
std::string SocketEventManager::rummyTypeOf(std::string_view name) {
  if (name == "Points") return "POINT_RUMMY";
  if (name == "Deals") return "DEALS_RUMMY";
  return "POOL_RUMMY";
}

std::string SocketEventManager::SendSignUpData(std::string_view isFrom) {
  auto* bridge = TolviSDK::TolviGameManager::instance();
  if (bridge == nullptr) return {};
  TolviSDK::SDKConfigData& config = bridge->sdkConfig.data;
  std::string deviceId;
  if (auto* device = tolvi::device::Device::current()) deviceId = device->uniqueId();
  // A missing connection counts as host mode, so the configured user is kept.
  const bool hostMode = socketConnection == nullptr || socketConnection->gameRunOnSDK;
  if (!hostMode) {
    config.selfUserDetails.userID = deviceId;
    // A ten-character id "ab12345678" gives the name "2345678"; an id of seven characters or fewer
    // is used whole.
    config.selfUserDetails.displayName = deviceId.size() > 7 ? deviceId.substr(deviceId.size() - 7) : deviceId;
  }
  const std::string modeName = config.lobbyData.gameModeName.str();
  // The type must be taken before the next line clears the name, which gamePoolType reads
  // afterwards.
  const std::string rummyType = rummyTypeOf(modeName);
  if (modeName == "Points" || modeName == "Deals") config.lobbyData.gameModeName = std::string();

  SignupRequestData d;
  d.accessToken = config.accessToken.str();
  d.minPlayer = config.lobbyData.minPlayer;
  d.noOfPlayer = config.lobbyData.noOfPlayer;
  d.lobbyId = config.lobbyData._id.str();
  d.isUseBot = config.lobbyData.isUseBot;
  d.entryFee = core::formatGeneral(config.lobbyData.entryFee);
  d.moneyMode = config.lobbyData.moneyMode.str();
  d.totalRound = config.lobbyData.noOfRounds;
  d.userName = config.selfUserDetails.displayName.str();
  d.rummyType = rummyType;
  d.userId = config.selfUserDetails.userID.str();
  d.profilePic = config.selfUserDetails.avatar.str();
  d.gameId = config.gameData.gameId.str();
  d.isFTUE = config.lobbyData.IsFTUE;
  d.latitude = core::formatGeneral(config.location.latitude);
  d.longitude = core::formatGeneral(config.location.longitude);
  // The connection passes an empty origin, which gives false.
  d.fromBack = isFrom == "PopupNewLobbySignup";
  d.gamePoolType = config.lobbyData.gameModeName.str();
  d.maximumSeat = config.lobbyData.noOfPlayer;
  d.deviceId = deviceId;
  signupRequestData = d;
  // The event name travels beside this text, as an argument of SendAckEventData.
  signupRequest.en.clear();
  signupRequest.data = d;
  signUpJson = tolvi::json::write(signupRequest);
  return signUpJson;
}

}  // namespace OfflineTeenPatti
