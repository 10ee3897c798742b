#pragma once
// A picture being drawn: an SDL software surface in RGBA byte order with straight alpha.
// Everything is composited with the "over" rule on straight alpha (SDL's own blending darkens
// edges drawn onto transparent pixels), and nothing depends on the clock or on randomness, so the
// same drawing gives the same bytes.

#include "palette.h"
#include "shape.h"

#include "tolvi/image/image.h"

#include <functional>

struct SDL_Surface;

namespace tolvi::artgen {

// A colour at each point: a solid colour or a gradient.
struct Paint {
  std::function<Color(float, float)> at;
};

Paint solid(Color c);
Paint linear(Point from, Color a, Point to, Color b);  // a at `from`, b at `to`, clamped beyond
Paint vertical(float y0, Color top, float y1, Color bottom);
Paint radial(Point centre, float radius, Color inner, Color outer);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Takes over a surface of any format (converted to RGBA).
  static Canvas adopt(SDL_Surface* surface);

  int width() const { return width_; }
  int height() const { return height_; }

  Color get(int x, int y) const;
  void blend(int x, int y, Color c, float coverage);

  // Paints the shape with anti-aliased edges; `feather` > 1 gives a soft edge (shadows, glows).
  void fill(const Shape& shape, const Paint& paint, float feather = 1.0f);
  void fill(const Shape& shape, Color c, float feather = 1.0f) { fill(shape, solid(c), feather); }
  // Paints the whole picture.
  void fillAll(const Paint& paint);

  // Composites another picture with its top-left corner at (x, y).
  void draw(const Canvas& source, int x, int y, float opacity = 1.0f);
  // The same, centred on (cx, cy).
  void drawCentred(const Canvas& source, float cx, float cy, float opacity = 1.0f);
  // The same, turned clockwise by `degrees` about its centre, which lands on (cx, cy).
  void drawRotated(const Canvas& source, float cx, float cy, float degrees, float opacity = 1.0f);
  Canvas turnedHalf() const;  // rotated by 180 degrees
  // Replaces every pixel's colour by `c`, keeping its alpha (a silhouette).
  Canvas tinted(Color c) const;

  image::Image toImage() const;

 private:
  int width_ = 0;
  int height_ = 0;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace tolvi::artgen
