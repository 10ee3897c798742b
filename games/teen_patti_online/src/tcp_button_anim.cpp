/*
 * Slides a panel of action buttons in and out by tweening its anchored position. Both directions
 * go through `slideTo`, whose one handle, `MySeq`, keeps two slides from writing the position at
 * once.
 */
#include "tcp_button_anim.h"

#include "tolvi/core/object.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace ui = tolvi::ui;

namespace {
constexpr float kHiddenY = -500;
}

void TCP_ButtonAnim::onWake() {
  // A rectangle assigned beforehand is kept.
  if (!rectTransform) rectTransform = object().getComponent<ui::RectTransform>();
}

void TCP_ButtonAnim::ShowPlayerButtons(bool Match, bool Raise, bool SideShow, bool AllIn) {
  for (auto [button, on] : {std::pair{MatchButton.get(), Match}, std::pair{RaiseButton.get(), Raise},
                            std::pair{SideShowButton.get(), SideShow}, std::pair{AllInButton.get(), AllIn}}) {
    if (button) button->object().setActive(on);
  }
  // Jumps to the hidden place even when the panel is already up, so each show slides the full 500
  // units.
  if (auto* rect = rectTransform.get()) rect->setAnchoredPosition({0, kHiddenY});
  slideTo(0);
}

// Starts from wherever the panel is, so a hide in mid-slide still takes the full `AnimDuration`.
void TCP_ButtonAnim::HidePlayerButtons() { slideTo(kHiddenY); }

void TCP_ButtonAnim::SetAnchorToBottom() {
  if (auto* rect = rectTransform.get()) {
    rect->setAnchors({0.5f, 0}, {0.5f, 0});
    rect->setPivot({0.5f, 0});
  }
}

void TCP_ButtonAnim::slideTo(float y) {
  MySeq.kill();
  auto* rect = rectTransform.get();
  if (!rect) return;
  MySeq = ui::tweenAnchoredPosition(*rect, {0, y}, AnimDuration).setEase(ease);
}

}  // namespace TeenPatti
