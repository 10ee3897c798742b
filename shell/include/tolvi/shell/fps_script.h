#pragma once
// A frame-time display: each frame the smoothed frame time in milliseconds and the frames a
// second, "{0:0.0} ms ({1:0.} fps)", written into its text element. The frame time is real
// time, smoothed by a tenth of each new frame's difference.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace TolviSDK {

class FPSScript : public tolvi::core::Component {
 public:

  float deltaTime = 0;
  tolvi::core::Ref<tolvi::ui::Text> text;

  // The text for a smoothed frame time.
  static std::string Format(float deltaTime);

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

}  // namespace TolviSDK
