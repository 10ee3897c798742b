#pragma once
// The table's player panels, turn bar, turn text, round marks, tools and covers on the game
// canvas, built in code and given to the board.

#include "swapfire_board.h"
#include "swapfire_scene_settings.h"
#include "tolvi/shell/scene_parts.h"

namespace Swapfire {

void buildTablePanels(TolviSDK::SceneArt& art, tolvi::core::Object* game, Swapfire_Board& board,
                      const SwapfireSceneSettings& settings);

}  // namespace Swapfire
