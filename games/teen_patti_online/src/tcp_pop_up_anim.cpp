/*
 * Fades a popup by driving its transparency and scale from a single tween handle. Because both
 * fades share that handle, starting one replaces the other, and the replaced fade's completion
 * never runs.
 */
#include "tcp_pop_up_anim.h"

#include "tolvi/core/object.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

void TCP_PopUpAnim::onWake() {
  if (!canvasgroup) canvasgroup = getComponent<tolvi::ui::CanvasGroup>();
  tween_.kill(false);
  HideAtOnce();
}

void TCP_PopUpAnim::HideAtOnce() {
  // Killed before the values are set, or the running fade would write its own transparency over
  // the 0.
  tween_.kill(false);
  setScale(0);
  setAlpha(0);
}

void TCP_PopUpAnim::setAlpha(float a) {
  alpha_ = a;
  if (auto* group = canvasgroup.get()) group->setAlpha(a);
}

void TCP_PopUpAnim::setScale(float s) {
  scale_ = s;
  transform().setLocalScale({s, s, s});
}

void TCP_PopUpAnim::FadeInAnim(std::function<void()> OnComplete) {
  tween_.kill(false);
  setScale(1);
  auto watch = this->watch();
  // Starts from 0 even if the popup is partly visible, whereas FadeOutAnim starts from the current
  // value.
  tween_ = tolvi::tween::value<float>(0.0f, 1.0f, duration, [this](float a) { setAlpha(a); }, *this)
               .onComplete([OnComplete = std::move(OnComplete)] {
                 if (OnComplete) OnComplete();
               });
}

void TCP_PopUpAnim::FadeOutAnim(std::function<void()> OnComplete) {
  tween_.kill(false);
  tween_ = tolvi::tween::value<float>(alpha_, 0.0f, duration, [this](float a) { setAlpha(a); }, *this)
               .onComplete([this, OnComplete = std::move(OnComplete)] {
                 // The scale drops only at the end, since at scale 0 the fade could not be seen.
                 setScale(0);
                 if (OnComplete) OnComplete();
               });
}

void TCP_PopUpAnim::SetPopUpMessage(const std::string& message, const std::string&) {
  message_ = message;
  if (auto* text = PopUpMessage.get()) text->setText(message);
}

void TCP_PopUpAnim::KillAnim() { tween_.kill(true); }

}  // namespace TeenPatti
