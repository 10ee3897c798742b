#pragma once
// The host configuration of the tests: a four-seat lobby of the own user Asha with an access token,
// the server on the loopback host.

#include <string>

#include "tolvi/shell/tolvi_game_manager.h"

namespace Quelvar::Chowka_Bara::testing {

inline constexpr const char* kAccessToken = "cb-chowka-token-4e7a1c9d";
inline constexpr const char* kUserId = "user-7";

// A four-seat lobby of the own user Asha, the token and the server at `port` on the loopback host.
inline void sampleConfiguration(TolviSDK::SDKConfigData& data, int port) {
  data.accessToken = kAccessToken;
  data.projectType = "tolvi";
  data.lobbyData.minPlayer = 2;
  data.lobbyData.noOfPlayer = 4;
  data.lobbyData._id = "lobby-cb";
  data.lobbyData.entryFee = 10;
  data.lobbyData.winningAmount = 90;
  data.lobbyData.gameModeId = "mode-1";
  data.gameData.gameId = "game-cb";
  data.selfUserDetails.userID = kUserId;
  data.selfUserDetails.displayName = "Asha";
  data.selfUserDetails.avatar = "http://127.0.0.1/asha.png";
  data.location.latitude = 12.9716;
  data.location.longitude = 77.5946;
  data.socketDetails.hostURL = "http://127.0.0.1";
  data.socketDetails.portNumber = std::to_string(port);
}

}  // namespace Quelvar::Chowka_Bara::testing
