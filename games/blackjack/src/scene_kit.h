#pragma once
// What the Blackjack scene is built from: rectangles placed from their parent's centre (pixels,
// y up), pictures of the scene bundle, texts in the bundle's fonts, buttons and drawing layers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tolvi/bundle/bundle.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Blackjack::scene {

using tolvi::ui::Vec2;

// The shell's scene art (pictures and fonts of the bundle, each missing picture logged once) with
// the table's log tag.
class SceneArt : public TolviSDK::SceneArt {
 public:
  explicit SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle)
      : TolviSDK::SceneArt(std::move(bundle), "Blackjack", 30, "table") {}
};

tolvi::core::Object* node(const std::string& name, tolvi::core::Object* parent, Vec2 at, Vec2 size, bool active = true);
// Fills the parent.
tolvi::core::Object* filler(const std::string& name, tolvi::core::Object* parent, bool active = true);

tolvi::ui::Image* picture(SceneArt& art, tolvi::core::Object* object, std::string_view sprite,
                          tolvi::core::Color tint = tolvi::core::Color::white(), bool touchable = false);
tolvi::ui::Image* picture(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          Vec2 at, Vec2 size, tolvi::core::Color tint = tolvi::core::Color::white());

struct TextLook {
  int size = 30;
  tolvi::core::Color colour = tolvi::core::Color::white();
  bool bold = false;
  tolvi::ui::Alignment alignment = tolvi::ui::Alignment::MiddleCenter;
};
tolvi::ui::Text* label(SceneArt& art, const std::string& name, tolvi::core::Object* parent, const std::string& text,
                       Vec2 at, Vec2 size, const TextLook& look = {});

// A button on a picture with an optional caption child "Label"; `onClick` is its scene handler.
tolvi::ui::Button* button(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          Vec2 at, Vec2 size, const std::string& caption, std::string handlerName,
                          std::function<void()> onClick);

// A drawing layer of its own order filling the parent; it takes touches.
tolvi::core::Object* layer(const std::string& name, tolvi::core::Object* parent, int order);

}  // namespace Blackjack::scene
