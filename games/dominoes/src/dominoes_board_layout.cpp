/*
 * Maps tile counts and screen proportions to sizes through fixed thresholds, without keeping
 * state. The row rule looks the band up itself, so the D passed in matters only outside 1 to 28
 * tiles.
 */
#include "dominoes_board_layout.h"

namespace Dominoes {

std::optional<SizeBand> sizeBand(int n) {
  if (n >= 1 && n <= 2) return SizeBand{1.2f, 0.72f};
  if (n == 3) return SizeBand{1.1f, 0.66f};
  if (n >= 4 && n <= 5) return SizeBand{1.0f, 0.6f};
  if (n >= 6 && n <= 10) return SizeBand{0.9f, 0.54f};
  if (n >= 11 && n <= 14) return SizeBand{0.7f, 0.42f};
  if (n >= 15 && n <= 18) return SizeBand{0.6f, 0.36f};
  if (n >= 19 && n <= 28) return SizeBand{0.5f, 0.33f};
  return std::nullopt;
}

RowCount firstRowCount(int n, int s, int k, bool inColumn, bool tall, float dist) {
  if (auto band = sizeBand(n)) dist = band->dist;
  if (tall && sizeBand(n)) dist -= dist / 10;
  RowCount out{0, 0, dist};
  if (n <= 5) {
    out.rowLength = s + 5;
    out.armCapacity = 8;
  } else if (n <= 10) {
    out.rowLength = s + 5;
    out.armCapacity = 8;
    if (s != 0) out.dist = 0.7f;
    // Assigned last, so it wins over the extension's 0.7. With seven or more arm tiles D is 0.8 in
    // either mode; with fewer, only column mode sets 0.7.
    if (inColumn || k > 6) out.dist = k < 7 ? 0.7f : 0.8f;
  } else if (n <= 14) {
    out.rowLength = s + 6;
    out.armCapacity = k < 9 ? 10 : 12;
    if (inColumn || k > 8) out.dist = k < 9 ? 0.6f : 0.55f;
  } else if (n <= 18) {
    out.rowLength = s + 7;
    out.armCapacity = k < 11 ? 12 : 14;
    if (k >= 11) out.dist = 0.5f;
  } else if (n <= 28) {
    out.rowLength = s + 8;
    out.armCapacity = 15;
  } else {
    out.rowLength = 5;
    out.armCapacity = 0;
  }
  return out;
}

TallScreen tallScreenRule(float height, float width) {
  if (width <= 0) return {};
  // A 1920 by 1080 screen gives 1.78 and scale 0.8, 2400 by 1080 gives 2.22 and 0.9; a ratio of
  // exactly 2 matches neither.
  const float r = height / width;
  if (r > 2.0f && r < 2.3f) return {true, 0.9f};
  if (r > 1.75f && r < 1.8f) return {true, 0.8f};
  return {};
}

std::optional<float> tileScale(int tiles, float dist, bool tall) {
  if (tiles > 28) return std::nullopt;
  return tall ? dist + dist / 10 : dist;
}

}  // namespace Dominoes
