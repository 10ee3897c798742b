#pragma once
// What the Bingo scene is drawn with: one builder over the scene bundle's pictures and fonts that
// makes rect nodes, pictures, texts and buttons. Positions are pixels from the anchor point in
// the parent's rect, y up. A picture the bundle lacks is logged once and drawn as a plain
// rectangle of the given colour.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tolvi/bundle/bundle.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Bingo::scene {

using tolvi::core::Color;
using tolvi::ui::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopRight{1, 1};

struct Spot {
  Vec2 at{};
  Vec2 size{100, 100};
  Vec2 anchor = kCentre;
  Vec2 pivot = kCentre;
};

struct Words {
  int size = 40;
  Color colour = Color::white();
  bool bold = false;
};

class SceneKit {
 public:
  explicit SceneKit(std::shared_ptr<tolvi::bundle::Bundle> bundle);

  std::shared_ptr<tolvi::ui::Sprite> sprite(std::string_view name);

  tolvi::core::Object* node(const std::string& name, tolvi::core::Object* parent, const Spot& spot, bool active = true);
  tolvi::core::Object* cover(const std::string& name, tolvi::core::Object* parent, bool active = true);
  tolvi::ui::Image* paint(tolvi::core::Object* object, std::string_view sprite, Color tint = Color::white(),
                          bool touchable = false);
  tolvi::ui::Image* image(const std::string& name, tolvi::core::Object* parent, std::string_view sprite, const Spot& spot,
                          Color tint = Color::white());
  // A text shown as it is given (no markup).
  tolvi::ui::Text* text(const std::string& name, tolvi::core::Object* parent, const std::string& content, const Spot& spot,
                        const Words& words = {});
  // A button on a picture with a caption child "Label"; `onClick` is wired as a scene handler.
  tolvi::ui::Button* button(const std::string& name, tolvi::core::Object* parent, std::string_view sprite, const Spot& spot,
                            const std::string& caption, std::function<void()> onClick);
  // A popup: a dim ground that stops touches and a framed box "Content"; returns the box.
  tolvi::core::Object* popup(const std::string& name, tolvi::core::Object* parent, Vec2 size, bool active = false);

 private:
  std::shared_ptr<tolvi::bundle::Bundle> bundle_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>, std::less<>> sprites_;
  std::shared_ptr<tolvi::ui::Font> regular_, bold_;
};

}  // namespace Bingo::scene
