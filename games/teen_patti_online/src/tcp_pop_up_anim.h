#pragma once
// The fading popup every panel and message of the table is built on.
//
// Rules:
// - Hidden: scale 0 and transparency 0 (how every popup starts); shown: scale 1, transparency 1.
//   Open means a transparency of at least 0.6.
// - A fade in (`duration`, game time) sets the scale to 1 and runs the transparency 0 → 1, then
//   its completion; a fade out runs it from where it is to 0, then scale 0 and the completion.
//   Each first kills the popup's own fade in progress without completing it; no other tween of
//   the table is touched (when it wakes as well).
// - `KillAnim` finishes the fade in progress at once, its completion included.
// - The popup's group (when the scene gives one) and message text follow these values.

#include <functional>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class CanvasGroup;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_PopUpAnim : public tolvi::core::Component {
 public:
  float duration = 0.25f;
  tolvi::core::Ref<tolvi::ui::CanvasGroup> canvasgroup;
  tolvi::core::Ref<tolvi::ui::Text> PopUpMessage;

  void FadeInAnim(std::function<void()> OnComplete = {});
  void FadeOutAnim(std::function<void()> OnComplete = {});
  void SetPopUpMessage(const std::string& message, const std::string& functionName = {});
  bool IsPopUpOpen() const { return alpha_ >= 0.6f; }
  void KillAnim();

  float alpha() const { return alpha_; }
  float scale() const { return scale_; }
  const std::string& message() const { return message_; }
  // Straight to hidden, without a fade (scale and transparency 0).
  void HideAtOnce();

 protected:
  void onWake() override;

 private:
  void setAlpha(float a);
  void setScale(float s);
  float alpha_ = 0;
  float scale_ = 0;
  std::string message_;
  tolvi::tween::TweenHandle tween_;
};

}  // namespace TeenPatti
