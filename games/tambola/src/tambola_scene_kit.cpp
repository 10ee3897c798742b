/*
 * Makes the nodes, pictures, texts, buttons and popups the scene is put together from. The larger
 * helpers rest on the smaller ones: a popup is a cover, a shade, a node with a picture and a text,
 * and positions go through node or cover. Pictures come from the bundle through a cache, and fonts
 * are loaded once on construction. Without a bundle the same nodes are still made, only without
 * pictures and without fonts from it.
 */
#include "tambola_scene_kit.h"

#include "tambola_text_mesh_shader_loader.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/rect_transform.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// A null bundle is accepted: both fonts stay null, and sprite and clip then return null for any
// name. Without a bold font, bold text uses the regular one.
SceneBuilder::SceneBuilder(std::shared_ptr<tolvi::bundle::Bundle> bundle) : bundle_(std::move(bundle)) {
  if (!bundle_) {
    core::logWarning("Tambola || the scene bundle is not loaded: the scene is drawn without its pictures");
    return;
  }
  regular_ = TolviSDK::loadFont(*bundle_, "Main");
  bold_ = TolviSDK::loadFont(*bundle_, "MainBold");
  if (!bold_) bold_ = regular_;
}

// A failed lookup is stored as null too, so a missing picture is searched for and logged only
// once. An empty name means no picture is wanted and is not logged.
std::shared_ptr<ui::Sprite> SceneBuilder::sprite(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  std::shared_ptr<ui::Sprite> made;
  if (bundle_) {
    made = TolviSDK::loadSprite(*bundle_, name);
    if (!made) core::logWarning("Tambola || the scene bundle has no picture " + std::string(name));
  }
  sprites_.emplace(std::string(name), made);
  return made;
}

// Nothing is cached here, so each call reads the sound again and logs again if it is missing. Keep
// the returned clip when it is needed more than once.
std::shared_ptr<const tolvi::audio::AudioClip> SceneBuilder::clip(std::string_view name) {
  if (!bundle_) return nullptr;
  auto asset = bundle_->asset(name, tolvi::bundle::AssetType::Audio);
  if (!asset) {
    core::logWarning("Tambola || the scene bundle has no sound " + std::string(name));
    return nullptr;
  }
  return tolvi::audio::AudioClip::fromBytes(std::string(name), std::move(asset->bytes));
}

// Both anchor corners are the same point, so the node keeps its given size when the parent's size
// changes.
core::Object* SceneBuilder::node(const std::string& name, core::Object* parent, const Spot& spot, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  rect->setGeometry(spot.anchor, spot.anchor, spot.pivot, spot.size);
  rect->setAnchoredPosition(spot.at);
  return object;
}

// Anchors at opposite corners with a size of zero make the rect follow its parent exactly,
// whatever size that takes.
core::Object* SceneBuilder::cover(const std::string& name, core::Object* parent, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  ui::rectOf(object)->setGeometry({0, 0}, {1, 1}, kCentre, {0, 0});
  return object;
}

ui::Image* SceneBuilder::paint(core::Object* object, std::string_view name, Color tint, bool touchable) {
  return paint(object, sprite(name), tint, touchable);
}

ui::Image* SceneBuilder::paint(core::Object* object, const std::shared_ptr<ui::Sprite>& shown, Color tint, bool touchable) {
  auto* picture = object->addComponent<ui::Image>();
  if (shown) {
    picture->setSprite(shown);
    // A sprite with a border is drawn sliced, so its edges keep their thickness when a small
    // picture fills a large box.
    if (shown->border().any()) picture->setType(ui::Image::Type::Sliced);
  }
  picture->setColor(tint);
  picture->setTouchTarget(touchable);
  return picture;
}

ui::Image* SceneBuilder::image(const std::string& name, core::Object* parent, std::string_view sprite, const Spot& spot,
                               Color tint, bool touchable) {
  return paint(node(name, parent, spot), sprite, tint, touchable);
}

ui::Text* SceneBuilder::text(const std::string& name, core::Object* parent, const std::string& content, const Spot& spot,
                             const Words& words) {
  auto* label = node(name, parent, spot)->addComponent<ui::Text>();
  if (const auto& face = font(words.bold)) label->setFont(face);
  label->setFontSize(words.size);
  label->setBold(words.bold && !bold_);
  label->setColor(words.colour);
  label->setAlignment(words.align);
  // Labels do not take touches, so a caption does not get in the way of the button it lies on.
  label->setTouchTarget(false);
  label->setText(content);
  label->object().addComponent<TextMeshShaderLoader>();
  return label;
}

// Starts with no text, to be filled later. If the bundle has no coin picture, the label is made
// without a sprite sheet.
ui::Text* SceneBuilder::prize(const std::string& name, core::Object* parent, const Spot& spot, const Words& words) {
  ui::Text* label = text(name, parent, "", spot, words);
  if (auto coin = sprite("Coin")) label->setSpriteSheet({coin});
  return label;
}

// The picture is made touchable because it is what the finger meets. An empty handler leaves the
// button without an action, and an empty caption leaves it without a "Label" child.
ui::Button* SceneBuilder::button(const std::string& name, core::Object* parent, std::string_view sprite, const Spot& spot,
                                 const std::string& caption, std::function<void()> onClick, const Words& words) {
  core::Object* object = node(name, parent, spot);
  paint(object, sprite, kWhite, true);
  auto* press = object->addComponent<ui::Button>();
  if (onClick) press->onClick().addSceneHandler(name, std::move(onClick));
  if (!caption.empty()) text("Label", object, caption, {{0, 0}, spot.size}, words);
  return press;
}

ui::Canvas* SceneBuilder::layer(const std::string& name, core::Object* parent, int order, bool touchable) {
  core::Object* object = cover(name, parent);
  auto* canvas = object->addComponent<ui::Canvas>();
  // Without the override the layer's own order would not count against the canvas it sits in.
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  if (touchable) object->addComponent<ui::TouchReceiver>();
  return canvas;
}

ui::Image* SceneBuilder::shade(core::Object* parent, float alpha) {
  return paint(cover("Shade", parent), "Backdrop", Color::black().withAlpha(alpha), true);
}

// Returns the box, so contents are placed relative to it. The active flag belongs to the root
// above the box, which also holds the shade, so show or hide the popup through the box's parent.
core::Object* SceneBuilder::popup(const std::string& name, core::Object* parent, Vec2 size, const std::string& header,
                                  bool active) {
  core::Object* root = cover(name, parent, active);
  shade(root);
  core::Object* box = node("Box", root, {{0, 0}, size});
  paint(box, "Popup", kWhite, true);
  // The header is centred 54 below the box's top and is 64 high, so it spans 22 to 86. Its width
  // leaves 40 free on each side: a box of 900 gives a header of 820.
  text("Header", box, header, {{0, -54}, {size.x - 80, 64}, kTop}, {40, kGold, ui::Alignment::MiddleCenter, true});
  return box;
}

}  // namespace Tambola::scene
