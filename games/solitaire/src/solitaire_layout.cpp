/*
 * Stateless arithmetic that turns a card's index and its pile's counts into offsets, with sizes
 * and score text alongside.
 */
#include "solitaire_layout.h"

namespace Solitaire {

// With 3 face-down cards, index 3 gives -90 and index 5 gives -(90 + 120) = -210; both formulas
// agree at index 3.
float columnCardY(int index, int faceDown) {
  if (index <= faceDown) return -30.0f * static_cast<float>(index);
  return -(30.0f * static_cast<float>(faceDown) + 60.0f * static_cast<float>(index - faceDown));
}

float runCardY(float draggedY, int above) { return draggedY - 55.0f * static_cast<float>(above); }

float undoRunY(int pileCards, int runIndex) { return -50.0f * static_cast<float>(pileCards + runIndex); }

float wasteCardX(int index, int count) {
  if (index == count - 1) return 50;
  if (index == count - 2) return 0;
  return -50;
}

CardSize cardSize(float columnAreaWidth) {
  const float width = (columnAreaWidth - 60.0f) / 7.0f;
  return {width, width * 200.0f / 140.0f};
}

std::string scoreFloatText(int value) {
  if (value == 0) return "";
  return (value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace Solitaire
