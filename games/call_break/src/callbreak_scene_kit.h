#pragma once
// What the Call Break scene is built from: rectangles, pictures of the scene bundle, texts
// in the bundle's fonts, buttons that press down when tapped, and drawing layers. Positions are
// pixels from the parent's anchor point, y up.

#include <memory>
#include <string>
#include <string_view>

#include "tolvi/shell/scene_parts.h"

namespace MarloGamesCallBreak::scene {

using tolvi::ui::Vec2;

// The table's text colours and the anchors its parts are placed from.
inline constexpr tolvi::core::Color kGold = tolvi::core::Color::rgb8(255, 216, 74);
inline constexpr tolvi::core::Color kPaleText = tolvi::core::Color::rgb8(226, 232, 240);
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kTop{0.5f, 1};

// The shell's scene parts, with the table's own log tag and the button that presses down.
class SceneArt : public TolviSDK::SceneArt {
 public:
  explicit SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle)
      : TolviSDK::SceneArt(std::move(bundle), "CallBreak", 30, "table") {}
};
using TolviSDK::fill;
using TolviSDK::filler;
using TolviSDK::label;
using TolviSDK::layer;
using TolviSDK::node;
using TolviSDK::picture;
using TolviSDK::Place;
using TolviSDK::TextLook;

// A button on a picture, with an optional caption child "Label", pressing down when tapped.
tolvi::ui::Button* button(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          const Place& place, const std::string& caption = {}, const TextLook& look = {});

// A half-transparent ground filling the parent; `touchable` stops touches reaching what is below.
tolvi::ui::Image* backdrop(SceneArt& art, tolvi::core::Object* parent, float alpha = 0.55f, bool touchable = true);

// The "Bids" grid of the bid popups: buttons of 110 in rows of seven, centred under `y`.
tolvi::core::Object* bidGrid(tolvi::core::Object* parent, float y);

}  // namespace MarloGamesCallBreak::scene
