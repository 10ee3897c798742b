#pragma once
// The values set in the Solitaire scene that the network side reads, from the scene's settings
// document. Keys this record does not name belong to the table and are ignored here; a missing
// key keeps the default written beside it.
//
// The developer-mode handshake token is not a scene value: it comes from outside the repository,
// the environment variable TOLVI_SOLITAIRE_TEST_TOKEN, and there is none by default.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/log.h"
#include "tolvi/json/json.h"

namespace Solitaire {

inline constexpr const char* kDeveloperTokenVariable = "TOLVI_SOLITAIRE_TEST_TOKEN";

// The developer-mode token from the environment; "" when none is set.
std::string developerToken();

struct SolitaireSceneSettings {
  bool isGameRunOnSDK = true;
  int firstCheckConnectionDelay = 3;  // seconds, game time
  float singUpRetryTime = 1.5f;       // seconds, game time
  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = true;
  std::vector<int> PongTimer = {0, 200, 400, 600, 900};  // milliseconds
  std::string pingUrlForInternet;                         // empty: the game server's own host
  int PING_INTERVAL = 1;                                  // seconds; also the probe's timeout
  int firstRequestDelay = 2;                              // seconds
  int totalErrorCounter = 4;
  int totalbadDelayCounter = 4;
  // The result screen's replay button: the sign-up with its guard (false) or the score board's
  // replay, the sign-up sent without the guard (true).
  bool playAgainWithoutGuard = false;
  // The log file's base name, and the developer device on which it is not written (none when
  // empty).
  std::string logFileName = "SolitaireLog";
  std::string developerDeviceModel;
  std::string developerDeviceId;
  TOLVI_JSON_FIELDS(SolitaireSceneSettings, isGameRunOnSDK, firstCheckConnectionDelay, singUpRetryTime,
                    checkInternetWithAPI, checkInternetWithHeartBeat, PongTimer, pingUrlForInternet, PING_INTERVAL,
                    firstRequestDelay, totalErrorCounter, totalbadDelayCounter, playAgainWithoutGuard,
                    logFileName, developerDeviceModel, developerDeviceId)

  // A settings document that is missing or does not read is logged; the defaults apply then.
  static SolitaireSceneSettings read(const std::optional<std::string>& document);
};

// The tutorial's values set in the scene (the document's "SolitaireFTUEController" object): the
// starting step, one instruction background and one demo picture per step (their count is the
// number of steps), and per step the target's, the start spot's and the hand's anchored places
// on the tutorial screen (x, y).
struct SolitaireTutorialValues {
  int index = 2;
  std::vector<std::string> ftueSprite = {"Ftue_1", "Ftue_2", "Ftue_3", "Ftue_4"};
  std::vector<std::string> cardSprite = {"FtueDemo_1", "FtueDemo_2", "FtueDemo_3", "FtueDemo_4"};
  std::vector<std::vector<float>> postionOfEnd = {{160, 120}, {300, 560}, {40, 560}, {0, 0}};
  std::vector<std::vector<float>> postionOfstart = {{-300, 120}, {-300, -240}, {-400, 560}, {0, 0}};
  std::vector<std::vector<float>> handPos = {{-280, 20}, {-280, -340}, {-380, 460}, {60, -920}};
  TOLVI_JSON_FIELDS(SolitaireTutorialValues, index, ftueSprite, cardSprite, postionOfEnd, postionOfstart, handPos)
};

struct SolitaireTutorialSettings {
  SolitaireTutorialValues SolitaireFTUEController;
  TOLVI_JSON_FIELDS(SolitaireTutorialSettings, SolitaireFTUEController)
};

// The read options of every settings record of the scene.
inline constexpr tolvi::json::RecordOptions kSettingsReadOptions{
    .keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive, .wrongType = tolvi::json::WrongType::FieldDefault};

// Reads one settings record of the scene's document, logging what kept its default.
template <class T>
T readSceneSettings(const std::optional<std::string>& document, std::string_view what) {
  if (!document) {
    tolvi::core::logWarning("Solitaire || the scene has no settings; the defaults of the " + std::string(what) +
                            " apply");
    return {};
  }
  auto read = tolvi::json::read<T>(*document, kSettingsReadOptions);
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Solitaire || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Solitaire || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Solitaire
