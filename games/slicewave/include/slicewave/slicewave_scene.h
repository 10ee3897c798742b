#pragma once
// The Slicewave game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Slicewave.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Slicewave {

inline constexpr std::string_view kSlicewaveScene = "Slicewave";

void registerSlicewaveScene(tolvi::core::SceneManager& scenes);

}  // namespace Slicewave
