#pragma once
// Builds the Dominoes scene in code, portrait 1080×1920: the kept connection and log saver, the
// network components, the game manager with its three screens, the two player places, the
// settings, the popups and the rejoin panel. Components are made in wake order: the game manager
// before the connection.

#include "dominoes_table.h"
#include "tolvi/core/scenes.h"

namespace Dominoes {

struct DominoesSceneParts;

// The scene with `table` attached to the game manager (the scene's own table by default).
void buildDominoesScene(tolvi::core::SceneContext& context, DominoesTable* table = nullptr);

}  // namespace Dominoes
