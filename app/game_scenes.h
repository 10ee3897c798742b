#pragma once
// Every game scene the player carries, registered by name. The list is generated from the games
// declared with tolvi_game_scene (cmake/tolvi.cmake).

#include <string>
#include <vector>

#include "tolvi/core/scenes.h"

namespace tolvi::player {

// Registers the game scenes and returns their names, in build order.
std::vector<std::string> registerGameScenes(core::SceneManager& scenes);

}  // namespace tolvi::player
