#pragma once
// The Snakes and Ladders game module: its scene "DUZ", registered by name with the scene manager.
// The values set in the scene are the bundle's settings document settings/DUZ.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace DUZ_MARLO_TOLVI {

inline constexpr std::string_view kSnakesLaddersScene = "DUZ";

void registerSnakesLaddersScene(tolvi::core::SceneManager& scenes);

}  // namespace DUZ_MARLO_TOLVI
