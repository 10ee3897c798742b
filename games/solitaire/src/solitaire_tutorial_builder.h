#pragma once
// The tutorial screen built in code (hidden), portrait: the step's instruction background, its
// demo picture, the open cards of the flip step, the target "EndPos", the start spot with the
// demo card, the pointing hand, the auto-play and skip buttons and the closing splash.

#include <functional>
#include <memory>

#include "solitaire_scene_settings.h"
#include "tolvi/core/object.h"

namespace TolviSDK {
class SceneArt;
}

namespace Solitaire {

class SolitaireFTUEController;

// `endTutorial` is the connection's tutorial end (its flag and its start-connection step).
SolitaireFTUEController* buildTutorialScreen(const std::shared_ptr<TolviSDK::SceneArt>& art, tolvi::core::Object* parent,
                                             const SolitaireTutorialValues& values, std::function<void()> endTutorial);

}  // namespace Solitaire
