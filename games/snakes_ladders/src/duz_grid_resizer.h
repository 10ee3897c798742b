#pragma once
// Sizes the board's cells when it starts: the grid's rectangle (W x H) less its left and top
// padding, split in ten, less the spacing: ((W - left) / 10 - spacing x, (H - top) / 10 - spacing y).

#include "tolvi/core/component.h"
#include "tolvi/ui/layout.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_GridResizer : public tolvi::core::Component {
 public:
  tolvi::ui::GridLayoutGroup* grid = nullptr;

  static tolvi::ui::Vec2 CellSize(tolvi::ui::Vec2 gridSize, const tolvi::ui::Padding& padding, tolvi::ui::Vec2 spacing);

 protected:
  void onStart() override;
};

}  // namespace DUZ_MARLO_TOLVI
