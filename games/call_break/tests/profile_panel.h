/*
 * Builds the small object tree a CallBreak_IMGLoader works on and reads back what it shows. The
 * constructor puts an image and the loader on one object, hangs an inactive spinner below it and
 * hands that spinner to the loader; shown() and spinning() then report the outcome. Sprites from
 * namedSprite() share the same plain white look, so tests tell them apart by name.
 */
#pragma once
// A player panel's picture for the loader tests: the profile image with its spinner child, the
// default avatar as the placeholder, and an opaque test picture.

#include <cstdint>
#include <memory>
#include <string>

#include "callbreak_img_loader.h"
#include "tolvi/core/object.h"
#include "tolvi/image/image.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/texture.h"

namespace MarloGamesCallBreak::testing {

// Opaque pixels whose colour tells the position.
inline tolvi::image::Image opaquePicture(int width, int height) {
  tolvi::image::Image picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      auto* p = picture.pixel(x, y);
      // Column 3 gives 21. The byte wraps from 37 on (259 becomes 3), so positions are unique only
      // in pictures up to 37 pixels a side.
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 7);
      p[2] = 200;
      p[3] = 255;
    }
  }
  return picture;
}

inline std::shared_ptr<tolvi::ui::Sprite> namedSprite(const std::string& name) {
  return tolvi::ui::Sprite::create(tolvi::ui::Texture::solid(tolvi::ui::Color::white()), name);
}

struct ProfilePanel {
  explicit ProfilePanel(const std::string& name) {
    object = tolvi::core::Object::create(name);
    object->addComponent<tolvi::ui::RectTransform>();
    image = object->addComponent<tolvi::ui::Image>();
    image->setSprite(namedSprite("DefaultAvatar"));
    tolvi::core::Object* spin = tolvi::core::Object::create("ImagePreloader", object, false);
    spin->addComponent<tolvi::ui::RectTransform>();
    spinner = spin->addComponent<tolvi::ui::Image>();
    loader = object->addComponent<CallBreak_IMGLoader>();
    loader->preloader = spinner;
    // Named differently from the sprite set above, so shown() tells the untouched panel from the
    // loader's own placeholder.
    loader->emptyProfileImage = namedSprite("emptyProfileImage");
  }
  std::string shown() const { return image->sprite() ? image->sprite()->name() : ""; }
  bool spinning() const { return spinner->object().activeSelf(); }

  tolvi::core::Object* object = nullptr;
  tolvi::ui::Image* image = nullptr;
  tolvi::ui::Image* spinner = nullptr;
  CallBreak_IMGLoader* loader = nullptr;
};

}  // namespace MarloGamesCallBreak::testing
