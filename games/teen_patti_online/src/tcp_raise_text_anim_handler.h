#pragma once
// The rising amount over a seat: a copy of the template under the seat, just above it, showing the
// amount as a whole number, moving up 250 in 1 s while fading out in 1.4 s, then destroyed.

#include <functional>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_RaisingText : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> raisingText;
  tolvi::core::Ref<tolvi::ui::RectTransform> rectTransform;
  tolvi::core::Ref<tolvi::ui::CanvasGroup> canvasgroup;

  void RaiseText(int Amount, tolvi::core::Object* initPos);

 private:
  int ends_ = 0;
};

class TCP_RaiseTextAnimHandler
    : public tolvi::core::SingleComponent<TCP_RaiseTextAnimHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_RaiseTextAnimHandler* instance() { return current(); }

  // Makes one rising text under the parent (the scene's look).
  std::function<TCP_RaisingText*(tolvi::core::Object* parent)> raiseTextPrefab;

  void PlayRaiseTextAnim(int Amount, tolvi::core::Object* initPos);
};

}  // namespace TeenPatti
