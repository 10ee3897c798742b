/*
 * Implements gradients and a software compositor over an SDL surface that each canvas owns alone.
 * Shapes supply signed distances, negative inside, which fill turns into coverage; paints supply
 * the colour at a pixel centre. fill, fillAll, draw and drawRotated all end in blend, which does
 * the clipping and the alpha arithmetic, so a change there affects every picture.
 */
#include "canvas.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tolvi::artgen {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Rows are stepped by pitch, which may exceed four bytes times the width. There is no range check,
// so callers must pass coordinates inside the surface.
std::uint8_t* pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
}

}  // namespace

Paint solid(Color c) {
  return {[c](float, float) { return c; }};
}

Paint linear(Point from, Color a, Point to, Color b) {
  // Projects the point onto the line between the ends. From y 0 to 100, y = 25 gives 25 * 100 /
  // 10000 = 0.25. The floor on the squared length avoids dividing by zero when both ends coincide.
  float dx = to.x - from.x, dy = to.y - from.y, len2 = std::max(dx * dx + dy * dy, 1e-6f);
  return {[=](float x, float y) { return a.mix(b, clamp01(((x - from.x) * dx + (y - from.y) * dy) / len2)); }};
}

Paint vertical(float y0, Color top, float y1, Color bottom) { return linear({0, y0}, top, {0, y1}, bottom); }

// The mix is distance over radius, so the radius must not be zero; beyond it the outer colour
// continues.
Paint radial(Point centre, float radius, Color inner, Color outer) {
  return {[=](float x, float y) {
    return inner.mix(outer, clamp01(std::sqrt((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y)) / radius));
  }};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr) throw std::runtime_error(std::string("cannot create a picture: ") + SDL_GetError());
  std::memset(surface_->pixels, 0, static_cast<std::size_t>(surface_->pitch) * height);
}

Canvas::~Canvas() {
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

// The source keeps its width and height but loses its surface, so afterwards it may only be
// destroyed or assigned to.
Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(std::exchange(other.surface_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this != &other) {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    width_ = other.width_;
    height_ = other.height_;
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

// Ownership passes on entry: the given surface is freed even if the conversion fails, and the
// caller must not use it again.
Canvas Canvas::adopt(SDL_Surface* surface) {
  if (surface == nullptr) throw std::runtime_error("no picture to take over");
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (rgba == nullptr) throw std::runtime_error(std::string("cannot convert a picture: ") + SDL_GetError());
  Canvas c(rgba->w, rgba->h);
  // The constructor has already allocated a blank surface, which is released before the converted
  // one takes its place.
  SDL_FreeSurface(c.surface_);
  c.surface_ = rgba;
  return c;
}

Color Canvas::get(int x, int y) const {
  const std::uint8_t* p = pixelAt(surface_, x, y);
  return {p[0], p[1], p[2], p[3]};
}

// Points outside the canvas are ignored, which lets draw place a source partly or wholly off the
// edge.
void Canvas::blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float sa = c.a / 255.0f * clamp01(coverage);
  if (sa <= 0) return;
  std::uint8_t* p = pixelAt(surface_, x, y);
  // An opaque source or an empty target needs no mixing. Copying the colour directly also keeps
  // the meaningless colour of a transparent pixel out of the result.
  if (sa >= 1 || p[3] == 0) {
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = static_cast<std::uint8_t>(sa * 255 + 0.5f);
    return;
  }
  float da = p[3] / 255.0f;
  // Straight alpha needs both colour weights divided by the resulting alpha. Half over half gives
  // 0.5 + 0.5 * 0.5 = 0.75, so the new colour weighs 2/3 and the old one 1/3.
  float oa = sa + da * (1 - sa);
  float keep = da * (1 - sa) / oa, take = sa / oa;
  p[0] = static_cast<std::uint8_t>(c.r * take + p[0] * keep + 0.5f);
  p[1] = static_cast<std::uint8_t>(c.g * take + p[1] * keep + 0.5f);
  p[2] = static_cast<std::uint8_t>(c.b * take + p[2] * keep + 0.5f);
  p[3] = static_cast<std::uint8_t>(oa * 255 + 0.5f);
}

// The feather is the full width of the edge band, centred on the outline, and must be above zero
// because coverage divides by it.
void Canvas::fill(const Shape& shape, const Paint& paint, float feather) {
  Box box = shape.bounds.grown(feather + 1);
  int x0 = std::max(0, static_cast<int>(std::floor(box.x0))), y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(box.x1))), y1 = std::min(height_, static_cast<int>(std::ceil(box.y1)));
  auto coverageAt = [&](float d) {
    // With a feather of 1, distances of -0.5, 0 and 0.5 give coverage 1, 0.5 and 0. Wider feathers
    // are smoothed so that the fade has no visible start or end: 0.25 becomes about 0.16.
    float coverage = clamp01(0.5f - d / feather);
    return feather > 1 ? coverage * coverage * (3 - 2 * coverage) : coverage;
  };
  // Tiles whose centre lies farther from the edge than the tile's half diagonal (plus the soft
  // edge) are wholly inside or outside: the distance of a shape changes by at most one per pixel.
  constexpr int kTile = 16;
  // 0.7072 is just over half the square root of two, so this is half a tile's diagonal plus slack;
  // for a feather of 1 it is about 12.8. A shape whose distance grows faster than one per pixel
  // would lose parts of tiles here.
  const float reach = kTile * 0.7072f + feather + 0.5f;
  for (int ty = y0; ty < y1; ty += kTile) {
    for (int tx = x0; tx < x1; tx += kTile) {
      int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
      float centre = shape.distance((tx + ex) / 2.0f, (ty + ey) / 2.0f);
      if (centre > reach) continue;
      bool inside = centre < -reach;
      for (int y = ty; y < ey; ++y) {
        for (int x = tx; x < ex; ++x) {
          float px = x + 0.5f, py = y + 0.5f;
          float coverage = inside ? 1.0f : coverageAt(shape.distance(px, py));
          if (coverage > 0) blend(x, y, paint.at(px, py), coverage);
        }
      }
    }
  }
}

void Canvas::fillAll(const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) blend(x, y, paint.at(x + 0.5f, y + 0.5f), 1);
  }
}

void Canvas::draw(const Canvas& source, int x, int y, float opacity) {
  for (int sy = 0; sy < source.height_; ++sy) {
    for (int sx = 0; sx < source.width_; ++sx) {
      Color c = source.get(sx, sy);
      if (c.a != 0) blend(x + sx, y + sy, c, opacity);
    }
  }
}

void Canvas::drawCentred(const Canvas& source, float cx, float cy, float opacity) {
  // Rounds to whole pixels so the source is copied without resampling: a source 5 wide centred on
  // 10 starts at 7.5, rounded to 8.
  draw(source, static_cast<int>(std::lround(cx - source.width_ / 2.0f)),
       static_cast<int>(std::lround(cy - source.height_ / 2.0f)), opacity);
}

// Walks the target pixels and turns each one back into the source, so that no holes appear. As y
// points down, a positive angle turns the picture clockwise.
void Canvas::drawRotated(const Canvas& source, float cx, float cy, float degrees, float opacity) {
  const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  const float hw = source.width_ / 2.0f, hh = source.height_ / 2.0f;
  const float reach = std::sqrt(hw * hw + hh * hh) + 1;
  const int x0 = std::max(0, static_cast<int>(cx - reach)), x1 = std::min(width_, static_cast<int>(cx + reach) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - reach)), y1 = std::min(height_, static_cast<int>(cy + reach) + 1);
  // Bilinear sampling on premultiplied colour, so transparent neighbours do not darken edges.
  auto sample = [&](float sx, float sy) {
    // Pixel centres lie at halves, hence the shift: sx = 10.25 takes a quarter of pixel 9 and
    // three quarters of pixel 10.
    float fx = std::floor(sx - 0.5f), fy = std::floor(sy - 0.5f), tx = sx - 0.5f - fx, ty = sy - 0.5f - fy;
    float acc[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      int px = static_cast<int>(fx) + (k & 1), py = static_cast<int>(fy) + (k >> 1);
      // Neighbours outside the source add neither colour nor alpha, which makes the turned edges
      // fade smoothly.
      if (px < 0 || py < 0 || px >= source.width_ || py >= source.height_) continue;
      float w = ((k & 1) ? tx : 1 - tx) * ((k >> 1) ? ty : 1 - ty);
      Color c = source.get(px, py);
      float al = c.a / 255.0f * w;
      acc[0] += c.r * al;
      acc[1] += c.g * al;
      acc[2] += c.b * al;
      acc[3] += al;
    }
    return std::array<float, 4>{acc[0], acc[1], acc[2], acc[3]};
  };
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float sx = cs * dx + sn * dy + hw, sy = -sn * dx + cs * dy + hh;
      if (sx < -1 || sy < -1 || sx > source.width_ + 1 || sy > source.height_ + 1) continue;
      auto v = sample(sx, sy);
      if (v[3] <= 0.002f) continue;
      // Dividing by the alpha returns to straight colour. The alpha here is 255 because the
      // sampled alpha is passed to blend as coverage; using it in both places would apply it
      // twice.
      Color c{static_cast<std::uint8_t>(std::lround(std::min(255.0f, v[0] / v[3]))),
              static_cast<std::uint8_t>(std::lround(std::min(255.0f, v[1] / v[3]))),
              static_cast<std::uint8_t>(std::lround(std::min(255.0f, v[2] / v[3]))), 255};
      blend(x, y, c, v[3] * opacity);
    }
  }
}

Canvas Canvas::turnedHalf() const {
  Canvas out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    // Half a turn mirrors both axes, so pixels move whole and nothing is resampled.
    for (int x = 0; x < width_; ++x) std::memcpy(pixelAt(out.surface_, width_ - 1 - x, height_ - 1 - y), pixelAt(surface_, x, y), 4);
  }
  return out;
}

Canvas Canvas::tinted(Color c) const {
  Canvas out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      std::uint8_t* p = pixelAt(out.surface_, x, y);
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      // The tint's own alpha scales the result: 255 leaves the alpha unchanged, while 128 turns
      // 200 into 100.
      p[3] = static_cast<std::uint8_t>((get(x, y).a * c.a + 127) / 255);
    }
  }
  return out;
}

image::Image Canvas::toImage() const {
  image::Image out(width_, height_);
  // Copies row by row because the surface may pad its rows.
  for (int y = 0; y < height_; ++y) std::memcpy(out.pixel(0, y), pixelAt(surface_, 0, y), static_cast<std::size_t>(width_) * 4);
  return out;
}

}  // namespace tolvi::artgen
