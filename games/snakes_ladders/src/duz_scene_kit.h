#pragma once
// What the Snakes and Ladders scene is built from: boxes placed against their parent's anchor,
// pictures of the scene bundle, texts in its fonts, buttons and drawing layers. Positions are
// pixels, y up, on the 1080x1920 portrait canvas.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tolvi/audio/clip.h"
#include "tolvi/bundle/bundle.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace DUZ_MARLO_TOLVI::scene {

using tolvi::core::Color;
using tolvi::core::Object;
using tolvi::ui::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Color kGold = Color::rgb8(242, 193, 78);
inline constexpr Color kInk = Color::rgb8(26, 28, 34);

// The bundle's pictures, fonts and clips. A picture or clip the bundle lacks is logged once; the
// picture is then a plain rectangle of its tint.
class Art {
 public:
  explicit Art(std::shared_ptr<tolvi::bundle::Bundle> bundle);
  std::shared_ptr<tolvi::ui::Sprite> sprite(std::string_view name);
  std::shared_ptr<const tolvi::audio::AudioClip> clip(std::string_view name);
  const std::shared_ptr<tolvi::ui::Font>& font(bool bold) const { return bold ? bold_ : regular_; }

 private:
  std::shared_ptr<tolvi::bundle::Bundle> bundle_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>, std::less<>> sprites_;
  std::shared_ptr<tolvi::ui::Font> regular_, bold_;
};

struct Box {
  Vec2 position{};
  Vec2 size{100, 100};
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
};

Object* node(const std::string& name, Object* parent, const Box& box, bool active = true);
// Stretched over the parent.
Object* filler(const std::string& name, Object* parent, bool active = true);

tolvi::ui::Image* picture(Art& art, Object* object, std::string_view sprite, Color tint = Color::white(),
                          bool touchable = false);
tolvi::ui::Image* picture(Art& art, const std::string& name, Object* parent, std::string_view sprite, const Box& box,
                          Color tint = Color::white(), bool touchable = false);

struct Look {
  int size = 34;
  Color colour = Color::white();
  tolvi::ui::Alignment alignment = tolvi::ui::Alignment::MiddleCenter;
  bool bold = true;
};
tolvi::ui::Text* label(Art& art, const std::string& name, Object* parent, const std::string& text, const Box& box,
                       const Look& look = {});

// A button on a picture with an optional caption child "Label"; `onClick` is its scene handler.
tolvi::ui::Button* button(Art& art, const std::string& name, Object* parent, std::string_view sprite, const Box& box,
                          const std::string& caption, std::function<void()> onClick, const Look& look = {});

// A layer of its own drawing order stretched over the parent; a touchable one takes touches.
tolvi::ui::Canvas* layer(const std::string& name, Object* parent, int order, bool touchable = true, bool active = true);

// A half-transparent black ground over the parent that stops touches reaching what is below.
tolvi::ui::Image* backdrop(Art& art, Object* parent, float alpha = 0.6f);

}  // namespace DUZ_MARLO_TOLVI::scene
