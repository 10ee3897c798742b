#pragma once
// Which of the six piece colours an effect takes, by the index the effect is coloured with (the
// piece value - 1). None leaves the effect's own colours.
//
// Rules:
// - Bursts (`SetTexture`): 0 to 5, or 30 to 35 (bombs), as the colour 0 to 5.
// - Score sparks (`SetRocketColor`): the units digit of 0 to 5, 10 to 15, 20 to 25.
// - Arrow rockets (`SetArrowRocketColor`): the units digit of 10 to 15 and 20 to 25, in the
//   arrows' brighter set.
// Colours: 0 pink (own), 1 blue (opponent), 2 green, 3 orange, 4 yellow, 5 purple.

#include <optional>

#include "tolvi/core/math.h"

namespace Swapfire {

std::optional<int> burstColourIndex(int index);
std::optional<int> rocketColourIndex(int index);
std::optional<int> arrowRocketColourIndex(int index);

// The colour of colour index 0 to 5; `arrow` the arrows' brighter set.
tolvi::core::Color pieceColour(int colour, bool arrow = false);

}  // namespace Swapfire
