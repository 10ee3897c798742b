#pragma once
// The Tambola scene built in code: the components of the network side and of the screens on one
// object, a screen-space canvas of 1920x1080 with the play screen, the game's screens, the
// popups and the loading screen, all wired to one another and to the scene's settings. The play
// screen is attached to the game manager before anything wakes.

#include "tambola_table.h"
#include "tolvi/core/scenes.h"

namespace Tambola {

struct TambolaSceneOptions {
  // Replaces the scene's own play screen (tests of the network side record what it is asked).
  TambolaTable* table = nullptr;
};

void buildTambolaScene(tolvi::core::SceneContext& context, const TambolaSceneOptions& options = {});

}  // namespace Tambola
