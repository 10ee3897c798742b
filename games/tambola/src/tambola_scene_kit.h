#pragma once
// What the Tambola scene is drawn with: one builder over the scene bundle's pictures and fonts
// that makes rect nodes, pictures, texts and buttons. Positions are pixels from the anchor point
// in the parent's rect, y up. A picture the bundle lacks is logged once and drawn as a plain
// rectangle of the given colour.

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

namespace Tambola::scene {

using tolvi::core::Color;
using tolvi::ui::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1};

inline constexpr Color kInk = Color::rgb8(24, 28, 48);
inline constexpr Color kCream = Color::rgb8(255, 246, 224);
inline constexpr Color kGold = Color::rgb8(255, 204, 64);
inline constexpr Color kNight = Color::rgb8(18, 22, 52);
inline constexpr Color kWhite = Color::white();

// Where a node sits: its anchor point in the parent, its pivot, its position from the anchor and
// its size.
struct Spot {
  Vec2 at{};
  Vec2 size{100, 100};
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
};

struct Words {
  int size = 32;
  Color colour = kWhite;
  tolvi::ui::Alignment align = tolvi::ui::Alignment::MiddleCenter;
  bool bold = false;
};

class SceneBuilder {
 public:
  explicit SceneBuilder(std::shared_ptr<tolvi::bundle::Bundle> bundle);

  std::shared_ptr<tolvi::ui::Sprite> sprite(std::string_view name);
  // A sound of the bundle; none (logged) when it has no sound of that name.
  std::shared_ptr<const tolvi::audio::AudioClip> clip(std::string_view name);
  const std::shared_ptr<tolvi::ui::Font>& font(bool bold) const { return bold ? bold_ : regular_; }

  tolvi::core::Object* node(const std::string& name, tolvi::core::Object* parent, const Spot& spot, bool active = true);
  // A node covering its parent.
  tolvi::core::Object* cover(const std::string& name, tolvi::core::Object* parent, bool active = true);
  // A picture on `object`; without the sprite, a rectangle of `tint`.
  tolvi::ui::Image* paint(tolvi::core::Object* object, std::string_view sprite, Color tint = kWhite, bool touchable = false);
  tolvi::ui::Image* paint(tolvi::core::Object* object, const std::shared_ptr<tolvi::ui::Sprite>& sprite, Color tint = kWhite,
                          bool touchable = false);
  tolvi::ui::Image* image(const std::string& name, tolvi::core::Object* parent, std::string_view sprite, const Spot& spot,
                          Color tint = kWhite, bool touchable = false);
  tolvi::ui::Text* text(const std::string& name, tolvi::core::Object* parent, const std::string& content, const Spot& spot,
                        const Words& words = {});
  // A prize label: its sprite sheet's picture 0 is the coin.
  tolvi::ui::Text* prize(const std::string& name, tolvi::core::Object* parent, const Spot& spot, const Words& words = {});
  // A button on a picture with an optional caption child "Label"; `onClick` is wired as a scene
  // handler.
  tolvi::ui::Button* button(const std::string& name, tolvi::core::Object* parent, std::string_view sprite, const Spot& spot,
                            const std::string& caption, std::function<void()> onClick, const Words& words = {});
  // A drawing layer of its own sort order covering the parent; touchable layers take touches.
  tolvi::ui::Canvas* layer(const std::string& name, tolvi::core::Object* parent, int order, bool touchable);
  // A dim ground covering the parent that stops touches reaching what is below.
  tolvi::ui::Image* shade(tolvi::core::Object* parent, float alpha = 0.6f);
  // A popup: a shade, a framed box and a header text "Header"; returns the box.
  tolvi::core::Object* popup(const std::string& name, tolvi::core::Object* parent, Vec2 size, const std::string& header,
                             bool active = false);

 private:
  std::shared_ptr<tolvi::bundle::Bundle> bundle_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>, std::less<>> sprites_;
  std::shared_ptr<tolvi::ui::Font> regular_, bold_;
};

}  // namespace Tambola::scene
