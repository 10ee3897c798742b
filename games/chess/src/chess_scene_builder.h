#pragma once
// The Chess scene built in code: the network side (game manager, request builder, event
// receiver, heartbeat monitor, connection), the sound controller and the log saver, the
// portrait canvas with the board, the game panel and every panel and popup, all wired to one
// another and to the scene's settings; the table is attached to the network side before anything
// wakes.

#include "tolvi/core/scenes.h"

namespace Quick_Classic {

void buildChessScene(tolvi::core::SceneContext& context);

}  // namespace Quick_Classic
