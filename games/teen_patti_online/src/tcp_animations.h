#pragma once
// The own action buttons' walk down and up.
//
// Rules:
// - Down (nothing when already down): the cover panel shows; from the last active button to the
//   first, 0.1 s of game time apart, each moves to the lowered height in 0.3 s (in-back); the last
//   move's completion hides every action button. The cover stays.
// - Up: the running walk is killed; from the last active button to the first, 0.1 s apart, each
//   moves to the raised height in 0.5 s (out-back); the last move's completion hides the cover.
//   With no active button the cover stays until the next kill.
// - `KillAnim` hides the cover and kills the walk; the reset kills, clears `isButtonDown` and walks
//   down.

#include <functional>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/tween.h"

namespace TeenPatti {

class Animations : public tolvi::core::Component {
 public:
  std::vector<tolvi::core::Ref<tolvi::core::Object>> actionsButtons;
  float positionOfActionBtnAnimation[2] = {-300, 0};
  tolvi::core::Ref<tolvi::core::Object> HidePanelImage;
  bool isButtonDown = true;
  int activeActionBtnCounter = 0;
  int activeActionBtnReachedToActiveCounter = 0;
  bool coverShown = false;
  std::function<void()> hideAllActionButtons;

  void AnimateActionButtonsUp();
  void AnimateActionButtonsDown();
  void KillAnim();
  void ResetDataOnRound();

 protected:
  void onWake() override { KillAnim(); }
  void onStart() override;
  void onDestroy() override;

 private:
  void cover(bool shown);
  tolvi::core::Routine walk(bool up);
  std::vector<tolvi::tween::TweenHandle> tweens_;
};

}  // namespace TeenPatti
