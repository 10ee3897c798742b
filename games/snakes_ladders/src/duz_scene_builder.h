#pragma once
// The Snakes and Ladders scene built in code (see duz_scene_builder.cpp).

#include "tolvi/core/scenes.h"

namespace DUZ_MARLO_TOLVI {

void buildSnakesLaddersScene(tolvi::core::SceneContext& context);

}  // namespace DUZ_MARLO_TOLVI
