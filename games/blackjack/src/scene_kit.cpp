/*
 * Small helpers that create an object, give it a rectangle and add the components it needs. The
 * node and filler calls are the base: the first has a fixed size at an offset from the centre, the
 * second stretches with its parent. Pictures, labels, buttons and layers are built on them, and
 * the returned component leads back to its object through object().
 */
#include "scene_kit.h"

#include "tolvi/ui/rect_transform.h"

namespace Blackjack::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

core::Object* node(const std::string& name, core::Object* parent, Vec2 at, Vec2 size, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  rect->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
  rect->setAnchoredPosition(at);
  return object;
}

core::Object* filler(const std::string& name, core::Object* parent, bool active) {
  core::Object* object = core::Object::create(name, parent, active);
  // Anchors at opposite corners with a size of zero make the rectangle equal to the parent's and
  // keep it so when the parent changes size.
  ui::rectOf(object)->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  return object;
}

ui::Image* picture(SceneArt& art, core::Object* object, std::string_view sprite, core::Color tint, bool touchable) {
  auto* image = object->addComponent<ui::Image>();
  auto shown = art.sprite(sprite);
  image->setSprite(shown);
  // A sprite with a border is drawn sliced, so its edges keep their shape at other sizes. Without
  // a sprite the image is still created, so callers get a valid pointer.
  if (shown && shown->border().any()) image->setType(ui::Image::Type::Sliced);
  image->setColor(tint);
  image->setTouchTarget(touchable);
  return image;
}

ui::Image* picture(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, Vec2 at, Vec2 size,
                   core::Color tint) {
  return picture(art, node(name, parent, at, size), sprite, tint);
}

ui::Text* label(SceneArt& art, const std::string& name, core::Object* parent, const std::string& text, Vec2 at, Vec2 size,
                const TextLook& look) {
  core::Object* object = node(name, parent, at, size);
  auto* t = object->addComponent<ui::Text>();
  if (const auto& font = art.font(look.bold)) t->setFont(font);
  t->setFontSize(look.size);
  // The bold style is switched on only when the bundle has no bold font; with one, the font is
  // bold already and the style would thicken it twice.
  t->setBold(look.bold && !art.font(true));
  t->setColor(look.colour);
  t->setAlignment(look.alignment);
  t->setTouchTarget(false);
  t->setText(text);
  return t;
}

ui::Button* button(SceneArt& art, const std::string& name, core::Object* parent, std::string_view sprite, Vec2 at,
                   Vec2 size, const std::string& caption, std::string handlerName, std::function<void()> onClick) {
  core::Object* object = node(name, parent, at, size);
  picture(art, object, sprite, core::Color::white(), true);
  auto* b = object->addComponent<ui::Button>();
  if (onClick) b->onClick().addSceneHandler(std::move(handlerName), std::move(onClick));
  // The caption is 40% of the button's height but at least 18: a height of 80 gives 32, a height
  // of 40 gives 16 and is raised to 18.
  if (!caption.empty()) label(art, "Label", object, caption, {0, 0}, size, {std::max(18, static_cast<int>(size.y * 0.4f)),
                                                                             core::Color::white(), true});
  return b;
}

core::Object* layer(const std::string& name, core::Object* parent, int order) {
  core::Object* object = filler(name, parent);
  auto* canvas = object->addComponent<ui::Canvas>();
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  object->addComponent<ui::TouchReceiver>();
  return object;
}

}  // namespace Blackjack::scene
