/*
 * Sorts piece values into kinds by range and turns a value into a checked picture index.
 */
#include "swapfire_cell_value.h"

namespace Swapfire {

PieceKind pieceKindOf(int value) {
  // Values 30 and 40 lie between the ranges and fall through to plain, as do 0 and negatives.
  if (value >= 7 && value <= 29) return value <= 19 ? PieceKind::RowArrow : PieceKind::ColumnArrow;
  if (value >= 31 && value <= 39) return PieceKind::Bomb;
  if (value >= 41) return PieceKind::Spark;
  return PieceKind::Plain;
}

const char* pieceKindName(PieceKind kind) {
  switch (kind) {
    case PieceKind::Plain: return "plain";
    case PieceKind::RowArrow: return "row arrow";
    case PieceKind::ColumnArrow: return "column arrow";
    case PieceKind::Bomb: return "bomb";
    case PieceKind::Spark: return "spark";
  }
  return "plain";
}

std::optional<std::size_t> pieceSpriteIndex(int value, std::size_t pictures) {
  // Zero has to stop here, as 0 - 1 would be cast to a huge index; with 42 pictures, 42 gives 41
  // and 43 gives none.
  if (value < 1 || static_cast<std::size_t>(value) > pictures) return std::nullopt;
  return static_cast<std::size_t>(value - 1);
}

}  // namespace Swapfire
