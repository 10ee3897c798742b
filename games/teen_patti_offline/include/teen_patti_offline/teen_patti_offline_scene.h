#pragma once
// The single-device Teen Patti table: its scene, registered by name with the scene manager. The
// scene's settings document (the values set in the scene) is the bundle's
// settings/OfflineTeenPatti.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace OfflineTeenPatti {

inline constexpr std::string_view kOfflineTeenPattiScene = "OfflineTeenPatti";

void registerOfflineTeenPattiScene(tolvi::core::SceneManager& scenes);

}  // namespace OfflineTeenPatti
