#pragma once
// The Bingo game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Bingo.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Bingo {

inline constexpr std::string_view kBingoScene = "Bingo";

void registerBingoScene(tolvi::core::SceneManager& scenes);

}  // namespace Bingo
