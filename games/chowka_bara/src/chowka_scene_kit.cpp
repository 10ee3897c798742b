#include "chowka_scene_kit.h"

#include <charconv>

#include "tolvi/core/log.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

SceneArt::SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle) : bundle_(std::move(bundle)) {
  if (!bundle_) {
    core::logWarning("ChowkaBara || the scene bundle is not loaded: the board is drawn without its pictures");
    return;
  }
  regular_ = TolviSDK::loadFont(*bundle_, "Main");
  bold_ = TolviSDK::loadFont(*bundle_, "MainBold");
  if (!bold_) bold_ = regular_;
}

std::shared_ptr<ui::Sprite> SceneArt::sprite(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  std::shared_ptr<ui::Sprite> made;
  if (bundle_) {
    made = TolviSDK::loadSprite(*bundle_, name);
    if (!made) core::logWarning("ChowkaBara || the scene bundle has no picture " + std::string(name));
  }
  sprites_.emplace(std::string(name), made);
  return made;
}

std::shared_ptr<const tolvi::audio::AudioClip> SceneArt::clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<const tolvi::audio::AudioClip> made;
  if (bundle_) {
    if (auto asset = bundle_->asset(name, tolvi::bundle::AssetType::Audio)) {
      made = tolvi::audio::AudioClip::fromBytes(std::string(name), std::move(asset->bytes));
    } else {
      core::logWarning("ChowkaBara || the scene bundle has no sound " + std::string(name));
    }
  }
  clips_.emplace(std::string(name), made);
  return made;
}

core::Object* node(const std::string& name, core::Object* parent, const Place& place, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  rect->setGeometry(place.anchor, place.anchor, place.pivot, place.size);
  rect->setAnchoredPosition(place.position);
  return object;
}

void fill(core::Object* object) { ui::rectOf(object)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}); }

core::Object* filler(const std::string& name, core::Object* parent, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  fill(object);
  return object;
}

ui::Image* picture(SceneArt& art, core::Object* object, std::string_view sprite, core::Color tint, bool touchable) {
  auto* image = object->addComponent<ui::Image>();
  auto shown = art.sprite(sprite);
  image->setSprite(shown);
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
  core::Object* object = node(name, parent, place);
  auto* t = object->addComponent<ui::Text>();
  if (const auto& font = art.font(look.bold)) t->setFont(font);
  t->setFontSize(look.size);
  t->setBold(look.bold && !art.font(true));
  t->setColor(look.colour);
  t->setAlignment(look.alignment);
  t->setTouchTarget(false);
  t->setText(text);
  return t;
}

ui::Button* button(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, const Place& place,
                   const std::string& caption, const TextLook& look) {
  core::Object* object = node(name, parent, place);
  picture(art, object, sprite, core::Color::white(), true);
  auto* b = object->addComponent<ui::Button>();
  if (!caption.empty()) label(art, "Label", object, caption, {{0, 0}, place.size}, look);
  return b;
}

void withCoin(SceneArt& art, ui::Text* text) {
  if (text != nullptr) text->setSpriteSheet({art.sprite("Coin")});
}

ui::Image* backdrop(SceneArt& art, core::Object* parent, float alpha) {
  core::Object* object = filler("Backdrop", parent);
  return picture(art, object, "Backdrop", core::Color::black().withAlpha(alpha), true);
}

ui::Animator* spinner(SceneArt& art, const std::string& name, core::Object* parent, const Place& place, ui::Image** image) {
  ui::Image* picture_ = picture(art, name, parent, "Spinner", place);
  if (image != nullptr) *image = picture_;
  auto* animator = picture_->object().addComponent<ui::Animator>();
  auto controller = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip turn;
  turn.length = 1;
  turn.loop = true;
  turn.apply = [](core::Object& object, float t) { object.transform().setLocalEulerAngles({0, 0, -360.0f * t}); };
  controller->addState("Spin", std::move(turn));
  animator->setController(std::move(controller));
  return animator;
}

core::Color colourOf(std::string_view text, core::Color fallback) {
  if (text.size() != 7 && text.size() != 9) return fallback;
  if (text.front() != '#') return fallback;
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (ec != std::errc{} || end != text.data() + text.size()) return fallback;
  if (text.size() == 7) value = (value << 8) | 0xFF;
  return core::Color::rgb8(static_cast<int>((value >> 24) & 0xFF), static_cast<int>((value >> 16) & 0xFF),
                           static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

}  // namespace Quelvar::Chowka_Bara::scene
