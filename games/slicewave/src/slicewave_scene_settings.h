#pragma once
// The values set in the Slicewave scene, read from the bundle's settings/Slicewave.json. A value
// the document leaves out keeps the component's own default.

#include <optional>
#include <string>
#include <vector>

#include "slicewave_socket_master.h"
#include "tolvi/json/json.h"

namespace Slicewave {

struct SlicewaveSceneSettings {
  std::optional<bool> isGameRunOnSDK;
  std::vector<std::string> allSocketURL;
  std::optional<ServerType> serverType;
  tolvi::json::Text developerToken, developerLobbyId, developerPicture;
  tolvi::json::Text logFileName;
  std::optional<bool> writeLogToFile;
  std::optional<double> splashSeconds;
  std::optional<float> pixelsPerUnit;
  TOLVI_JSON_FIELDS(SlicewaveSceneSettings, isGameRunOnSDK, allSocketURL, serverType, developerToken, developerLobbyId,
                    developerPicture, logFileName, writeLogToFile, splashSeconds, pixelsPerUnit)

  static SlicewaveSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace Slicewave
