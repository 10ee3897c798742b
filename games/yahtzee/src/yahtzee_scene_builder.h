#pragma once
// Builds the Yahtzee scene in code (portrait 1080x1920): the module's components on one object
// kept across loads, and the screens' parts under the canvas "Yahtzee".

#include "yahtzee_play_table.h"
#include "tolvi/core/scenes.h"

namespace Yahtzee {

struct YahtzeeSceneOptions {
  // Stands in for the dice and sheets when given (tests).
  YahtzeePlay* play = nullptr;
};

void buildYahtzeeScene(tolvi::core::SceneContext& context, const YahtzeeSceneOptions& options = {});

}  // namespace Yahtzee
