#pragma once
// Picks how the play canvas scales to the screen's shape when it starts: with r = width / height,
// the scaler matches the width below 1.4 and the height from 1.4 on.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas.h"

namespace Tambola {

class CanvasHandler : public tolvi::core::Component {
 public:
  static constexpr float kWideFrom = 1.4f;

  tolvi::core::Ref<tolvi::ui::CanvasScaler> canvasScaler;

  static float matchFor(float width, float height) { return height > 0 && width / height < kWideFrom ? 0.0f : 1.0f; }

 protected:
  void onStart() override;
};

}  // namespace Tambola
