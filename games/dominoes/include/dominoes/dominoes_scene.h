#pragma once
// The Dominoes game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Dominoes.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Dominoes {

inline constexpr std::string_view kDominoesScene = "Dominoes";

void registerDominoesScene(tolvi::core::SceneManager& scenes);

}  // namespace Dominoes
