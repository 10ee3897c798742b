#pragma once
// The values set in the Yahtzee scene, read from the bundle's settings/Yahtzee.json. A value the
// document leaves out keeps the component's own default.

#include <optional>
#include <string>

#include "yahtzee_socket_handler.h"
#include "tolvi/json/json.h"

namespace Yahtzee {

struct YahtzeeSceneSettings {
  std::optional<bool> isGameRunOnSDK;
  tolvi::json::Text socketUrl_Dev, socketUrl_Stage;
  std::optional<Yahtzee_Socket_Handler::BUILDURL> buildUrl;
  std::optional<double> checkInterval;
  tolvi::json::Text Profile_Pic;
  tolvi::json::Text logFileName, entryLogFileName;
  std::optional<bool> writeLogToFile, lineLogEnabled, entryLogEnabled;
  tolvi::json::Text probeUrl;
  std::optional<double> probeTimeout;
  std::vector<std::string> avatars;
  TOLVI_JSON_FIELDS(YahtzeeSceneSettings, isGameRunOnSDK, socketUrl_Dev, socketUrl_Stage, buildUrl, checkInterval,
                    Profile_Pic, logFileName, entryLogFileName, writeLogToFile, lineLogEnabled, entryLogEnabled, probeUrl,
                    probeTimeout, avatars)

  static YahtzeeSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Yahtzee
