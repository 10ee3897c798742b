#pragma once
// The Blackjack scene built in code: the log saver first (so every later line of the scene is in
// its file), the table's screen-space canvas (1920x1080, the scaling rule chosen by
// `CanvasSetter`) with the table, the panels and the tutorial, and the managers, wired to one
// another and to the scene's settings.

#include "tolvi/core/scenes.h"

namespace Blackjack {

void buildBlackjackScene(tolvi::core::SceneContext& context);

}  // namespace Blackjack
