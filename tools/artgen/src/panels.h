#pragma once
// Panels drawn to be stretched as nine-slice sprites: every panel returns its picture with the
// border that keeps its corners and edges unscaled.

#include "art_set.h"
#include "canvas.h"

namespace tolvi::artgen {

struct PanelStyle {
  Color top = palette::navyLight;
  Color bottom = palette::navy;
  Color edge = palette::gold;
  float radius = 24;
  float edgeWidth = 3;
  bool shadow = true;
};

Picture panel(int width, int height, const PanelStyle& style);
// A fully rounded bar (toasts, badges, name plates).
Picture pill(int width, int height, Color fill, Color edge, float edgeWidth = 2);
// A speech bubble with a tail at the bottom centre (bid badge, tutorial hints).
Canvas bubble(int width, int height, Color fill, Color edge);
// A small square of translucent black stretched over the screen behind popups.
Picture backdrop(std::uint8_t alpha);
// Inner lines of a table: a flat row with rounded ends.
Picture row(int width, int height, Color fill);

}  // namespace tolvi::artgen
