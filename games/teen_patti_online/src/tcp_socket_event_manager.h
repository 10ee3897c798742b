#pragma once
// The request builder: the JSON body of every request the table sends.
//
// Rules:
// - Host-mode sign-up: the configuration's values under the keys userName, userId, isFTUE,
//   deviceId, gameId, lobbyId, minPlayer, totalPlayer, accessToken, profilePicture, stakeAmount,
//   entryFee, projectType, in that order; the player counts are integers, stakeAmount (the lobby's
//   minEntryFee) and entryFee numbers.
// - Developer-mode sign-up: sessionId (the device's id), lobbyId (the scene's integer), FTUE (true
//   while the tutorial preference is empty), version "VR2_23".
// - Amounts go as texts with two decimals ("12.50"); the other bodies are {} or {"accepted":true}.

#include <string>

#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_SocketEventManager
    : public tolvi::core::SingleComponent<TCP_SocketEventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SocketEventManager* Instance() { return current(); }

  std::string deviceUniqueIdentifier;
  std::string operatingSystem;
  std::string deviceModel;
  int lobbyId = 0;
  bool isGameRunningOnSDK = true;

  static constexpr const char* kFtuePreference = "TrivellIsFTUE";
  static constexpr const char* kVersion = "VR2_23";

  std::string SignIn() const;
  static std::string Empty() { return "{}"; }
  static std::string ActionButtonRequest() { return R"({"accepted":true})"; }
  static std::string SelectSliderChips(double amount);
  static std::string ActionButtonRequest_RAISE(double currentBetAmount) { return SelectSliderChips(currentBetAmount); }
  static std::string SitIn(bool value, const std::string& reasonMsg);

 protected:
  void onStart() override;
};

}  // namespace TeenPatti
