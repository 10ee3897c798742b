#pragma once
// Tweens of a core::Transform: moves, jumps, paths, rotations, scales, punches and shakes. The
// transform (that is, its object) is the target. Moves and jumps in world space use world
// coordinates, local ones the parent's; scales are local.
//
// Rotations: `rotate`/`localRotate` run through Euler angles. Shortest turns each axis the short
// way (at most 180 degrees); BeyondFullTurn runs straight from the current angles to the given
// ones, so 90 -> 360 is three quarter turns and 0 -> 720 two full turns. `rotateAround` is
// additive (it adds its turn to whatever rotation there is, so it blends with other tweens), and
// with endless Incremental loops it spins for ever: `spin`.

#include <vector>

#include "tolvi/core/math.h"
#include "tolvi/core/random.h"
#include "tolvi/core/transform.h"
#include "tolvi/tween/tween.h"

namespace tolvi::tween {

enum class Space { World, Local };
enum class RotateMode { Shortest, BeyondFullTurn };

Tween move(core::Transform& t, core::Vec3 to, double duration);
Tween moveX(core::Transform& t, float x, double duration);
Tween moveY(core::Transform& t, float y, double duration);
Tween localMove(core::Transform& t, core::Vec3 to, double duration);
Tween localMoveX(core::Transform& t, float x, double duration);
Tween localMoveY(core::Transform& t, float y, double duration);
// Blendable moves: several on one transform add up.
Tween blendableMoveBy(core::Transform& t, core::Vec3 by, double duration);
Tween blendableLocalMoveBy(core::Transform& t, core::Vec3 by, double duration);

Tween jump(core::Transform& t, core::Vec3 to, float power, int jumps, double duration,
           Space space = Space::World);
Tween path(core::Transform& t, std::vector<core::Vec3> waypoints, double duration,
           Space space = Space::World);

Tween rotate(core::Transform& t, core::Vec3 euler, double duration,
             RotateMode mode = RotateMode::Shortest);
Tween localRotate(core::Transform& t, core::Vec3 euler, double duration,
                  RotateMode mode = RotateMode::Shortest);
// Shortest arc to a rotation.
Tween rotateTo(core::Transform& t, core::Quat to, double duration, Space space = Space::World);
Tween rotateAround(core::Transform& t, core::Vec3 axis, float degrees, double duration,
                   Space space = Space::Local);
// Endless linear turn at `degreesPerSecond` (negative: the other way).
Tween spin(core::Transform& t, core::Vec3 axis, float degreesPerSecond, Space space = Space::Local);

Tween scale(core::Transform& t, core::Vec3 to, double duration);
Tween scale(core::Transform& t, float uniform, double duration);
Tween scaleX(core::Transform& t, float x, double duration);
Tween scaleY(core::Transform& t, float y, double duration);
Tween scaleZ(core::Transform& t, float z, double duration);

// Punches and shakes of the local position, the local Euler angles and the local scale.
Tween punchPosition(core::Transform& t, core::Vec3 amount, double duration, int vibrato = 10,
                    float elasticity = 1, bool snapping = false);
Tween punchRotation(core::Transform& t, core::Vec3 amount, double duration, int vibrato = 10,
                    float elasticity = 1);
Tween punchScale(core::Transform& t, core::Vec3 amount, double duration, int vibrato = 10,
                 float elasticity = 1);

struct ShakeOptions {
  int vibrato = 10;
  float randomness = 90;  // degrees
  bool fadeOut = true;
  bool snapping = false;
  core::Random* random = nullptr;  // the shared source when null
};
Tween shakePosition(core::Transform& t, double duration, core::Vec3 strength, ShakeOptions o = {});
// A float strength shakes x and y.
Tween shakePosition(core::Transform& t, double duration, float strength, ShakeOptions o = {});
Tween shakeRotation(core::Transform& t, double duration, core::Vec3 strength, ShakeOptions o = {});
// A float strength turns about z.
Tween shakeRotation(core::Transform& t, double duration, float strength, ShakeOptions o = {});
Tween shakeScale(core::Transform& t, double duration, core::Vec3 strength, ShakeOptions o = {});
// A float strength shakes x and y.
Tween shakeScale(core::Transform& t, double duration, float strength, ShakeOptions o = {});

}  // namespace tolvi::tween
