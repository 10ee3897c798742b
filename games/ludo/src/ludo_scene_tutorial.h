#pragma once
// The tutorial's panel content, built in code from the scene settings' `tutorial` member.

#include "ludo_scene_settings.h"
#include "tolvi/core/object.h"
#include "tolvi/shell/scene_parts.h"

namespace LudoClassic {

class FTUEManager;
class LudoNumberUiManager;

void buildLudoTutorial(TolviSDK::SceneArt& art, tolvi::core::Object* panel, const LudoSceneSettings& settings, FTUEManager& ftue,
                       LudoNumberUiManager& screens);

}  // namespace LudoClassic
