#pragma once
// The tutorial's pointing hand: each time a step shows it, the animator flag of that step is set
// ("firstOne" for step 0, "secoudOne" for step 1, "thrdOne" for steps 2 and 3); flags are never
// cleared, so the hand plays the gesture of the latest step it reached.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/animator.h"

namespace Solitaire {

class SolitaireFTUEController;

class SolitaireHandController : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "SolitaireHandController"; }

  tolvi::ui::Animator* handAnimator = nullptr;
  SolitaireFTUEController* ftueController = nullptr;

  // The hand was shown for `step`.
  void HandShown(int step);
  // The flag a step sets.
  static const char* flagOf(int step);

  // The hand's gestures: a press and a pull for the drag steps, a tap for the others.
  static std::shared_ptr<tolvi::ui::AnimatorController> gestures();
};

}  // namespace Solitaire
