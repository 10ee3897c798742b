#pragma once
// The Swapfire game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Swapfire.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Swapfire {

inline constexpr std::string_view kSwapfireScene = "Swapfire";

void registerSwapfireScene(tolvi::core::SceneManager& scenes);

}  // namespace Swapfire
