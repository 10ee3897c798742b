#pragma once
// The values set in the Call Break scene, read from its settings document. Keys this record does
// not name belong to the table and are ignored here; a key that is missing keeps the component's
// default (or, for the scene-only values, leaves the check unchosen and the bands empty).

#include <optional>
#include <string_view>
#include <vector>

#include "tolvi/json/json.h"

namespace MarloGamesCallBreak {

struct CallBreakSceneSettings {
  std::optional<int> firstCheckConnectionDelay;
  std::optional<float> singUpRetryTime;
  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = false;
  std::vector<int> PongTimer;
  tolvi::json::Text pingUrlForInternet;
  TOLVI_JSON_FIELDS(CallBreakSceneSettings, firstCheckConnectionDelay, singUpRetryTime, checkInternetWithAPI,
                    checkInternetWithHeartBeat, PongTimer, pingUrlForInternet)

  // A settings document that is missing or does not read is logged; the defaults apply then.
  static CallBreakSceneSettings read(const std::optional<std::string>& document);
};

}  // namespace MarloGamesCallBreak
