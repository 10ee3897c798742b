#pragma once
// The software rasteriser of captures: draws a draw list into an RGBA picture. Pixels are
// sampled at their centres, textures nearest-texel, blending is source-over on straight alpha.

#include "tolvi/image/image.h"
#include "tolvi/ui/draw_list.h"

namespace tolvi::ui {

// Rows of RGBA pixels from the top (a picture, or a locked texture with its own row pitch).
struct PixelView {
  std::uint8_t* data = nullptr;
  int width = 0, height = 0, pitch = 0;
  std::uint8_t* pixel(int x, int y) const { return data + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * 4; }
  static PixelView of(image::Image& img) { return {img.rgba.data(), img.width, img.height, img.width * 4}; }
};

// `origin` is the screen point at the picture's lower-left corner.
void rasterize(const DrawList& list, const PixelView& target, Vec2 origin = {});
void fill(const PixelView& target, Color c);
inline void rasterize(const DrawList& list, image::Image& target, Vec2 origin = {}) {
  rasterize(list, PixelView::of(target), origin);
}
inline void fill(image::Image& target, Color c) { fill(PixelView::of(target), c); }

}  // namespace tolvi::ui
