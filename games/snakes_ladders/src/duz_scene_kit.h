#pragma once
// What the Snakes and Ladders scene is built from: boxes placed against their parent's anchor,
// pictures of the scene bundle, texts in its fonts, buttons and drawing layers. Positions are
// pixels, y up, on the 1080x1920 portrait canvas.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tolvi/shell/scene_parts.h"

namespace DUZ_MARLO_TOLVI::scene {

using tolvi::core::Color;
using tolvi::core::Object;
using tolvi::ui::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Color kGold = Color::rgb8(242, 193, 78);
inline constexpr Color kInk = Color::rgb8(26, 28, 34);

// The shell's scene parts, with the table's own log tag; texts here are escaped and bold unless
// asked otherwise.
class Art : public TolviSDK::SceneArt {
 public:
  explicit Art(std::shared_ptr<tolvi::bundle::Bundle> bundle)
      : TolviSDK::SceneArt(std::move(bundle), "DUZ", 34, "table") {}
};
using Box = TolviSDK::Place;
using TolviSDK::filler;
using TolviSDK::node;
using TolviSDK::picture;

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
