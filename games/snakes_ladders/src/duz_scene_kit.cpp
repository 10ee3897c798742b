#include "duz_scene_kit.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

Art::Art(std::shared_ptr<tolvi::bundle::Bundle> bundle) : bundle_(std::move(bundle)) {
  if (!bundle_) {
    core::logWarning("DUZ || the scene bundle is not loaded: the table is drawn without its pictures");
    return;
  }
  regular_ = TolviSDK::loadFont(*bundle_, "Main");
  bold_ = TolviSDK::loadFont(*bundle_, "MainBold");
  if (!bold_) bold_ = regular_;
}

std::shared_ptr<ui::Sprite> Art::sprite(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  std::shared_ptr<ui::Sprite> made;
  if (bundle_) {
    made = TolviSDK::loadSprite(*bundle_, name);
    if (!made) core::logWarning("DUZ || the scene bundle has no picture " + std::string(name));
  }
  sprites_.emplace(std::string(name), made);
  return made;
}

std::shared_ptr<const tolvi::audio::AudioClip> Art::clip(std::string_view name) {
  if (!bundle_) return nullptr;
  auto asset = bundle_->asset(name, tolvi::bundle::AssetType::Audio);
  if (!asset) {
    core::logWarning("DUZ || the scene bundle has no clip " + std::string(name));
    return nullptr;
  }
  return tolvi::audio::AudioClip::fromBytes(std::string(name), std::move(asset->bytes));
}

Object* node(const std::string& name, Object* parent, const Box& box, bool active) {
  Object* object = Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  rect->setGeometry(box.anchor, box.anchor, box.pivot, box.size);
  rect->setAnchoredPosition(box.position);
  return object;
}

Object* filler(const std::string& name, Object* parent, bool active) {
  Object* object = Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  rect->setGeometry({0, 0}, {1, 1}, kCentre, {0, 0});
  // A new rect keeps its local position (the parent's pivot point); a filler sits on the centre.
  rect->setAnchoredPosition({0, 0});
  return object;
}

ui::Image* picture(Art& art, Object* object, std::string_view sprite, Color tint, bool touchable) {
  auto* image = object->addComponent<ui::Image>();
  auto shown = art.sprite(sprite);
  image->setSprite(shown);
  if (shown && shown->border().any()) image->setType(ui::Image::Type::Sliced);
  image->setColor(tint);
  image->setTouchTarget(touchable);
  return image;
}

ui::Image* picture(Art& art, const std::string& name, Object* parent, std::string_view sprite, const Box& box, Color tint,
                   bool touchable) {
  return picture(art, node(name, parent, box), sprite, tint, touchable);
}

ui::Text* label(Art& art, const std::string& name, Object* parent, const std::string& text, const Box& box, const Look& look) {
  Object* object = node(name, parent, box);
  auto* t = object->addComponent<ui::Text>();
  if (const auto& font = art.font(look.bold)) t->setFont(font);
  t->setFontSize(look.size);
  t->setBold(look.bold && !art.font(true));
  t->setColor(look.colour);
  t->setAlignment(look.alignment);
  t->setTouchTarget(false);
  t->setText(text, true);
  return t;
}

ui::Button* button(Art& art, const std::string& name, Object* parent, std::string_view sprite, const Box& box,
                   const std::string& caption, std::function<void()> onClick, const Look& look) {
  Object* object = node(name, parent, box);
  picture(art, object, sprite, Color::white(), true);
  auto* b = object->addComponent<ui::Button>();
  if (onClick) b->onClick().addSceneHandler(name, std::move(onClick));
  if (!caption.empty()) label(art, "Label", object, caption, {{0, 0}, box.size}, look);
  return b;
}

ui::Canvas* layer(const std::string& name, Object* parent, int order, bool touchable, bool active) {
  Object* object = filler(name, parent, active);
  auto* canvas = object->addComponent<ui::Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  if (touchable) object->addComponent<ui::TouchReceiver>();
  return canvas;
}

ui::Image* backdrop(Art& art, Object* parent, float alpha) {
  return picture(art, filler("Backdrop", parent), "", Color::black().withAlpha(alpha), true);
}

}  // namespace DUZ_MARLO_TOLVI::scene
