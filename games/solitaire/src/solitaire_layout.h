#pragma once
// Where the board puts its cards, in anchored canvas units relative to their pile (x to the
// right, y upwards), and the card size from the column area's width.
//
// Rules:
// - A column: face-down cards 30 apart from the top of the pile, face-up cards after the first
//   face-up one 60 apart: card i (0 at the bottom) of a column with a face-down cards sits at
//   y = -30·i for i <= a and y = -(30·a + 60·(i - a)) beyond.
// - A dragged run keeps its k-th card above the dragged one 55·k below it.
// - An undone run of k cards onto a pile of r cards slides card k to y = -50·(r + k).
// - The waste shows at most three cards: the top at x 50, the next at 0, every one below at -50.
// - Card width (W - 60) / 7 of the column area's width W, height width × 200 / 140.
// - The score float reads the value with its sign: "+10", "-5" (0 shows nothing).

#include <string>

namespace Solitaire {

float columnCardY(int index, int faceDown);
float runCardY(float draggedY, int above);
float undoRunY(int pileCards, int runIndex);
float wasteCardX(int index, int count);

struct CardSize {
  float width = 0, height = 0;
};
CardSize cardSize(float columnAreaWidth);

std::string scoreFloatText(int value);

}  // namespace Solitaire
