#pragma once
// The Chowka Bara scene built in code: the network side (game connection, request builder, event
// receiver), the game manager and the components around it, the log saver, the two audio sources,
// and the portrait canvas of 1080 x 1920 with the board, the seat profiles, the panels and the
// tutorial, all wired to one another and to the scene's settings before anything wakes.

#include "tolvi/core/object.h"
#include "tolvi/core/scenes.h"

namespace Quelvar::Chowka_Bara {

struct ChowkaBaraScene {
  tolvi::core::Object* managers = nullptr;
  tolvi::core::Object* root = nullptr;
};

ChowkaBaraScene buildChowkaBaraScene(tolvi::core::SceneContext& context);

}  // namespace Quelvar::Chowka_Bara
