/*
 * Wraps the shell's label, button and backdrop helpers so that a builder gives look, caption and
 * click handler in one call. A button's caption goes through the same label helper, and a layer is
 * a filler object with a canvas added to it.
 */
#include "duz_scene_kit.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

ui::Text* label(Art& art, const std::string& name, Object* parent, const std::string& text, const Box& box, const Look& look) {
  ui::Text* t = TolviSDK::label(art, name, parent, {}, box, {look.size, look.colour, look.alignment, look.bold});
  t->setText(text, true);
  return t;
}

ui::Button* button(Art& art, const std::string& name, Object* parent, std::string_view sprite, const Box& box,
                   const std::string& caption, std::function<void()> onClick, const Look& look) {
  ui::Button* b = TolviSDK::button(art, name, parent, sprite, box);
  // An empty `onClick` adds no handler, which leaves the button free to be wired elsewhere.
  if (onClick) b->onClick().addSceneHandler(name, std::move(onClick));
  // The caption's box is centred on the button and has its size, so the look's alignment works
  // against the button's own edges.
  if (!caption.empty()) label(art, "Label", &b->object(), caption, {{0, 0}, box.size}, look);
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
  return TolviSDK::backdrop(art, parent, "", alpha);
}

}  // namespace DUZ_MARLO_TOLVI::scene
