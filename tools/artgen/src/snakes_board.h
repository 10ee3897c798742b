#pragma once
// The pictures of the Snakes and Ladders table that are its own: the checkered boards with their
// numbers, pawns, hearts, the pieces the scene builds ladders and snakes from, and the banners of
// the result.

#include "art_set.h"
#include "text.h"

namespace tolvi::artgen {

struct BoardLook {
  Color light;
  Color dark;
  Color number;
};

// A 1000x1000 board of 100 cells numbered in serpentine order, cell 1 at the lower left.
Canvas snakesBoard(Fonts& fonts, const BoardLook& look);
// A pawn: a rounded piece with a highlight, in `colour`.
Canvas pawn(int size, Color colour);
Canvas heart(int size, Color colour);
// A white disc soft at its edge, tinted by the scene (snake body segments, flashes).
Canvas softDisc(int size, float hardness);
// A snake's head looking up, white and grey for the scene to tint.
Canvas snakeHead(int size);
// A ribbon banner of the result.
Canvas banner(int width, int height, Color fill, Color edge);
// A clock face (the extra-time badge).
Canvas clockBadge(int size, Color colour);

}  // namespace tolvi::artgen
