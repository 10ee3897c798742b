#pragma once
// Shapes as signed distance fields: a distance in pixels that is negative inside, with the box
// that holds the shape. Edges are anti-aliased from the distance, so every shape is sharp at any
// size and the pictures need no supersampling.

#include <functional>
#include <vector>

namespace tolvi::artgen {

struct Point {
  float x = 0, y = 0;
};

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

struct Shape {
  std::function<float(float, float)> distance;
  Box bounds;
};

Shape rect(float x, float y, float w, float h);
Shape roundedRect(float x, float y, float w, float h, float radius);
Shape circle(float cx, float cy, float radius);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape ring(float cx, float cy, float radius, float thickness);  // thickness centred on the radius
Shape capsule(Point a, Point b, float radius);                   // a thick line with round ends
Shape polygon(std::vector<Point> points);                        // any simple polygon, either winding
// An arc band of the ring between two angles in degrees, clockwise from 12 o'clock.
Shape arc(float cx, float cy, float radius, float thickness, float fromDegrees, float toDegrees);

Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape outline(Shape s, float width);  // a band of `width` centred on the edge
Shape grow(Shape s, float by);        // negative shrinks
Shape moved(Shape s, float dx, float dy);
Shape rotated(Shape s, Point centre, float degrees);  // clockwise

}  // namespace tolvi::artgen
