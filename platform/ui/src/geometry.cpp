/*
 * Affine matrix helpers for the UI: building a matrix from position, rotation and scale, chaining
 * two of them, mapping a screen point back, and boxing a transformed rect.
 */
#include "tolvi/ui/geometry.h"

#include <cmath>

namespace tolvi::ui {

Affine Affine::trs(Vec3 p, Quat q, Vec3 s) {
  Affine a;
  // Without rotation only the diagonal and the translation need setting, which spares the products
  // below.
  if (q.x == 0 && q.y == 0 && q.z == 0) {
    a.m[0][0] = s.x;
    a.m[1][1] = s.y;
    a.m[2][2] = s.z;
    a.t = p;
    return a;
  }
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                   {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                   {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
  float sc[3] = {s.x, s.y, s.z};
  for (int i = 0; i < 3; ++i) {
    // Scaling the columns means scale acts first, then rotation, then translation.
    for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * sc[j];
  }
  a.t = p;
  return a;
}

// The product applies `o` first and then this matrix, hence parent * local.
Affine Affine::operator*(const Affine& o) const {
  Affine out;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  }
  out.t = apply(o.t);
  return out;
}

bool Affine::invert2(Vec2 screen, Vec2& local) const {
  float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // A matrix flattened in x or y, such as one with zero scale, has no inverse; `local` is then
  // left untouched.
  if (std::fabs(det) < 1e-6f) return false;
  float dx = screen.x - t.x, dy = screen.y - t.y;
  local = {(m[1][1] * dx - m[0][1] * dy) / det, (-m[1][0] * dx + m[0][0] * dy) / det};
  return true;
}

// Gives the axis-aligned box around the four corners, so a rotated rect grows: a 2 by 2 square
// turned by 45 degrees yields a box about 2.83 wide.
Rect transformRect(const Affine& a, const Rect& r) {
  Vec2 c[4] = {a.apply2({r.x, r.y}), a.apply2({r.xMax(), r.y}), a.apply2({r.xMax(), r.yMax()}),
               a.apply2({r.x, r.yMax()})};
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::minMax(lo, hi);
}

}  // namespace tolvi::ui
