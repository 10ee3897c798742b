#pragma once
// The Chess game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Chess.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Quick_Classic {

inline constexpr std::string_view kChessScene = "Chess";

void registerChessScene(tolvi::core::SceneManager& scenes);

}  // namespace Quick_Classic
