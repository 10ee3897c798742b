#pragma once
// The Ludo scene built in code (see ludo_scene_builder.cpp).

#include "tolvi/core/scenes.h"

namespace LudoClassic {

void buildLudoScene(tolvi::core::SceneContext& context);

}  // namespace LudoClassic
