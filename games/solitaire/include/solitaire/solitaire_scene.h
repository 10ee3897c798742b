#pragma once
// The Solitaire game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Solitaire.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Solitaire {

inline constexpr std::string_view kSolitaireScene = "Solitaire";

void registerSolitaireScene(tolvi::core::SceneManager& scenes);

}  // namespace Solitaire
