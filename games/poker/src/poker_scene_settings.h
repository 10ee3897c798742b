#pragma once
// The values set in a Poker scene that the network side reads, from the scene's settings
// document ("connection" in the log lines). Keys this record does not name belong to the table;
// a missing key keeps the default written beside it.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Merge_Poker {

struct PokerSceneSettings {
  bool isGameRunOnSdk = true;
  int serverType = 0;
  std::vector<std::string> ALLServerURL;
  std::string developerToken;  // developer mode only; empty: no developer auth
  int requestRetryCount = 3;
  int requestRetryDelay = 2;  // seconds, game time
  bool isSignUpRetry = true;
  std::vector<int> PongTimer = {0, 100, 200, 400, 1000};  // milliseconds
  std::vector<std::string> NetworkIndicatorColors = {"#32CD32", "#ADFF2F", "#FFA500", "#FF4500"};
  float emojiTime = 3;
  float animationTime = 0.1f;
  std::string playerLobbyId;
  std::string logFileName = "PokerLog.txt";
  TOLVI_JSON_FIELDS(PokerSceneSettings, isGameRunOnSdk, serverType, ALLServerURL, developerToken, requestRetryCount,
                    requestRetryDelay, isSignUpRetry, PongTimer, NetworkIndicatorColors, emojiTime, animationTime,
                    playerLobbyId, logFileName)

  // A settings document that is missing or does not read is logged; the defaults apply then.
  static PokerSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Merge_Poker
