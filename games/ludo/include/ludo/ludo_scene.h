#pragma once
// The Ludo game module: its scene "LudoClassicMode" (all three modes, portrait), registered by name
// with the scene manager. The values set in the scene are the bundle's settings document
// settings/LudoClassicMode.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace LudoClassic {

inline constexpr std::string_view kLudoScene = "LudoClassicMode";

void registerLudoScene(tolvi::core::SceneManager& scenes);

}  // namespace LudoClassic
