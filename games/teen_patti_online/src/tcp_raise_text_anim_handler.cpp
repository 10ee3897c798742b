/*
 * Spawns a raise amount above a given object, floats it upwards while it fades, and destroys it
 * once both tweens have ended.
 */
#include "tcp_raise_text_anim_handler.h"

#include <string>

#include "tolvi/core/object.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/tweens.h"

namespace TeenPatti {

namespace ui = tolvi::ui;

void TCP_RaisingText::RaiseText(int Amount, tolvi::core::Object* initPos) {
  if (!rectTransform) rectTransform = object().getComponent<ui::RectTransform>();
  ui::RectTransform* rect = rectTransform.get();
  const ui::RectTransform* at = initPos ? initPos->getComponent<ui::RectTransform>() : nullptr;
  if (rect) {
    // Half of each height: an anchor 100 high and a text 40 high give 70, and the rise below then
    // ends at 320.
    const float above = (at ? at->rect().height / 2 : 0) + rect->rect().height / 2;
    rect->setAnchoredPosition({0, above});
  }
  if (auto* t = raisingText.get()) t->setText(std::to_string(Amount));
  ends_ = 0;
  tolvi::core::Ref<tolvi::core::Object> self(&object());
  auto ended = [this, self] {
    // The rise takes 1 second and the fade 1.4, so the second end destroys the object. A missing
    // part counts as ended at once, or the count would never reach 2. `self` is tested first
    // because `ends_` is gone once the object is destroyed.
    if (self && ++ends_ == 2) tolvi::core::destroy(self.get());
  };
  if (rect) ui::tweenAnchoredY(*rect, rect->anchoredPosition().y + 250, 1).onComplete(ended);
  else ended();
  if (auto* group = canvasgroup.get()) ui::fade(*group, 0, 1.4).onComplete(ended);
  else ended();
}

void TCP_RaiseTextAnimHandler::PlayRaiseTextAnim(int Amount, tolvi::core::Object* initPos) {
  if (!initPos || !raiseTextPrefab) return;
  if (TCP_RaisingText* text = raiseTextPrefab(initPos)) text->RaiseText(Amount, initPos);
}

}  // namespace TeenPatti
