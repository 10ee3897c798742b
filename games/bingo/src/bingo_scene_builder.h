#pragma once
// The Bingo scene built in code: the module's components on one object and a portrait canvas of
// 1080x1920 with the header's network indicator, the BINGO button, the start panel, the popups
// and the loader, all wired to one another and to the scene's settings. The table is attached
// to the game manager before anything wakes.

#include "bingo_table.h"
#include "tolvi/core/scenes.h"

namespace Bingo {

struct BingoSceneOptions {
  // Replaces the scene's own table (tests of the network side record what it is asked).
  BingoTable* table = nullptr;
};

void buildBingoScene(tolvi::core::SceneContext& context, const BingoSceneOptions& options = {});

}  // namespace Bingo
