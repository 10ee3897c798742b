#pragma once
// What the Chowka Bara scene is built from: rectangles, the pictures, fonts and sounds of the
// scene bundle, texts and buttons. Positions are pixels from the parent's anchor point, y up.
// A picture or sound the bundle lacks is logged once; a missing picture draws as a plain
// rectangle.

#include <memory>
#include <string>
#include <string_view>

#include "tolvi/shell/scene_parts.h"
#include "tolvi/ui/animator.h"

namespace Quelvar::Chowka_Bara::scene {

using tolvi::ui::Vec2;

// The shell's scene parts, with the board's own log tag and text size.
class SceneArt : public TolviSDK::SceneArt {
 public:
  explicit SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle)
      : TolviSDK::SceneArt(std::move(bundle), "ChowkaBara", 36, "board") {}
};
using TolviSDK::button;
using TolviSDK::fill;
using TolviSDK::filler;
using TolviSDK::label;
using TolviSDK::node;
using TolviSDK::picture;
using TolviSDK::Place;
using TolviSDK::TextLook;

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
