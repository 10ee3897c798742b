#pragma once
// The Yahtzee game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Yahtzee.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Yahtzee {

inline constexpr std::string_view kYahtzeeScene = "Yahtzee";

void registerYahtzeeScene(tolvi::core::SceneManager& scenes);

}  // namespace Yahtzee
