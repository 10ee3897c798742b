#pragma once
// Builds the Pool Rummy scene in code: the canvas, the table's views and the network side.

#include "tolvi/core/scenes.h"

namespace PoolRummy {

class PoolRummySceneTable;

void buildPointRummyScene(tolvi::core::SceneContext& context);
// The table of the scene built last.
PoolRummySceneTable& sceneTable();

}  // namespace PoolRummy
