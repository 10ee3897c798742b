#pragma once
// The Blackjack game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Blackjack.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Blackjack {

inline constexpr std::string_view kBlackjackScene = "Blackjack";

void registerBlackjackScene(tolvi::core::SceneManager& scenes);

}  // namespace Blackjack
