#pragma once
// The Call Break scene built in code: the network side (game state, event receiver, heartbeat
// monitor, connection), the log savers and the sound manager, the camera and the table's canvas
// with every table component, all wired to one another and to the scene's settings; the table
// is attached to the network side before anything wakes.
//
// The table's canvas is a world canvas seen by the main camera: the world origin is the centre of
// the screen and a world unit is 100 pixels, so the table's world positions (a panel moving to
// (0, 0, 0), the score board parked at (25, 0, 0)) are the table's own.

#include "tolvi/core/scenes.h"

namespace MarloGamesCallBreak {

void buildCallBreakScene(tolvi::core::SceneContext& context);

}  // namespace MarloGamesCallBreak
