#pragma once
// The Solitaire scene built in code, portrait: the network side, the board (stock, waste, the four
// foundations in "Foundation Cards", seven columns in "ColumArea") and the table's panels,
// popups and blockers, wired to one another; the table is attached before anything wakes.

#include "tolvi/core/scenes.h"

namespace Solitaire {

class SolitaireSceneTable;

// The scene's table (null before the scene is built).
SolitaireSceneTable* buildSolitaireScene(tolvi::core::SceneContext& context);

}  // namespace Solitaire
