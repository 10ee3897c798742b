#pragma once
// The Swapfire scene built in code (portrait 1080x1920): the module's components on one object,
// the game canvas and, over it, the screens (sign-up, match-making, versus splash, winner) and the
// popups, all from the bundle's pictures and the scene's settings document.

#include "swapfire_table.h"
#include "tolvi/core/scenes.h"

namespace Swapfire {

struct SwapfireSceneOptions {
  // Stands in for the scene's table (the network tests' recording table).
  SwapfireTable* table = nullptr;
};

void buildSwapfireScene(tolvi::core::SceneContext& context, const SwapfireSceneOptions& options = {});

}  // namespace Swapfire
