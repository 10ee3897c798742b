/*
 * Runs two endless back-and-forth tweens, the second started later so that the bars move out of
 * step. Each enable first clears the earlier run's wait and tweens.
 */
#include "sideshow_neon_effect.h"

#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/transform_tweens.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {
tween::TweenHandle glow(core::Object* bar, core::Object* mark) {
  if (!bar || !mark) return {};
  return tween::localMove(bar->transform(), mark->transform().localPosition(), 1).setLoops(-1, tween::LoopType::Yoyo);
}
}  // namespace

void SideshowNeonEffect::Remember() {
  if (auto* b = mBar1.get()) mBar1LocalPosition = b->transform().localPosition();
  if (auto* b = mBar2.get()) mBar2LocalPosition = b->transform().localPosition();
}

void SideshowNeonEffect::onEnable() {
  stopAllRoutines();
  bar1_.kill();
  bar2_.kill();
  // A bar stopped midway would otherwise start its new tween from there and swing over a shorter
  // path.
  if (auto* b = mBar1.get()) b->transform().setLocalPosition(mBar1LocalPosition);
  if (auto* b = mBar2.get()) b->transform().setLocalPosition(mBar2LocalPosition);
  bar1_ = glow(mBar1.get(), mR1.get());
  core::waitForTime(*this, 0.4, [this] { bar2_ = glow(mBar2.get(), mL1.get()); }, core::ClockKind::Game);
}

void SideshowNeonEffect::onDisable() {
  // A wait left pending would start bar 2 after the disable.
  stopAllRoutines();
  bar1_.kill();
  bar2_.kill();
}

}  // namespace TeenPatti
