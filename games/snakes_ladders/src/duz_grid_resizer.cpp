/*
 * Fits a ten-by-ten board to its grid by writing one computed cell size when the component starts.
 */
#include "duz_grid_resizer.h"

#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI {

namespace ui = tolvi::ui;

// A width of 1020 with left padding 20 and spacing 5 gives 1000 / 10 - 5 = 95.
ui::Vec2 DUZ_MARLO_TOLVI_GridResizer::CellSize(ui::Vec2 gridSize, const ui::Padding& padding, ui::Vec2 spacing) {
  return {(gridSize.x - padding.left) / 10 - spacing.x, (gridSize.y - padding.top) / 10 - spacing.y};
}

void DUZ_MARLO_TOLVI_GridResizer::onStart() {
  if (grid == nullptr) grid = getComponent<ui::GridLayoutGroup>();
  if (grid == nullptr) return;
  grid->cellSize = CellSize(ui::rectOf(&grid->object())->size(), grid->padding, grid->spacing);
}

}  // namespace DUZ_MARLO_TOLVI
