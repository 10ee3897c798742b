#pragma once
// What the Call Break scene is built from: rectangles, pictures of the scene bundle, texts
// in the bundle's fonts, buttons that press down when tapped, and drawing layers. Positions are
// pixels from the parent's anchor point, y up.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tolvi/bundle/bundle.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace MarloGamesCallBreak::scene {

using tolvi::ui::Vec2;

// The table's text colours and the anchors its parts are placed from.
inline constexpr tolvi::core::Color kGold = tolvi::core::Color::rgb8(255, 216, 74);
inline constexpr tolvi::core::Color kPaleText = tolvi::core::Color::rgb8(226, 232, 240);
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kTop{0.5f, 1};

// The pictures and fonts of the scene bundle. A picture the bundle lacks is logged once and drawn
// as a plain rectangle; without a bundle every picture is a rectangle and texts use the default
// font.
class SceneArt {
 public:
  explicit SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle);
  std::shared_ptr<tolvi::ui::Sprite> sprite(std::string_view name);
  const std::shared_ptr<tolvi::ui::Font>& font(bool bold) const { return bold ? bold_ : regular_; }

 private:
  std::shared_ptr<tolvi::bundle::Bundle> bundle_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>, std::less<>> sprites_;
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

// A picture (nine-sliced when it has a border); `tint` multiplies it (a plain rectangle of that
// colour without a picture). Pictures take no touches unless asked.
tolvi::ui::Image* picture(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          const Place& place, tolvi::core::Color tint = tolvi::core::Color::white(), bool touchable = false);
tolvi::ui::Image* picture(SceneArt& art, tolvi::core::Object* object, std::string_view sprite,
                          tolvi::core::Color tint = tolvi::core::Color::white(), bool touchable = false);

struct TextLook {
  int size = 30;
  tolvi::core::Color colour = tolvi::core::Color::white();
  tolvi::ui::Alignment alignment = tolvi::ui::Alignment::MiddleCenter;
  bool bold = false;
};
tolvi::ui::Text* label(SceneArt& art, const std::string& name, tolvi::core::Object* parent, const std::string& text,
                       const Place& place, const TextLook& look = {});

// A button on a picture, with an optional caption child "Label", pressing down when tapped.
tolvi::ui::Button* button(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          const Place& place, const std::string& caption = {}, const TextLook& look = {});

// A drawing layer of its own order filling the parent; touchable layers take touches.
tolvi::ui::Canvas* layer(const std::string& name, tolvi::core::Object* parent, int order, bool touchable, bool enabled = true);

// A half-transparent ground filling the parent; `touchable` stops touches reaching what is below.
tolvi::ui::Image* backdrop(SceneArt& art, tolvi::core::Object* parent, float alpha = 0.55f, bool touchable = true);

// The "Bids" grid of the bid popups: buttons of 110 in rows of seven, centred under `y`.
tolvi::core::Object* bidGrid(tolvi::core::Object* parent, float y);

}  // namespace MarloGamesCallBreak::scene
