#pragma once
// Materials: the few looks the games switch between. A grey material draws its graphic in
// luminance only; the texture offset shifts where the texture is sampled (wrapping), which games
// animate for a moving glow.

#include <memory>
#include <string>

#include "tolvi/ui/geometry.h"

namespace tolvi::ui {

class Texture;

struct Material {
  std::string name;
  bool grey = false;
  Vec2 textureOffset{};
  // Replaces the graphic's own texture when set ("main texture" swaps).
  std::shared_ptr<Texture> mainTexture;
  Color color = Color::white();

  static std::shared_ptr<Material> make(std::string name, bool grey = false) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->grey = grey;
    return m;
  }
};

}  // namespace tolvi::ui
