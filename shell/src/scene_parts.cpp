/*
 * Builds the objects of a scene's interface, with pictures, sounds and fonts taken from one scene
 * bundle. SceneArt loads assets by name and remembers the answers, and the builder functions take
 * it as their source. Objects are either placed at a point by node or spread over their parent by
 * filler, and the other builders add their components on top. A missing bundle, picture or sound
 * is logged and the build goes on without it.
 */
#include "tolvi/shell/scene_parts.h"

#include "tolvi/bundle/shared_bytes.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/rect_transform.h"

namespace TolviSDK {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

SceneArt::SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle, std::string logTag, int textSize, std::string_view what)
    : bundle_(std::move(bundle)), tag_(std::move(logTag)), textSize_(textSize) {
  // A null bundle is accepted: both fonts stay null, and later sprite and clip calls give null
  // without a further warning.
  if (!bundle_) {
    core::logWarning(tag_ + " || the scene bundle is not loaded: the " + std::string(what) +
                     " is drawn without its pictures");
    return;
  }
  regular_ = loadFont(*bundle_, kSceneFont);
  bold_ = loadFont(*bundle_, kSceneBoldFont);
  // The regular font stands in, so the bold one is null only when neither could be loaded.
  if (!bold_) bold_ = regular_;
}

std::shared_ptr<ui::Sprite> SceneArt::sprite(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  std::shared_ptr<ui::Sprite> made;
  if (bundle_) {
    made = loadSprite(*bundle_, name);
    if (!made) core::logWarning(tag_ + " || the scene bundle has no picture " + std::string(name));
  }
  // A null is remembered too, so a missing picture is searched for and warned about once per name.
  sprites_.emplace(std::string(name), made);
  return made;
}

std::shared_ptr<const tolvi::audio::AudioClip> SceneArt::clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<const tolvi::audio::AudioClip> made;
  if (bundle_) {
    if (auto bytes = tolvi::bundle::assetBytes(*bundle_, name, tolvi::bundle::AssetType::Audio)) {
      made = tolvi::audio::AudioClip::fromShared(std::string(name), std::move(bytes->owner), bytes->bytes);
    } else {
      core::logWarning(tag_ + " || the scene bundle has no sound " + std::string(name));
    }
  }
  // Misses are kept here as well, which limits the warning to one per sound.
  clips_.emplace(std::string(name), made);
  return made;
}

core::Object* node(const std::string& name, core::Object* parent, const Place& place, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  // Both anchors are the same point, so the size is the object's own and does not stretch with the
  // parent.
  rect->setGeometry(place.anchor, place.anchor, place.pivot, place.size);
  rect->setAnchoredPosition(place.position);
  return object;
}

// The anchors sit on opposite corners and the size adds nothing, so the rect follows the parent's
// size.
void fill(core::Object* object) { ui::rectOf(object)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}); }

core::Object* filler(const std::string& name, core::Object* parent, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  fill(object);
  // A new rect keeps its local position (the parent's pivot point); a filler sits on the centre.
  ui::rectOf(object)->setAnchoredPosition({0, 0});
  return object;
}

ui::Image* picture(SceneArt& art, core::Object* object, std::string_view sprite, core::Color tint, bool touchable) {
  auto* image = object->addComponent<ui::Image>();
  auto shown = art.sprite(sprite);
  image->setSprite(shown);
  // Only a sprite with a border is sliced, which keeps its edges from stretching with the rect.
  // Without a sprite the image still gets its tint and touch setting.
  if (shown && shown->border().any()) image->setType(ui::Image::Type::Sliced);
  image->setColor(tint);
  image->setTouchTarget(touchable);
  return image;
}

ui::Image* picture(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, const Place& place,
                   core::Color tint, bool touchable) {
  return picture(art, node(name, parent, place), sprite, tint, touchable);
}

ui::Text* label(SceneArt& art, const std::string& name, core::Object* parent, const std::string& text, const Place& place,
                const TextLook& look) {
  auto* t = node(name, parent, place)->addComponent<ui::Text>();
  if (const auto& font = art.font(look.bold)) t->setFont(font);
  // A size of zero or less means the default text size of the art.
  t->setFontSize(look.size > 0 ? look.size : art.textSize());
  // The bold flag is set only when the art has no font to give for bold text.
  t->setBold(look.bold && !art.font(true));
  t->setColor(look.colour);
  t->setAlignment(look.alignment);
  // Labels take no touches, so a caption does not catch those meant for the button under it.
  t->setTouchTarget(false);
  t->setText(text);
  return t;
}

ui::Button* button(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, const Place& place,
                   const std::string& caption, const TextLook& look) {
  core::Object* object = node(name, parent, place);
  // The picture is made touchable because the button needs something that touches can land on,
  // even when the sprite is missing.
  picture(art, object, sprite, core::Color::white(), true);
  auto* b = object->addComponent<ui::Button>();
  if (!caption.empty()) label(art, "Label", object, caption, {{0, 0}, place.size}, look);
  return b;
}

ui::Canvas* layer(const std::string& name, core::Object* parent, int order, bool touchable, bool enabled) {
  core::Object* object = filler(name, parent);
  auto* canvas = object->addComponent<ui::Canvas>();
  // With its own sorting, the layer is ordered by the given number and not by its place under the
  // parent's canvas.
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  // A layer can be built disabled and switched on later with its contents ready.
  canvas->setEnabled(enabled);
  if (touchable) object->addComponent<ui::TouchReceiver>();
  return canvas;
}

ui::Image* backdrop(SceneArt& art, core::Object* parent, std::string_view sprite, float alpha, bool touchable) {
  // The tint is black with the given alpha, so an empty sprite name gives a plain dark sheet over
  // the parent.
  return picture(art, filler("Backdrop", parent), sprite, core::Color::black().withAlpha(alpha), touchable);
}

}  // namespace TolviSDK
