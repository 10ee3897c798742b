#pragma once
// The tutorial's pointing hand on the card to throw: from its start it runs cycles until the card
// lies in the trick (its parent is the element named "DiscardedCardGroup"). A cycle places the hand
// on the card, fully transparent; from the third cycle on it drops from twice its size to its own
// over 0.5 s and fades in over 0.4 s; then it moves up to (card's world x, card's local y + 15,
// card's world z) in its local space over 0.7 s and fades out over 0.4 s. The first two cycles are
// thus invisible.

#include <string>

#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/ui/image.h"

namespace MarloGamesCallBreak {

class CallBreak_FTUEHandAnimation
    : public tolvi::core::SingleComponent<CallBreak_FTUEHandAnimation, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kThrownParent = "DiscardedCardGroup";

  static CallBreak_FTUEHandAnimation* Inst() { return current(); }

  tolvi::core::Ref<tolvi::ui::Image> image_Hand;
  tolvi::tween::Sequence sequence;
  int count = 0;

  void Cycle();

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;
};

}  // namespace MarloGamesCallBreak
