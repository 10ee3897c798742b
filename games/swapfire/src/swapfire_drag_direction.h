#pragma once
// A drag's direction and the neighbour it swaps with.
//
// Rules:
// - d = the pointer's position minus where it was pressed (y up), normalised; a length of
//   0.00001 or less is (0, 0).
// - |d.x| > |d.y|: Right when d.x > 0, else Left; otherwise Up when d.y > 0, else Down. An exact
//   diagonal is vertical and (0, 0) is Down.
// - Rows count from the top, columns from the left: Up is row - 1, Down row + 1, Right column + 1,
//   Left column - 1; a neighbour off the board is none.

#include <optional>

#include "tolvi/core/math.h"

namespace Swapfire {

enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3, none = 4 };

const char* directionName(DraggedDirection direction);

// The direction of a drag from its raw offset (normalised here).
DraggedDirection GetDragDirection(tolvi::core::Vec2 drag);

struct BoardCell {
  int row = 0;
  int column = 0;
  bool operator==(const BoardCell&) const = default;
};

std::optional<BoardCell> neighbourOf(DraggedDirection direction, BoardCell cell, int rows, int columns);

}  // namespace Swapfire
