/*
 * Makes the plain parts of a scene in two layers: box and filler create an object and place it on
 * its parent, and the other functions put images, texts and buttons on such objects. The new
 * objects hang under the parent they are given, and the returned pointer lets the caller adjust
 * them further.
 */
#include "ludo_scene_kit.h"

#include "tolvi/shell/bundle_assets.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic::scene {

namespace ui = tolvi::ui;

// Without a bundle both fonts stay empty, and label then sets no font. A bundle lacking the bold
// font uses the regular one for both.
Fonts::Fonts(const std::shared_ptr<tolvi::bundle::Bundle>& bundle) {
  if (!bundle) return;
  regular = TolviSDK::loadFont(*bundle, "Main");
  bold = TolviSDK::loadFont(*bundle, "MainBold");
  if (!bold) bold = regular;
}

Object* box(const std::string& name, Object* parent, Vec2 position, Vec2 size, bool active) {
  Object* object = Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  // Anchors and pivot are all at the centre, so the position is the distance between the two
  // centres: a height of 120 at y -150 covers -210 to -90.
  rect->setGeometry({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
  rect->setAnchoredPosition(position);
  return object;
}

Object* filler(const std::string& name, Object* parent, bool active) {
  Object* object = Object::create(name, parent, active);
  ui::RectTransform* rect = ui::rectOf(object);
  // Anchors on opposite corners with no extra size make the object follow its parent's size.
  rect->setGeometry({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  rect->setAnchoredPosition({0, 0});
  return object;
}

ui::Image* plate(Object* object, Color colour, bool touchable) {
  auto* image = object->addComponent<ui::Image>();
  image->setColor(colour);
  image->setTouchTarget(touchable);
  return image;
}

ui::Text* label(const Fonts& fonts, const std::string& name, Object* parent, const std::string& text, Vec2 position, Vec2 size,
                int fontSize) {
  Object* object = box(name, parent, position, size);
  auto* t = object->addComponent<ui::Text>();
  if (fonts.bold) t->setFont(fonts.bold);
  t->setFontSize(fontSize);
  t->setColor(Color::white());
  t->setAlignment(ui::Alignment::MiddleCenter);
  // Captions let touches through, so a press on a button's text reaches the plate below it.
  t->setTouchTarget(false);
  t->setText(text, true);
  return t;
}

ui::Button* button(const Fonts& fonts, const std::string& name, Object* parent, const std::string& caption, Vec2 position,
                   std::function<void()> onClick) {
  Object* object = box(name, parent, position, {360, 120});
  plate(object, Color::rgb8(46, 170, 96), true);
  auto* b = object->addComponent<ui::Button>();
  if (onClick) b->onClick().addSceneHandler(name, std::move(onClick));
  label(fonts, "Label", object, caption, {0, 0}, {360, 120}, 44);
  return b;
}

Object* popup(const std::string& name, Object* parent, bool active) {
  Object* object = filler(name, parent, active);
  plate(object, Color::black().withAlpha(0.6f), true);
  // The card takes no touches itself; the backdrop behind it catches them.
  plate(box("Card", object, {0, 0}, {900, 600}), Color::rgb8(34, 40, 66));
  return object;
}

}  // namespace LudoClassic::scene
