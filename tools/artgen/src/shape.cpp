/*
 * Builds each shape as a function from a point to a signed distance, plus a box around it, with y
 * growing downwards. The primitives capture their numbers by value. The combinators take shapes by
 * value and move the distance functions into a new one, so a composite owns its parts and one
 * sample runs through the whole nest. Anything that changes the distance has to adjust the box
 * with it, so that the box still holds the shape.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvi::artgen {
namespace {

float length(float x, float y) { return std::sqrt(x * x + y * y); }

Box unionBox(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

Shape rect(float x, float y, float w, float h) { return roundedRect(x, y, w, h, 0); }

Shape roundedRect(float x, float y, float w, float h, float radius) {
  // Caps the radius at half the shorter side, so bx and by do not go negative.
  float r = std::min({radius, w / 2, h / 2});
  float cx = x + w / 2, cy = y + h / 2, bx = w / 2 - r, by = h / 2 - r;
  return {[=](float px, float py) {
            // qx and qy tell how far the point lies beyond the core box left after taking off the
            // radius. Past a corner, length gives the diagonal distance; inside, the larger
            // negative one counts. At the centre of a 100 by 40 box with radius 10 they are -40
            // and -10, giving -10 - 10 = -20, the distance to the nearest side.
            float qx = std::abs(px - cx) - bx, qy = std::abs(py - cy) - by;
            return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
          },
          {x, y, x + w, y + h}};
}

Shape circle(float cx, float cy, float radius) {
  return {[=](float px, float py) { return length(px - cx, py - cy) - radius; },
          {cx - radius, cy - radius, cx + radius, cy + radius}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
  // An approximation, exact on the edge: radii 20 and 10 give 5 for a point 10 pixels beyond the
  // long end, so grow and outline come out thicker there. Both radii must be above zero.
  float scale = std::min(rx, ry);
  return {[=](float px, float py) { return (length((px - cx) / rx, (py - cy) / ry) - 1) * scale; },
          {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape ring(float cx, float cy, float radius, float thickness) {
  float half = thickness / 2;
  return {[=](float px, float py) { return std::abs(length(px - cx, py - cy) - radius) - half; },
          Box{cx - radius, cy - radius, cx + radius, cy + radius}.grown(half)};
}

Shape capsule(Point a, Point b, float radius) {
  // The floor on len2 avoids dividing by zero when both ends coincide; t is then 0 and the capsule
  // becomes a circle.
  float dx = b.x - a.x, dy = b.y - a.y, len2 = std::max(dx * dx + dy * dy, 1e-6f);
  return {[=](float px, float py) {
            float t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f);
            return length(px - a.x - t * dx, py - a.y - t * dy) - radius;
          },
          Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(radius)};
}

// Needs at least one point, since front and v[0] are read unchecked.
Shape polygon(std::vector<Point> v) {
  Box box{v.front().x, v.front().y, v.front().x, v.front().y};
  for (const auto& p : v) box = unionBox(box, {p.x, p.y, p.x, p.y});
  return {[v = std::move(v)](float px, float py) {
            float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is tested too.
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
              float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
              float wx = px - v[i].x, wy = py - v[i].y;
              float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
              float bx = wx - ex * t, by = wy - ey * t;
              d = std::min(d, bx * bx + by * by);
              // Flips inside for edges crossed on one side of the point, in either direction.
              // Pairing >= with < counts a vertex shared by two edges once.
              bool c1 = py >= v[i].y, c2 = py < v[j].y, c3 = ex * wy > ey * wx;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
            }
            return inside ? -std::sqrt(d) : std::sqrt(d);
          },
          box};
}

Shape arc(float cx, float cy, float radius, float thickness, float fromDegrees, float toDegrees) {
  float half = thickness / 2;
  auto endpoint = [=](float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180;
    return Point{cx + radius * std::sin(a), cy - radius * std::cos(a)};
  };
  Point a = endpoint(fromDegrees), b = endpoint(toDegrees);
  float span = toDegrees - fromDegrees;
  return {[=](float px, float py) {
            float angle = std::atan2(px - cx, cy - py) * 180 / std::numbers::pi_v<float>;
            // Adding 720 keeps the operand of fmod from going negative for start angles up to 540.
            // With an arc from 300 to 420, a point at 30 gives 450, then 90, which is within the
            // span of 120.
            float rel = std::fmod(angle - fromDegrees + 720.0f, 360.0f);
            if (rel <= span) return std::abs(length(px - cx, py - cy) - radius) - half;
            return std::min(length(px - a.x, py - a.y), length(px - b.x, py - b.y)) - half;
          },
          Box{cx - radius, cy - radius, cx + radius, cy + radius}.grown(half)};
}

Shape unite(Shape a, Shape b) {
  Box box = unionBox(a.bounds, b.bounds);
  return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::min(a(x, y), b(x, y)); },
          box};
}

Shape subtract(Shape a, Shape b) {
  // Cutting b away cannot enlarge a, so a's box still holds the result.
  Box box = a.bounds;
  return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::max(a(x, y), -b(x, y)); },
          box};
}

Shape intersect(Shape a, Shape b) {
  Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0), std::min(a.bounds.x1, b.bounds.x1),
          std::min(a.bounds.y1, b.bounds.y1)};
  return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::max(a(x, y), b(x, y)); },
          box};
}

Shape outline(Shape s, float width) {
  Box box = s.bounds.grown(width / 2);
  return {[d = std::move(s.distance), half = width / 2](float x, float y) { return std::abs(d(x, y)) - half; }, box};
}

Shape grow(Shape s, float by) {
  // Shrinking keeps the old box, which is larger than needed but still holds the shape.
  Box box = s.bounds.grown(std::max(by, 0.0f));
  return {[d = std::move(s.distance), by](float x, float y) { return d(x, y) - by; }, box};
}

Shape moved(Shape s, float dx, float dy) {
  Box box{s.bounds.x0 + dx, s.bounds.y0 + dy, s.bounds.x1 + dx, s.bounds.y1 + dy};
  return {[d = std::move(s.distance), dx, dy](float x, float y) { return d(x - dx, y - dy); }, box};
}

Shape rotated(Shape s, Point c, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180, cs = std::cos(a), sn = std::sin(a);
  const Box& b = s.bounds;
  float reach = 0;
  // A square around the farthest corner's reach holds the box at any angle.
  for (Point p : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x0, b.y1}, Point{b.x1, b.y1}}) {
    reach = std::max(reach, length(p.x - c.x, p.y - c.y));
  }
  return {[d = std::move(s.distance), c, cs, sn](float x, float y) {
            float dx = x - c.x, dy = y - c.y;
            // Turns the sample point back instead of turning the shape. At 90 degrees a point one
            // below c is looked up one to the right of it, which makes the turn clockwise.
            return d(c.x + cs * dx + sn * dy, c.y - sn * dx + cs * dy);
          },
          {c.x - reach, c.y - reach, c.x + reach, c.y + reach}};
}

}  // namespace tolvi::artgen
