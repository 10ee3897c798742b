#pragma once
// The tutorial's part of the Call Break scene: under the table controller's tutorial panel (the
// step holder) its backdrop, the tutorial table's four panels, the popups, the bid popup with its
// button row and the skip button; the tutorial's card, hand and highlight templates; and the
// tutorial manager wired to them and to the scene's values.

#include <optional>
#include <string>

#include "callbreak_scene_views.h"

namespace MarloGamesCallBreak::scene {

// Builds into `scene.table->FTUEPanel`, which the scene has made already.
void buildTutorial(TableScene& scene, const std::optional<std::string>& settingsDocument);

}  // namespace MarloGamesCallBreak::scene
