#pragma once
// The software rasteriser of captures: draws a draw list into an RGBA picture. Pixels are
// sampled at their centres, textures nearest-texel, blending is source-over on straight alpha.

#include "tolvi/image/image.h"
#include "tolvi/ui/draw_list.h"

namespace tolvi::ui {

// `origin` is the screen point at the picture's lower-left corner.
void rasterize(const DrawList& list, image::Image& target, Vec2 origin = {});
void fill(image::Image& target, Color c);

}  // namespace tolvi::ui
