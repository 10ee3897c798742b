#pragma once
// What the Chowka Bara scene is built from: rectangles, the pictures, fonts and sounds of the
// scene bundle, texts and buttons. Positions are pixels from the parent's anchor point, y up.
// A picture or sound the bundle lacks is logged once; a missing picture draws as a plain
// rectangle.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tolvi/audio/clip.h"
#include "tolvi/bundle/bundle.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quelvar::Chowka_Bara::scene {

using tolvi::ui::Vec2;

class SceneArt {
 public:
  explicit SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle);
  std::shared_ptr<tolvi::ui::Sprite> sprite(std::string_view name);
  std::shared_ptr<const tolvi::audio::AudioClip> clip(std::string_view name);
  const std::shared_ptr<tolvi::ui::Font>& font(bool bold) const { return bold ? bold_ : regular_; }

 private:
  std::shared_ptr<tolvi::bundle::Bundle> bundle_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<const tolvi::audio::AudioClip>, std::less<>> clips_;
  std::shared_ptr<tolvi::ui::Font> regular_, bold_;
};

struct Place {
  Vec2 position{};
  Vec2 size{100, 100};
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};

tolvi::core::Object* node(const std::string& name, tolvi::core::Object* parent, const Place& place, bool active = true);
// Fills the parent.
tolvi::core::Object* filler(const std::string& name, tolvi::core::Object* parent, bool active = true);
void fill(tolvi::core::Object* object);

tolvi::ui::Image* picture(SceneArt& art, tolvi::core::Object* object, std::string_view sprite,
                          tolvi::core::Color tint = tolvi::core::Color::white(), bool touchable = false);
tolvi::ui::Image* picture(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          const Place& place, tolvi::core::Color tint = tolvi::core::Color::white(), bool touchable = false);

struct TextLook {
  int size = 36;
  tolvi::core::Color colour = tolvi::core::Color::white();
  tolvi::ui::Alignment alignment = tolvi::ui::Alignment::MiddleCenter;
  bool bold = false;
};
tolvi::ui::Text* label(SceneArt& art, const std::string& name, tolvi::core::Object* parent, const std::string& text,
                       const Place& place, const TextLook& look = {});

// A button on a picture with an optional caption child "Label".
tolvi::ui::Button* button(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          const Place& place, const std::string& caption = {}, const TextLook& look = {});

// A text whose "<sprite=0>" shows the coin.
void withCoin(SceneArt& art, tolvi::ui::Text* text);

// A half-transparent ground filling the parent that stops touches reaching what is below.
tolvi::ui::Image* backdrop(SceneArt& art, tolvi::core::Object* parent, float alpha = 0.6f);

// A spinner that turns while its animator runs.
tolvi::ui::Animator* spinner(SceneArt& art, const std::string& name, tolvi::core::Object* parent, const Place& place,
                             tolvi::ui::Image** image);

// "#RRGGBB" or "#RRGGBBAA"; `fallback` for anything else.
tolvi::core::Color colourOf(std::string_view text, tolvi::core::Color fallback);

}  // namespace Quelvar::Chowka_Bara::scene
