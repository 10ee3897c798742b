#pragma once
// What a game builds its scene from in code: the pictures and fonts of its scene bundle, and
// rectangles, pictures, texts, buttons and drawing layers placed in pixels from the parent's
// anchor point (y up).
//
//   TolviSDK::SceneArt art(bundle, "Chess");
//   auto* board = TolviSDK::node("Board", root, {{0, 0}, {960, 960}});
//   TolviSDK::picture(art, "Square", board, "LightSquare", {{-420, 420}, {120, 120}}, white, true);
//   TolviSDK::label(art, "Name", board, "Asha", {{0, -520}, {400, 60}}, {.size = 36});
//
// Rules:
// - A picture the bundle lacks is logged once (with the art's tag) and drawn as a plain rectangle
//   of the tint; without a bundle every picture is a rectangle and texts use the default font.
// - A picture with a nine-slice border is drawn sliced.
// - Pictures and texts take no touches unless asked; a button's picture does.
// - A text look without a size takes the art's default size (30 unless the game says otherwise).
// - `label` sets its text without escaping (scene texts); texts from outside are the game's to
//   escape.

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
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TolviSDK {

class SceneArt {
 public:
  // `logTag` starts the art's log lines; `what` names what is drawn without pictures ("table").
  SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle, std::string logTag, int textSize = 30,
           std::string_view what = "scene");
  // Null (logged once) when the bundle has no picture of that name.
  std::shared_ptr<tolvi::ui::Sprite> sprite(std::string_view name);
  // Null (logged once) when the bundle has no sound of that name.
  std::shared_ptr<const tolvi::audio::AudioClip> clip(std::string_view name);
  const std::shared_ptr<tolvi::ui::Font>& font(bool bold) const { return bold ? bold_ : regular_; }
  const std::shared_ptr<tolvi::bundle::Bundle>& bundle() const { return bundle_; }
  int textSize() const { return textSize_; }

 private:
  std::shared_ptr<tolvi::bundle::Bundle> bundle_;
  std::string tag_;
  int textSize_;
  std::map<std::string, std::shared_ptr<tolvi::ui::Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<const tolvi::audio::AudioClip>, std::less<>> clips_;
  std::shared_ptr<tolvi::ui::Font> regular_, bold_;
};

struct Place {
  tolvi::ui::Vec2 position{};
  tolvi::ui::Vec2 size{100, 100};
  tolvi::ui::Vec2 anchor{0.5f, 0.5f};
  tolvi::ui::Vec2 pivot{0.5f, 0.5f};
};

tolvi::core::Object* node(const std::string& name, tolvi::core::Object* parent, const Place& place, bool active = true);
// An object that fills its parent, centred on it.
tolvi::core::Object* filler(const std::string& name, tolvi::core::Object* parent, bool active = true);
// Makes an object fill its parent.
void fill(tolvi::core::Object* object);

tolvi::ui::Image* picture(SceneArt& art, tolvi::core::Object* object, std::string_view sprite,
                          tolvi::core::Color tint = tolvi::core::Color::white(), bool touchable = false);
tolvi::ui::Image* picture(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          const Place& place, tolvi::core::Color tint = tolvi::core::Color::white(), bool touchable = false);

struct TextLook {
  int size = 0;  // the art's text size
  tolvi::core::Color colour = tolvi::core::Color::white();
  tolvi::ui::Alignment alignment = tolvi::ui::Alignment::MiddleCenter;
  bool bold = false;
};
tolvi::ui::Text* label(SceneArt& art, const std::string& name, tolvi::core::Object* parent, const std::string& text,
                       const Place& place, const TextLook& look = {});

// A button on a picture, with an optional caption child "Label".
tolvi::ui::Button* button(SceneArt& art, const std::string& name, tolvi::core::Object* parent, std::string_view sprite,
                          const Place& place, const std::string& caption = {}, const TextLook& look = {});

// A drawing layer of its own order filling the parent; a touchable layer takes touches.
tolvi::ui::Canvas* layer(const std::string& name, tolvi::core::Object* parent, int order, bool touchable,
                         bool enabled = true);

// A half-transparent black ground filling the parent, on `sprite` (a plain rectangle when empty);
// a touchable ground stops touches reaching what is below.
tolvi::ui::Image* backdrop(SceneArt& art, tolvi::core::Object* parent, std::string_view sprite, float alpha,
                           bool touchable = true);

}  // namespace TolviSDK
