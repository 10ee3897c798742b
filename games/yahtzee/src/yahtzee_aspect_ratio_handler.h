#pragma once
// Stretches the board on tall screens: aspect 0.5 or less gives (1, 1.08, 1), 0.43 or less
// (1, 1.2, 1).

#include "tolvi/core/component.h"

namespace Yahtzee {

class Yahtzee_AspectRatio_Handler : public tolvi::core::Component {
 public:
  tolvi::core::Object* GameBoard = nullptr;
  // The board's vertical scale for a width / height ratio.
  static float verticalScale(float aspect);

 protected:
  void onStart() override;
};

}  // namespace Yahtzee
