/*
 * Runs two endless tweens on one transform, a turn and a pulse, whose handles are kept so they can
 * be killed.
 */
#include "win_glow_effect.h"

#include "tolvi/core/object.h"
#include "tolvi/tween/transform_tweens.h"

namespace TeenPatti {

namespace tween = tolvi::tween;

void WinGlowEffect::StartHighlight() {
  // Without this, a second start would overwrite the handles of tweens still running.
  StopHighLight();
  auto* o = rectRansform.get();
  // The vector's length is the angle and its direction the axis: {0, 0, 360} turns 360 degrees
  // about {0, 0, 1}. Zero length would divide by zero below.
  const float degrees = rotation.length();
  if (!o || degrees == 0) return;
  const tolvi::core::Vec3 axis{rotation.x / degrees, rotation.y / degrees, rotation.z / degrees};
  turn_ = tween::rotateAround(o->transform(), axis, degrees, 5, tween::Space::World)
              .setEase(tween::Ease::Linear)
              .setLoops(-1, tween::LoopType::Restart);
  pulse_ = tween::scale(o->transform(), 1.1f, 0.25).setEase(tween::Ease::InOutSine).setLoops(-1, tween::LoopType::Yoyo);
}

void WinGlowEffect::StopHighLight() {
  turn_.kill();
  pulse_.kill();
}

}  // namespace TeenPatti
