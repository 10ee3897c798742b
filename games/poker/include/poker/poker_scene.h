#pragma once
// The Poker game module: its three scenes (Hold'em, four-card Omaha, five-card Omaha), registered
// by name with the scene manager. Each scene's settings document (the values set in the scene)
// is the bundle's settings/<scene>.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Merge_Poker {

inline constexpr std::string_view kPokerTexasScene = "Poker_Texas";
inline constexpr std::string_view kPokerOmahaScene = "Poker_Omaha_4Card";
inline constexpr std::string_view kPokerOmahaFiveScene = "Poker_Omaha5";

void registerPokerScenes(tolvi::core::SceneManager& scenes);

}  // namespace Merge_Poker
