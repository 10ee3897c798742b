#pragma once
// The values set in the Chess scene that the network side reads, from the scene's settings
// document. Keys this record does not name belong to the table and are ignored here; a missing
// key keeps the default written beside it.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/log.h"
#include "tolvi/json/json.h"

namespace Quick_Classic {

// The sample sign-up of developer mode (the host-mode switch off).
struct DeveloperSignUp {
  std::string token = "kq7z";
  std::string userEmail = "player@chess.example";
  std::string userProfile = "https://cdn.chess.example/avatar/sample.png";
  std::int64_t mobileNumber = 9876543210;
  float entryFee = 126;
  int chips = 50000;
  float WinningAmount = 180;
  std::string mode = "quick";
  TOLVI_JSON_FIELDS(DeveloperSignUp, token, userEmail, userProfile, mobileNumber, entryFee, chips, WinningAmount, mode)
};

struct ChessSceneSettings {
  bool isGameRunOnSDK = true;
  int firstCheckConnectionDelay = 3;  // seconds, game time
  float singUpRetryTime = 1.5f;       // seconds, game time
  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = true;
  std::vector<int> pongTimer = {0, 200, 400, 600, 900};  // milliseconds
  std::string pingUrlForInternet;                           // empty: the game server's own host
  int pingInterval = 1;                                     // seconds
  int firstRequestDelay = 2;                                // seconds, the HTTP mode only
  int totalErrorCounter = 6;
  int totalBadDelayCounter = 6;
  DeveloperSignUp developerSignUp;
  TOLVI_JSON_FIELDS(ChessSceneSettings, isGameRunOnSDK, firstCheckConnectionDelay, singUpRetryTime,
                    checkInternetWithAPI, checkInternetWithHeartBeat, pongTimer, pingUrlForInternet, pingInterval,
                    firstRequestDelay, totalErrorCounter, totalBadDelayCounter, developerSignUp)

  // A settings document that is missing or does not read is logged; the defaults apply then.
  static ChessSceneSettings read(const std::optional<std::string>& document);
};

// The read options of every settings record of the scene.
inline constexpr tolvi::json::RecordOptions kSettingsReadOptions{
    .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive, .wrongType = tolvi::json::WrongType::FieldDefault};

// Reads one settings record of the scene's document, logging what kept its default.
template <class T>
T readSceneSettings(const std::optional<std::string>& document, std::string_view what) {
  if (!document) {
    tolvi::core::logWarning("Chess || the scene has no settings; the defaults of the " + std::string(what) + " apply");
    return {};
  }
  auto read = tolvi::json::read<T>(*document, kSettingsReadOptions);
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Chess || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Chess || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Quick_Classic
