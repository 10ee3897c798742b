/*
 * Reduces an effect's index to a colour from 0 to 5 and looks that colour up in one of two sets.
 * The three index functions differ only in the ranges they accept, and an index outside them gives
 * none.
 */
#include "swapfire_effect_colours.h"

#include <array>

namespace Swapfire {

namespace {

// A range is six wide with both ends included, one place for each colour: from 10 it takes 10 to
// 15, and 16 is out.
bool within(int i, int from) { return i >= from && i <= from + 5; }

constexpr std::array<tolvi::core::Color, 6> kColours{
    tolvi::core::Color::rgb8(236, 72, 153), tolvi::core::Color::rgb8(59, 130, 246), tolvi::core::Color::rgb8(34, 197, 94),
    tolvi::core::Color::rgb8(249, 115, 22), tolvi::core::Color::rgb8(234, 179, 8),  tolvi::core::Color::rgb8(168, 85, 247)};
constexpr std::array<tolvi::core::Color, 6> kArrowColours{
    tolvi::core::Color::rgb8(255, 128, 196), tolvi::core::Color::rgb8(120, 180, 255), tolvi::core::Color::rgb8(110, 240, 150),
    tolvi::core::Color::rgb8(255, 170, 90),  tolvi::core::Color::rgb8(255, 225, 90), tolvi::core::Color::rgb8(205, 150, 255)};

}  // namespace

std::optional<int> burstColourIndex(int i) {
  if (within(i, 0)) return i;
  if (within(i, 30)) return i - 30;
  return std::nullopt;
}

std::optional<int> rocketColourIndex(int i) {
  // The ranges do not overlap, so at most one matches: 23 misses those from 0 and 10 and gives 3.
  for (int from : {0, 10, 20}) {
    if (within(i, from)) return i - from;
  }
  return std::nullopt;
}

std::optional<int> arrowRocketColourIndex(int i) {
  // Zero is left out of the starts, so indices 0 to 5 give none here although rocketColourIndex
  // accepts them.
  for (int from : {10, 20}) {
    if (within(i, from)) return i - from;
  }
  return std::nullopt;
}

tolvi::core::Color pieceColour(int colour, bool arrow) {
  const auto& set = arrow ? kArrowColours : kColours;
  // The bounds are tested before the cast, so -1 gives white instead of a huge index.
  return colour >= 0 && colour < 6 ? set[static_cast<std::size_t>(colour)] : tolvi::core::Color::white();
}

}  // namespace Swapfire
