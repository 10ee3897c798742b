#include "tolvi/shell/croptexture_from_centre.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TolviSDK {

tolvi::image::Image CroptextureFromCentre::RoundCrop(const tolvi::image::Image& sourceTexture) {
  const int w = sourceTexture.width;
  const int h = sourceTexture.height;
  tolvi::image::Image out(std::max(w, 0), std::max(h, 0));
  if (sourceTexture.empty() || sourceTexture.rgba.size() < out.rgba.size()) return out;
  const double radius = std::min(w, h) / 2;
  for (int row = 0; row < h; ++row) {
    const int y = h - 1 - row;
    for (int x = 0; x < w; ++x) {
      const double dx = x - w / 2;
      const double dy = y - h / 2;
      if (std::sqrt(dx * dx + dy * dy) < radius) std::memcpy(out.pixel(x, row), sourceTexture.pixel(x, row), 4);
    }
  }
  return out;
}

}  // namespace TolviSDK
