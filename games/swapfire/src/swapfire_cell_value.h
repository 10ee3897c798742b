#pragma once
// What a piece value means to the client. The tens digit is the kind, the units digit the colour;
// after the seat-1 swap 1 is always the local player's colour and 2 the opponent's.
//
// Rules:
// - A cleared piece is classified by ranges: 7 to 29 an arrow (19 or less along its row, 20 or
//   more along its column), 31 to 39 a bomb, 41 and more a spark, anything else plain.
// - The picture of value v is entry v - 1 of the piece pictures; a value outside the list has
//   none (a server value is never used as an index unchecked).

#include <cstddef>
#include <optional>

namespace Swapfire {

enum class PieceKind { Plain, RowArrow, ColumnArrow, Bomb, Spark };

PieceKind pieceKindOf(int value);
const char* pieceKindName(PieceKind kind);

// The index of the value's picture in a list of `pictures` entries, or none.
std::optional<std::size_t> pieceSpriteIndex(int value, std::size_t pictures);

// The pictures a board can show: values 1 to 42.
inline constexpr std::size_t kPiecePictures = 42;

}  // namespace Swapfire
