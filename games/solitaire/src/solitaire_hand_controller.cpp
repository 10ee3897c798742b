/*
 * Turns tutorial steps into animator flags and builds the state machine that reacts to them.
 * HandShown sets the flag chosen by flagOf, and the transitions in gestures test the same strings,
 * so the spellings must match exactly in both places.
 */
#include "solitaire_hand_controller.h"

#include <cmath>

#include "tolvi/core/object.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

const char* SolitaireHandController::flagOf(int step) {
  switch (step) {
    case 0: return "firstOne";
    case 1: return "secoudOne";
    default: return "thrdOne";
  }
}

void SolitaireHandController::HandShown(int step) {
  if (handAnimator != nullptr) handAnimator->setBool(flagOf(step), true);
}

std::shared_ptr<ui::AnimatorController> SolitaireHandController::gestures() {
  auto controller = std::make_shared<ui::AnimatorController>();
  const auto pulse = [](float length, float depth) {
    ui::AnimationClip clip;
    clip.length = length;
    clip.loop = true;
    clip.apply = [length, depth](core::Object& o, float t) {
      // The scale dips once per cycle from 1 to 1 - depth and back. Drag (1.2 s, 0.15) is at 1 for
      // t = 0, 0.85 for t = 0.6 and 1 again at 1.2; Idle has depth 0 and stays at 1.
      const float s = 1.0f - depth * 0.5f * (1.0f - std::cos(t / length * 6.2831853f));
      o.transform().setLocalScale({s, s, 1});
    };
    return clip;
  };
  controller->addState("Idle", pulse(1, 0));
  controller->addState("Drag", pulse(1.2f, 0.15f));
  controller->addState("Tap", pulse(0.6f, 0.2f));
  using Kind = ui::AnimatorController::Condition::Kind;
  // The latest step's gesture wins: the flags only ever turn on.
  controller->transitions = {
      {"Idle", "Drag", {{Kind::If, "firstOne"}}},
      {"Idle", "Drag", {{Kind::If, "secoudOne"}}},
      {"Idle", "Tap", {{Kind::If, "thrdOne"}}},
      {"Drag", "Tap", {{Kind::If, "thrdOne"}}},
  };
  return controller;
}

}  // namespace Solitaire
