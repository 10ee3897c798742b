#pragma once
// The Pool Rummy game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/PointRummy.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace PoolRummy {

inline constexpr std::string_view kPointRummyScene = "PointRummy";

void registerPointRummyScene(tolvi::core::SceneManager& scenes);

}  // namespace PoolRummy
