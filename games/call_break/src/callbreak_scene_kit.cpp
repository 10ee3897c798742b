#include "callbreak_scene_kit.h"

#include "callbreak_button_click_animation.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

SceneArt::SceneArt(std::shared_ptr<tolvi::bundle::Bundle> bundle) : bundle_(std::move(bundle)) {
  if (!bundle_) {
    core::logWarning("CallBreak || the scene bundle is not loaded: the table is drawn without its pictures");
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
    if (!made) core::logWarning("CallBreak || the scene bundle has no picture " + std::string(name));
  }
  sprites_.emplace(std::string(name), made);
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
  auto* press = object->addComponent<CallBreak_ButtonClickAnimation>();
  b->onClick().addSceneHandler("ButtonClickAnim", [press, object] { press->ButtonClickAnim(object); });
  if (!caption.empty()) label(art, "Label", object, caption, {{0, 0}, place.size}, look);
  return b;
}

ui::Canvas* layer(const std::string& name, core::Object* parent, int order, bool touchable, bool enabled) {
  core::Object* object = filler(name, parent);
  auto* canvas = object->addComponent<ui::Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  canvas->setEnabled(enabled);
  if (touchable) object->addComponent<ui::TouchReceiver>();
  return canvas;
}

ui::Image* backdrop(SceneArt& art, core::Object* parent, float alpha, bool touchable) {
  core::Object* object = filler("Backdrop", parent);
  return picture(art, object, "PopupBackdrop", core::Color::black().withAlpha(alpha), touchable);
}

core::Object* bidGrid(core::Object* parent, float y) {
  constexpr int kColumns = 7;
  core::Object* grid = node("Bids", parent, {{0, y}, {kColumns * 118.0f, 240}});
  auto* layout = grid->addComponent<ui::GridLayoutGroup>();
  layout->cellSize = {110, 110};
  layout->spacing = {8, 12};
  layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  layout->childAlignment = ui::Alignment::UpperCenter;
  return grid;
}

}  // namespace MarloGamesCallBreak::scene
