#pragma once
// What the Ludo scene is built from: boxes placed against their parent's centre, texts in the
// bundle's fonts, plain panels and buttons. Positions are pixels, y up, on the 1080x1920 canvas.

#include <functional>
#include <memory>
#include <string>

#include "tolvi/bundle/bundle.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace LudoClassic::scene {

using tolvi::core::Color;
using tolvi::core::Object;
using tolvi::ui::Vec2;

struct Fonts {
  explicit Fonts(const std::shared_ptr<tolvi::bundle::Bundle>& bundle);
  std::shared_ptr<tolvi::ui::Font> regular, bold;
};

// A box of `size` at `position` from the parent's centre.
Object* box(const std::string& name, Object* parent, Vec2 position, Vec2 size, bool active = true);
// Stretched over the parent.
Object* filler(const std::string& name, Object* parent, bool active = true);
tolvi::ui::Image* plate(Object* object, Color colour, bool touchable = false);
tolvi::ui::Text* label(const Fonts& fonts, const std::string& name, Object* parent, const std::string& text, Vec2 position,
                       Vec2 size, int fontSize = 40);
tolvi::ui::Button* button(const Fonts& fonts, const std::string& name, Object* parent, const std::string& caption,
                          Vec2 position, std::function<void()> onClick);
// A panel over the whole canvas that stops touches, with a centred card.
Object* popup(const std::string& name, Object* parent, bool active = false);

}  // namespace LudoClassic::scene
