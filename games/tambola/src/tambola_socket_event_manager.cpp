/*
 * Turns game requests into the JSON texts that the connection sends. Each method fills a typed
 * record and passes it to one shared writer, so the record types decide the shape of the message.
 * Nothing is sent or stored here, and only the sign-up reads values from outside its arguments.
 */
#include "tambola_socket_event_manager.h"

#include "tambola_developer_settings.h"
#include "tolvi/device/device.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Tambola {

namespace {

// Gives an empty string without a device, which leaves the developer sign-up with an empty user id
// and name.
std::string deviceId() {
  auto* device = tolvi::device::Device::current();
  return device != nullptr ? device->uniqueId() : std::string();
}

template <class T>
std::string text(const T& record) {
  return tolvi::json::write(record);
}

}  // namespace

// Fills the same record from one of two sources: the device and developer settings, or the host's
// configuration. A new field has to be set in both branches.
SignupRequestData SocketEventManager::SignupData(bool hostMode) {
  SignupRequestData d;
  if (!hostMode) {
    const std::string id = deviceId();
    d.userId = id;
    // An id shorter than five characters is used whole, and an empty one is fine too, since
    // position 0 is valid; "ab12cd34" gives "ab12c".
    d.userName = id.substr(0, 5);
    d.userProfile = DeveloperSettings::kSampleAvatar;
    d.entryFee = DeveloperSettings::kSampleEntryFee;
    d.ticket = DeveloperSettings::kSampleTickets;
    d.token = DeveloperSettings::token();
    d.lobbyId = DeveloperSettings::kSampleLobbyId;
    d.gameId = DeveloperSettings::kSampleGameId;
    d.isFTUE = false;
    d.projectType = "";
    d.gameModeId = "";
    return d;
  }
  // Takes the bridge's place when there is none, so the reads below need no null checks and yield
  // default values.
  static const TolviSDK::SDKConfigData kNoConfiguration;
  auto* bridge = TolviSDK::TolviGameManager::instance();
  const TolviSDK::SDKConfigData& config = bridge != nullptr ? bridge->sdkConfig.data : kNoConfiguration;
  d.userId = config.selfUserDetails.userID.str();
  d.userName = config.selfUserDetails.displayName.str();
  d.userProfile = config.selfUserDetails.avatar.str();
  d.entryFee = config.lobbyData.entryFee;
  d.ticket = config.lobbyData.gameModeName.str();
  d.token = config.accessToken.str();
  d.lobbyId = config.lobbyData._id.str();
  d.gameId = config.gameData.gameId.str();
  d.isFTUE = config.lobbyData.IsFTUE;
  d.projectType = config.projectType.str();
  d.gameModeId = config.lobbyData.gameModeId.str();
  return d;
}

std::string SocketEventManager::SendSignUpRequestData(bool hostMode) { return text(SignupRequest{SignupData(hostMode)}); }

std::string SocketEventManager::NumberRequestData(int ticketNumber, int redNum) {
  // The inner braces fill the nested record by position. Both values are integers, so swapping
  // them would still compile.
  return text(NumberRequest{{ticketNumber, redNum}});
}

std::string SocketEventManager::PatternRequestData(int ticketNumber, const std::string& ticketType) {
  return text(PatternReqSend{{ticketNumber, ticketType}});
}

std::string SocketEventManager::CLAIM_TOUCHRequestData(int ticketNumber) {
  return text(CLAIM_TOUCHReqSend{{ticketNumber}});
}

// Carries no arguments: the record is written with its default values.
std::string SocketEventManager::LeavePlayerRequestData() { return text(LeavePlayerRequest{}); }

}  // namespace Tambola
