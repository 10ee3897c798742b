#pragma once
// A sliding panel of the four action buttons (match, raise, side show, all-in), kept beside the
// walking buttons of `Animations`: the table itself does not use it.
//
// Rules: `ShowPlayerButtons` shows each button by its flag, puts the panel at (0, -500) and slides
// it to (0, 0); `HidePlayerButtons` slides it back to (0, -500); both take `AnimDuration` (game
// time) with `ease`, a new slide replacing the one in progress. `SetAnchorToBottom` puts anchors
// and pivot at the bottom centre. The panel is its own layout rectangle, taken when it wakes.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class Button;
class RectTransform;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_ButtonAnim : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::RectTransform> rectTransform;
  float AnimDuration = 1;
  tolvi::tween::Ease ease = tolvi::tween::Ease::Linear;
  tolvi::core::Ref<tolvi::ui::Button> MatchButton, RaiseButton, SideShowButton, AllInButton;

  void ShowPlayerButtons(bool Match, bool Raise, bool SideShow, bool AllIn);
  void HidePlayerButtons();
  void SetAnchorToBottom();
  bool sliding() const { return MySeq.isActive(); }

 protected:
  void onWake() override;
  void onDestroy() override { MySeq.kill(); }

 private:
  void slideTo(float y);
  tolvi::tween::TweenHandle MySeq;
};

}  // namespace TeenPatti
