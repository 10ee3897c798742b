/*
 * Turns names and positions into scene objects for the builders of the Bingo scene. The larger
 * helpers are stacked on the smaller ones: a button or popup is made from placed or stretched
 * nodes, which are then painted with pictures from a name cache. Without a bundle the same objects
 * are still created, so callers need no separate path for missing pictures.
 */
#include "bingo_scene_kit.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// A null bundle is accepted. Both fonts then stay null, and text() leaves the label's own font
// alone.
SceneKit::SceneKit(std::shared_ptr<tolvi::bundle::Bundle> bundle) : bundle_(std::move(bundle)) {
  if (!bundle_) {
    core::logWarning("Bingo || the scene bundle is not loaded: the scene is drawn without its pictures");
    return;
  }
  regular_ = TolviSDK::loadFont(*bundle_, "Main");
  bold_ = TolviSDK::loadFont(*bundle_, "MainBold");
  // A bundle without the bold font shows bold texts in the regular one.
  if (!bold_) bold_ = regular_;
}

// An empty name means no picture and is not logged. Otherwise the result is cached under its name,
// null included, which is why a missing picture is looked up and reported just once.
std::shared_ptr<ui::Sprite> SceneKit::sprite(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  std::shared_ptr<ui::Sprite> made;
  if (bundle_) {
    made = TolviSDK::loadSprite(*bundle_, name);
    if (!made) core::logWarning("Bingo || the scene bundle has no picture " + std::string(name));
  }
  sprites_.emplace(std::string(name), made);
  return made;
}

// Both anchor corners are the same point, so the rect keeps spot.size whatever the parent's size
// is.
core::Object* SceneKit::node(const std::string& name, core::Object* parent, const Spot& spot, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  rect->setGeometry(spot.anchor, spot.anchor, spot.pivot, spot.size);
  rect->setAnchoredPosition(spot.at);
  return object;
}

// The anchors span the parent from corner to corner with no extra size, so the object follows the
// parent's rect: under a 1080x1920 parent it is 1080x1920.
core::Object* SceneKit::cover(const std::string& name, core::Object* parent, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  ui::rectOf(object)->setGeometry({0, 0}, {1, 1}, kCentre, {0, 0});
  return object;
}

ui::Image* SceneKit::paint(core::Object* object, std::string_view name, Color tint, bool touchable) {
  auto* picture = object->addComponent<ui::Image>();
  if (auto shown = sprite(name)) {
    picture->setSprite(shown);
    // A picture with a border is drawn in slices, so its corners keep their shape when the rect is
    // larger than the picture.
    if (shown->border().any()) picture->setType(ui::Image::Type::Sliced);
  }
  picture->setColor(tint);
  picture->setTouchTarget(touchable);
  return picture;
}

ui::Image* SceneKit::image(const std::string& name, core::Object* parent, std::string_view sprite, const Spot& spot,
                           Color tint) {
  return paint(node(name, parent, spot), sprite, tint);
}

ui::Text* SceneKit::text(const std::string& name, core::Object* parent, const std::string& content, const Spot& spot,
                         const Words& words) {
  auto* label = node(name, parent, spot)->addComponent<ui::Text>();
  if (const auto& face = words.bold ? bold_ : regular_) label->setFont(face);
  label->setFontSize(words.size);
  label->setColor(words.colour);
  label->setAlignment(ui::Alignment::MiddleCenter);
  label->setWrap(true);
  label->setRichText(false);
  // Keeps a caption from taking the touches meant for the button beneath it.
  label->setTouchTarget(false);
  label->setText(content, true);
  return label;
}

ui::Button* SceneKit::button(const std::string& name, core::Object* parent, std::string_view sprite, const Spot& spot,
                             const std::string& caption, std::function<void()> onClick) {
  core::Object* object = node(name, parent, spot);
  paint(object, sprite, Color::white(), true);
  auto* press = object->addComponent<ui::Button>();
  // An empty function adds no handler, so the button can be pressed without effect until something
  // else is wired.
  if (onClick) press->onClick().addSceneHandler(name, std::move(onClick));
  text("Label", object, caption, {{0, 0}, spot.size}, {40, Color::white(), true});
  return press;
}

// The active flag goes to the root alone. Shade and box are active in themselves, so switching the
// root shows or hides the whole popup; the caller gets the box and has to reach the root through
// its parent.
core::Object* SceneKit::popup(const std::string& name, core::Object* parent, Vec2 size, bool active) {
  core::Object* root = cover(name, parent, active);
  paint(cover("Shade", root), "Backdrop", Color::black().withAlpha(0.6f), true);
  core::Object* box = node("Content", root, {{0, 0}, size});
  paint(box, "PopupBG", Color::white(), true);
  return box;
}

}  // namespace Bingo::scene
