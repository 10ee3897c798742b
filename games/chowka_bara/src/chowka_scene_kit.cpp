/*
 * Adds the board's own pieces to the shell's scene parts: the coin in a text, a backdrop, a
 * turning spinner and a colour read from text.
 */
#include "chowka_scene_kit.h"

#include <charconv>

#include "tolvi/core/log.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// The sheet holds one sprite, so the coin has index 0, the number that "<sprite=0>" names.
void withCoin(SceneArt& art, ui::Text* text) {
  if (text != nullptr) text->setSpriteSheet({art.sprite("Coin")});
}

ui::Image* backdrop(SceneArt& art, core::Object* parent, float alpha) {
  return TolviSDK::backdrop(art, parent, "Backdrop", alpha);
}

ui::Animator* spinner(SceneArt& art, const std::string& name, core::Object* parent, const Place& place, ui::Image** image) {
  ui::Image* picture_ = picture(art, name, parent, "Spinner", place);
  // Callers that do not need the picture may pass null; the animator is returned either way.
  if (image != nullptr) *image = picture_;
  auto* animator = picture_->object().addComponent<ui::Animator>();
  auto controller = std::make_shared<ui::AnimatorController>();
  ui::AnimationClip turn;
  turn.length = 1;
  turn.loop = true;
  // The angle falls from 0 to -360 over the clip, for example -90 at t = 0.25, so the loop's end
  // meets its start without a jump.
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
  // Parsing must reach the end of the text: "#12G456" stops at the G and gives the fallback.
  if (ec != std::errc{} || end != text.data() + text.size()) return fallback;
  // Without alpha the colour is made opaque: "#FF8000" becomes 0xFF8000FF, which is 255, 128, 0,
  // 255.
  if (text.size() == 7) value = (value << 8) | 0xFF;
  return core::Color::rgb8(static_cast<int>((value >> 24) & 0xFF), static_cast<int>((value >> 16) & 0xFF),
                           static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

}  // namespace Quelvar::Chowka_Bara::scene
