/*
 * Turns a pointer offset into one of four directions, and a direction into the adjacent cell on a
 * board of the given size. GetDragDirection does not return none, even for no movement, so a
 * caller that wants a minimum drag length must test it beforehand.
 */
#include "swapfire_drag_direction.h"

#include <cmath>

namespace Swapfire {

const char* directionName(DraggedDirection direction) {
  switch (direction) {
    case DraggedDirection::Up: return "Up";
    case DraggedDirection::Down: return "Down";
    case DraggedDirection::Right: return "Right";
    case DraggedDirection::Left: return "Left";
    case DraggedDirection::none: return "none";
  }
  return "none";
}

DraggedDirection GetDragDirection(tolvi::core::Vec2 drag) {
  const float length = std::sqrt(drag.x * drag.x + drag.y * drag.y);
  tolvi::core::Vec2 d{0, 0};
  // The bound keeps a zero length out of the division. An offset of (3, -4) has length 5 and
  // becomes (0.6, -0.8), which is Down.
  if (length > 0.00001f) d = {drag.x / length, drag.y / length};
  if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
  return d.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

std::optional<BoardCell> neighbourOf(DraggedDirection direction, BoardCell cell, int rows, int columns) {
  // The starting cell is checked in full because each case below tests only the edge it moves
  // towards: row 9 of 7 going Up would otherwise give row 8.
  if (cell.row < 0 || cell.row >= rows || cell.column < 0 || cell.column >= columns) return std::nullopt;
  switch (direction) {
    case DraggedDirection::Up:
      if (cell.row > 0) return BoardCell{cell.row - 1, cell.column};
      break;
    case DraggedDirection::Down:
      if (cell.row < rows - 1) return BoardCell{cell.row + 1, cell.column};
      break;
    case DraggedDirection::Right:
      if (cell.column < columns - 1) return BoardCell{cell.row, cell.column + 1};
      break;
    case DraggedDirection::Left:
      if (cell.column > 0) return BoardCell{cell.row, cell.column - 1};
      break;
    case DraggedDirection::none: break;
  }
  return std::nullopt;
}

}  // namespace Swapfire
