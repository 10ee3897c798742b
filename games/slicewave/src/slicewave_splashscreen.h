#pragma once
// The loading splash: the bar fills over 5 s (in-out circular), the text shows the elapsed share
// as "{0:F0}%", then only the match-making panel shows.

#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Slicewave {

class Splashscreen : public tolvi::core::Component {
 public:
  tolvi::ui::Slider* slider = nullptr;
  tolvi::ui::Text* percentageText = nullptr;
  double duration = 5;

 protected:
  void onStart() override;
};

}  // namespace Slicewave
