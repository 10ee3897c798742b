#pragma once
// Builds the Slicewave scene in code (landscape 1920x1080): the module's components on the
// "SlicewaveNetwork" and "SlicewaveManagers" objects, the screens under the canvas "Slicewave".

#include "slicewave_play.h"
#include "tolvi/core/scenes.h"

namespace Slicewave {

struct SlicewaveSceneOptions {
  // The play this table runs with (tests give a recording one); none: a play that launches nothing.
  SlicewavePlay* play = nullptr;
};

void buildSlicewaveScene(tolvi::core::SceneContext& context, const SlicewaveSceneOptions& options = {});

}  // namespace Slicewave
