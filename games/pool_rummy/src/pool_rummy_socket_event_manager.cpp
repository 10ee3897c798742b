/*
 * Builds the JSON text of the sign-up, the two split requests and the heartbeat, and returns it to
 * the caller without sending it. A sign-up runs in two steps: `SendSignUpData` gathers the live
 * sources, and the static `SignUpData` turns them into the record. That second step also writes
 * into the shared configuration and the caller's `rummyType`, so one sign-up affects what the next
 * one reads.
 */
#include "pool_rummy_socket_event_manager.h"

#include "pool_rummy_game_manager.h"
#include "pool_rummy_host_config.h"
#include "pool_rummy_socket_connection.h"
#include "pool_rummy_socket_event_reciever.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/device/device.h"

namespace PoolRummy {

namespace core = tolvi::core;

SignupRequestData PoolRummy_SocketEventManager::SignUpData(TolviSDK::SDKConfigData& config, std::string& rummyType,
                                                           std::string_view isFrom, const struct SignUpData* popupLobby,
                                                           std::string_view deviceId, bool hostMode) {
  // The identity goes into `config` and not straight into the request, because `userName` and
  // `userId` are read back from there below.
  if (!hostMode) {
    config.selfUserDetails.userID = std::string(deviceId);
    config.selfUserDetails.displayName = std::string(core::lastChars(deviceId, 7));
  }
  TolviSDK::LobbyData& lobby = config.lobbyData;
  // These writes must come before the mode is read. The pool type goes in as number text, which
  // equals none of the names tested below, so a rejoin keeps the `rummyType` it was given.
  if (isFrom == "PopupReJoinGame" && popupLobby != nullptr) {
    lobby._id = popupLobby->lobbyId;
    lobby.gameModeName = std::to_string(popupLobby->gamePoolType);
    lobby.subMode = std::to_string(popupLobby->dealType);
    lobby.noOfPlayer = popupLobby->maximumSeat;
  }
  // An emptied name stays empty in `config`. With "Points", the first call sets "POINT_RUMMY" and
  // clears the name; a second call on the same configuration matches no branch and relies on the
  // `rummyType` already held.
  const std::string mode = lobby.gameModeName.str();
  if (mode == "101 Pool" || mode == "201 Pool") {
    rummyType = "POOL_RUMMY";
  } else if (mode == "Points") {
    rummyType = "POINT_RUMMY";
    lobby.gameModeName = std::string();
  } else if (mode == "Deals") {
    rummyType = "DEALS_RUMMY";
    lobby.gameModeName = std::string();
  }
  SignupRequestData d;
  d.accessToken = config.accessToken.str();
  d.minPlayer = lobby.minPlayer;
  d.noOfPlayer = lobby.noOfPlayer;
  d.lobbyId = lobby._id.str();
  d.isUseBot = lobby.isUseBot;
  d.entryFee = core::formatGeneral(lobby.entryFee);
  d.moneyMode = lobby.moneyMode.str();
  d.totalRound = lobby.noOfRounds;
  d.userName = config.selfUserDetails.displayName.str();
  d.rummyType = rummyType;
  d.userId = config.selfUserDetails.userID.str();
  d.profilePic = config.selfUserDetails.avatar.str();
  d.gameId = config.gameData.gameId.str();
  d.isFTUE = lobby.IsFTUE;
  d.latitude = core::formatGeneral(config.location.latitude);
  d.longitude = core::formatGeneral(config.location.longitude);
  d.fromBack = isFrom == "PopupNewLobbySignup";
  // Read after the variant step, so this is "101 Pool" for that pool lobby but empty for "Points"
  // and "Deals".
  d.gamePoolType = lobby.gameModeName.str();
  d.dealType = lobby.subMode.str();
  d.platformCommission = lobby.platformCommission;
  d.isSplit = lobby.isSplit;
  d.gameModeId = "";
  d.inPlay = false;
  d.maximumSeat = lobby.noOfPlayer;
  d.deviceId = std::string(deviceId);
  return d;
}

std::string PoolRummy_SocketEventManager::SendSignUpData(std::string_view isFrom) {
  core::logInfo("isFrom" + std::string(isFrom));
  auto* gm = PoolRummy_GameManager::instance();
  // Without a game manager the variant step writes into this local: the request still carries the
  // type, but nothing keeps it afterwards.
  std::string noManager;
  std::string& rummyType = gm != nullptr ? gm->rummyType : noManager;
  const struct SignUpData* popupLobby = nullptr;
  // Points into the receiver's own record whenever a receiver exists; `SignUpData` uses it only
  // for "PopupReJoinGame".
  if (auto* receiver = PoolRummy_SocketEventReciever::instance()) popupLobby = &receiver->serverPopupDataResponse.data.signUpData;
  std::string deviceId;
  if (auto* device = tolvi::device::Device::current()) deviceId = device->uniqueId();
  const auto* connection = PoolRummy_SocketConnection::instance();
  // A missing connection counts as host mode, so the configured identity is not overwritten.
  const bool hostMode = connection == nullptr || connection->gameRunOnSDK;
  // Assigned in place, so the reference `signupRequestData` stays bound to the current data.
  signupRequest = SignupRequest{};
  signupRequest.data = SignUpData(hostConfig(), rummyType, isFrom, popupLobby, deviceId, hostMode);
  signUpJson = tolvi::json::write(signupRequest);
  return signUpJson;
}

std::string PoolRummy_SocketEventManager::SendSplitPopUpRequest() const {
  SplitRequestHandler request{"MANUAL_SPLIT_AMOUNT", {}};
  if (auto* gm = PoolRummy_GameManager::instance()) {
    request.data = {gm->playerUniqueId, gm->tableUniqueId, gm->currentRound};
  }
  return tolvi::json::write(request);
}

std::string PoolRummy_SocketEventManager::SendSplitButtonClickRequest(bool isSplit) const {
  SplitPopupButtonClickRequest request{"SPLIT_AMOUNT", {}};
  if (auto* gm = PoolRummy_GameManager::instance()) {
    request.data = {gm->playerUniqueId, gm->tableUniqueId, gm->currentRound, isSplit};
  }
  // Set outside the block so that the player's choice is carried even when there is no game
  // manager.
  request.data.isSplitAmount = isSplit;
  return tolvi::json::write(request);
}

std::string PoolRummy_SocketEventManager::HeartBeat(int pingCount) {
  HeartBeatSender beat;
  beat.data.heartBeat = "<<===== HEART_BEAT Count " + std::to_string(pingCount);
  return tolvi::json::write(beat);
}

}  // namespace PoolRummy
