#pragma once
// Plain geometry of the UI: axis-aligned rectangles and the placement matrix that maps an
// object's local space to the screen.
//
// Screen coordinates are logical pixels of the canvas (1920x1080 landscape, 1080x1920 portrait)
// with the origin at the lower-left corner and y pointing up, as pointer positions are given to
// games. Pictures (captures, textures) keep their rows from the top.

#include <algorithm>

#include "tolvi/core/math.h"

namespace tolvi::ui {

using core::Color;
using core::Quat;
using core::Vec2;
using core::Vec3;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static Rect minMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool empty() const { return !(width > 0 && height > 0); }
  Rect intersect(const Rect& o) const {
    float lx = std::max(x, o.x), ly = std::max(y, o.y);
    float hx = std::min(xMax(), o.xMax()), hy = std::min(yMax(), o.yMax());
    return {lx, ly, std::max(0.0f, hx - lx), std::max(0.0f, hy - ly)};
  }
  Rect unite(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return minMax({std::min(x, o.x), std::min(y, o.y)}, {std::max(xMax(), o.xMax()), std::max(yMax(), o.yMax())});
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Rotation-scale 3x3 plus translation; maps local points to world (or screen) points.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t{};

  static Affine trs(Vec3 position, Quat rotation, Vec3 scale);
  Affine operator*(const Affine& o) const;
  Vec3 apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
  }
  Vec2 apply2(Vec2 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + t.x, m[1][0] * p.x + m[1][1] * p.y + t.y};
  }
  // Inverse of the projection of the local z = 0 plane onto the screen; false when it is
  // degenerate (zero scale, edge-on).
  bool invert2(Vec2 screen, Vec2& local) const;
  // True when the local x/y axes stay screen aligned without flips (fast paths in renderers).
  bool axisAligned() const { return m[0][1] == 0 && m[1][0] == 0 && m[0][0] > 0 && m[1][1] > 0; }
};

enum class Alignment {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
  LowerCenter, LowerRight
};
// Fraction along x (0 left .. 1 right) and y (0 top .. 1 bottom).
inline Vec2 alignmentFraction(Alignment a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Bounding box of the local rect `r` mapped through `a`.
Rect transformRect(const Affine& a, const Rect& r);

}  // namespace tolvi::ui
