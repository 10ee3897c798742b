#pragma once
// The loading icon's spin: when it starts, the icon turns by `rotation` (added to its own) every
// second, linear, without end; destroying the icon or the component ends the spin.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"

namespace TeenPatti {

class LoadingEffect : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::core::Object> m_LoadingImageRect;
  tolvi::core::Vec3 rotation{0, 0, -360};

  bool spinning() const { return spin_.isActive(); }

 protected:
  void onStart() override;
  void onDestroy() override { spin_.kill(); }

 private:
  tolvi::tween::TweenHandle spin_;
};

}  // namespace TeenPatti
