/*
 * Runs the popups' scale tweens through scaleThen, which stops the content's current tweens and
 * hangs the follow-up on the new one's completion.
 */
#include "solitaire_panel_animation.h"

#include "tolvi/core/ref.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {

void scaleThen(core::Object* content, float to, double seconds, std::function<void()> then) {
  // Runs the follow-up at once, so a caller that waits for it doesn't stall.
  if (content == nullptr) {
    if (then) then();
    return;
  }
  tween::killTarget(*content);
  auto done = tween::scale(content->transform(), to, seconds);
  if (then) done.onComplete(std::move(then));
}

}  // namespace

void popIn(core::Object* content) {
  if (content == nullptr) return;
  // Tested again when the first tween ends, since the object may be destroyed meanwhile and a raw
  // pointer would dangle.
  core::Ref<core::Object> box(content);
  scaleThen(content, 0.0f, 0.01, [box] {
    if (box) tween::scale(box->transform(), 1.0f, 0.1);
  });
}

void shrinkAway(core::Object* content, double seconds, std::function<void()> then) {
  scaleThen(content, 0.0f, seconds, std::move(then));
}

void growTo(core::Object* content, double seconds, std::function<void()> then) {
  scaleThen(content, 1.0f, seconds, std::move(then));
}

}  // namespace Solitaire
