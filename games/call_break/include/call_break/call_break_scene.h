#pragma once
// The Call Break game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/CallBreak.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace MarloGamesCallBreak {

inline constexpr std::string_view kCallBreakScene = "CallBreak";

void registerCallBreakScene(tolvi::core::SceneManager& scenes);

}  // namespace MarloGamesCallBreak
