#pragma once
// Sprites: a rectangle of a texture with a pivot, a pixels-per-unit scale (world renderers),
// a nine-slice border (left, bottom, right, top in pixels) and a name. Sprites made from a whole
// texture default to the centre pivot and 100 pixels per unit; pictures from the network are
// named by their URL.

#include <memory>
#include <string>

#include "tolvi/ui/geometry.h"
#include "tolvi/ui/texture.h"

namespace tolvi::ui {

struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
 public:
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name);
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, std::string name = {},
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                        float pixelsPerUnit, std::string name);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Pixel rect in the texture with y from the bottom of the texture.
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return ppu_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Border border() const { return border_; }
  void setBorder(Border b) { border_ = b; }
  // Size in pixels and in world units.
  Vec2 size() const { return rect_.size(); }
  Vec2 worldSize() const { return rect_.size() / ppu_; }
  // Texture coordinates (0..1, v from the top row) of the rect.
  Rect uv() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_;
  float ppu_;
  std::string name_;
  Border border_;
};

}  // namespace tolvi::ui
