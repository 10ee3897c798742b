/*
 * Builds and starts tweens of a transform's position, rotation and scale. Whole-vector moves,
 * Euler turns and scales use a `TransformNode`, which reads and writes the property itself; single
 * components, blended moves, jumps, paths, punches and shakes go through getter and setter
 * closures from the helpers at the top. Quaternion turns either slerp from a stored start or add
 * up small turns. Nodes and closures refer to the transform without owning it, so it has to be
 * alive whenever they touch it.
 */
#include "tolvi/tween/transform_tweens.h"

#include <cmath>
#include <memory>

#include "builders.h"
#include "tolvi/tween/value_tweens.h"

namespace tolvi::tween {

using core::Quat;
using core::Transform;
using core::Vec3;

namespace {

// The space is chosen once, here, and not at each read. The closure refers to the transform itself
// and not to the parameter, so it may outlive this call.
Getter<Vec3> positionOf(Transform& t, Space space) {
  if (space == Space::World) return [&t] { return t.position(); };
  return [&t] { return t.localPosition(); };
}

Setter<Vec3> placeAt(Transform& t, Space space) {
  if (space == Space::World) return [&t](const Vec3& p) { t.setPosition(p); };
  return [&t](const Vec3& p) { t.setLocalPosition(p); };
}

Getter<Vec3> scaleOf(Transform& t) {
  return [&t] { return t.localScale(); };
}

Setter<Vec3> resize(Transform& t) {
  return [&t](const Vec3& s) { t.setLocalScale(s); };
}

Getter<Vec3> anglesOf(Transform& t, Space space) {
  if (space == Space::World) return [&t] { return t.eulerAngles(); };
  return [&t] { return t.localEulerAngles(); };
}

Setter<Vec3> turnTo(Transform& t, Space space) {
  if (space == Space::World) return [&t](const Vec3& e) { t.setEulerAngles(e); };
  return [&t](const Vec3& e) { t.setLocalEulerAngles(e); };
}

// One component (0 x, 1 y, 2 z) of a vector property.
Tween component(Getter<Vec3> get, Setter<Vec3> set, int i, float to, double duration,
                Transform& t) {
  auto pick = [i](Vec3& v) -> float& { return i == 0 ? v.x : i == 1 ? v.y : v.z; };
  // Written as `tween::to` because the parameter `to` hides the function of that name.
  return tween::to<float>(
      [get, pick] {
        Vec3 v = get();
        return pick(v);
      },
      [get, set, pick](const float& x) {
        // The whole vector is read afresh at each write and one component replaced, so tweens of x
        // and y can run side by side. At (1, 2, 3), writing 5 to y gives (1, 5, 3).
        Vec3 v = get();
        pick(v) = x;
        set(v);
      },
      to, duration, t);
}

// Brings an angle into -180 to 180: 270 becomes -90, -200 becomes 160 and 540 becomes 180. `fmod`
// keeps the sign of its input, hence the two corrections.
float shortAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

Tween euler(Transform& t, Space space, Vec3 to, double duration, RotateMode mode) {
  // `t` is given twice, as the target of the tween and as the transform the node's constructor
  // takes along with the property.
  auto node = detail::makeNodeOf<detail::TransformNode>(
      to, duration, t, t, space == Space::World ? detail::TransformProperty::Angles : detail::TransformProperty::LocalAngles);
  // Without this step the angles run straight to the given numbers, so going from 0 to 720 makes
  // two full turns.
  if (mode == RotateMode::Shortest) {
    node->prepare = [](Vec3& start, Vec3& end) {
      // Runs at startup, once the start angles are known. From 350 to 10 the difference of -340
      // becomes 20, and the end moves to 370, across the 360 mark. A relative turn is shortened as
      // well: by 270 becomes by -90.
      end = start + Vec3{shortAngle(end.x - start.x), shortAngle(end.y - start.y),
                         shortAngle(end.z - start.z)};
    };
  }
  return detail::start(std::move(node));
}

Tween moveIn(Transform& t, Space space, Vec3 to, double duration) {
  return detail::start(detail::makeNodeOf<detail::TransformNode>(
      to, duration, t, t, space == Space::World ? detail::TransformProperty::Position : detail::TransformProperty::LocalPosition));
}

Tween moveAlong(Transform& t, Space space, int axis, float to, double duration) {
  return component(positionOf(t, space), placeAt(t, space), axis, to, duration, t);
}

Tween blendMove(Transform& t, Space space, Vec3 by, double duration) {
  return blendBy<Vec3>(positionOf(t, space), placeAt(t, space), by, duration, t);
}

// With no z strength, a shake given as one number leaves z at its start value.
Vec3 planar(float s) { return {s, s, 0}; }


// Snapping rounds the values written and not the offsets: a shake of 0.3 around 0 would not show
// at all.
Tween shaken(Tween tw, const ShakeOptions& o) { return o.snapping ? tw.setSnapping() : tw; }

}  // namespace

Tween move(Transform& t, Vec3 to, double duration) { return moveIn(t, Space::World, to, duration); }
Tween moveX(Transform& t, float x, double duration) { return moveAlong(t, Space::World, 0, x, duration); }
Tween moveY(Transform& t, float y, double duration) { return moveAlong(t, Space::World, 1, y, duration); }
Tween localMove(Transform& t, Vec3 to, double duration) { return moveIn(t, Space::Local, to, duration); }
Tween localMoveX(Transform& t, float x, double duration) {
  return moveAlong(t, Space::Local, 0, x, duration);
}
Tween localMoveY(Transform& t, float y, double duration) {
  return moveAlong(t, Space::Local, 1, y, duration);
}
Tween blendableMoveBy(Transform& t, Vec3 by, double duration) {
  return blendMove(t, Space::World, by, duration);
}
Tween blendableLocalMoveBy(Transform& t, Vec3 by, double duration) {
  return blendMove(t, Space::Local, by, duration);
}

Tween jump(Transform& t, Vec3 to, float power, int jumps, double duration, Space space) {
  return tween::jump(positionOf(t, space), placeAt(t, space), to, power, jumps, duration, t);
}

Tween path(Transform& t, std::vector<Vec3> waypoints, double duration, Space space) {
  // The waypoints are moved on, so a long path is not copied here.
  return tween::path(positionOf(t, space), placeAt(t, space), std::move(waypoints), duration, t);
}

Tween rotate(Transform& t, Vec3 angles, double duration, RotateMode mode) {
  return euler(t, Space::World, angles, duration, mode);
}

Tween localRotate(Transform& t, Vec3 angles, double duration, RotateMode mode) {
  return euler(t, Space::Local, angles, duration, mode);
}

Tween rotateTo(Transform& t, Quat to, double duration, Space space) {
  // Both closures need the same start rotation: the first fills it in, the second reads it. A
  // quaternion captured by value would be a separate copy in each.
  auto from = std::make_shared<Quat>();
  bool world = space == Space::World;
  return progress([from, &t, world] { *from = world ? t.rotation() : t.localRotation(); },
                  [from, &t, world, to](float p) {
                    // Blends from the stored start and not from the current rotation, so the
                    // result depends on `p` alone and rounding does not build up over the updates.
                    Quat q = Quat::slerp(*from, to, p);
                    world ? t.setRotation(q) : t.setLocalRotation(q);
                  },
                  duration, t);
}

Tween rotateAround(Transform& t, Vec3 axis, float degrees, double duration, Space space) {
  // The getter and the empty setter only fill the places: a blended node with `addDelta` calls
  // neither. It starts from 0 and has `degrees` as its change.
  auto node = detail::makeNode<float>([] { return 0.0f; }, {}, degrees, duration, t);
  node->blend = true;
  // Gets only the angle added since the last update: going from 40 to 45 degrees hands over 5.
  // Turns made by other code in between are therefore kept.
  node->addDelta = [&t, axis, space](const float& d) {
    Quat q = Quat::axisAngle(axis, d);
    // Multiplied on the right, the turn is about an axis that rotates with the transform; on the
    // left, about an axis fixed in the world.
    if (space == Space::Local) {
      t.setLocalRotation(t.localRotation() * q);
    } else {
      t.setRotation(q * t.rotation());
    }
  };
  return detail::start(std::move(node));
}

Tween spin(Transform& t, Vec3 axis, float degreesPerSecond, Space space) {
  // One pass lasts a second and turns by the given speed; the linear ease keeps that speed even.
  // Incremental loops add the change of the passes gone by: at 90 degrees per second, 2.5 s gives
  // 45 + 180 = 225. A restarting loop would fall back to 0 at each new pass and turn the transform
  // back.
  return rotateAround(t, axis, degreesPerSecond, 1, space)
      .setEase(Ease::Linear)
      .setLoops(-1, LoopType::Incremental);
}

Tween scale(Transform& t, Vec3 to, double duration) {
  return detail::start(detail::makeNodeOf<detail::TransformNode>(to, duration, t, t, detail::TransformProperty::LocalScale));
}
Tween scale(Transform& t, float uniform, double duration) {
  // Sets z as well, unlike the shakes given as one number.
  return scale(t, Vec3{uniform, uniform, uniform}, duration);
}
Tween scaleX(Transform& t, float x, double duration) {
  return component(scaleOf(t), resize(t), 0, x, duration, t);
}
Tween scaleY(Transform& t, float y, double duration) {
  return component(scaleOf(t), resize(t), 1, y, duration, t);
}
Tween scaleZ(Transform& t, float z, double duration) {
  return component(scaleOf(t), resize(t), 2, z, duration, t);
}

Tween punchPosition(Transform& t, Vec3 amount, double duration, int vibrato, float elasticity,
                    bool snapping) {
  // Works on the local position, so a parent that moves meanwhile carries the punch along.
  Tween tw = punch(positionOf(t, Space::Local), placeAt(t, Space::Local), amount, duration,
                   vibrato, elasticity, t);
  return snapping ? tw.setSnapping() : tw;
}
Tween punchRotation(Transform& t, Vec3 amount, double duration, int vibrato, float elasticity) {
  // The amount is added to the local Euler angles, component by component, and not composed as a
  // rotation.
  return punch(anglesOf(t, Space::Local), turnTo(t, Space::Local), amount, duration, vibrato,
               elasticity, t);
}
Tween punchScale(Transform& t, Vec3 amount, double duration, int vibrato, float elasticity) {
  return punch(scaleOf(t), resize(t), amount, duration, vibrato, elasticity, t);
}

Tween shakePosition(Transform& t, double duration, Vec3 strength, ShakeOptions o) {
  // The options are used in two places: the curve takes vibrato, randomness, fading and the random
  // source, while snapping is set on the finished tween.
  return shaken(shake(positionOf(t, Space::Local), placeAt(t, Space::Local), duration, strength,
                      o.vibrato, o.randomness, o.fadeOut, t, o.random),
                o);
}
Tween shakePosition(Transform& t, double duration, float strength, ShakeOptions o) {
  return shakePosition(t, duration, planar(strength), o);
}
Tween shakeRotation(Transform& t, double duration, Vec3 strength, ShakeOptions o) {
  return shaken(shake(anglesOf(t, Space::Local), turnTo(t, Space::Local), duration, strength,
                      o.vibrato, o.randomness, o.fadeOut, t, o.random),
                o);
}
Tween shakeRotation(Transform& t, double duration, float strength, ShakeOptions o) {
  // Turns about z only. The z swing follows the cosine of the shake's angle, so strength 10 at 60
  // degrees gives 5 before fading.
  return shakeRotation(t, duration, Vec3{0, 0, strength}, o);
}
Tween shakeScale(Transform& t, double duration, Vec3 strength, ShakeOptions o) {
  // The offsets are added to the current scale and not multiplied with it: strength 0.5 on a scale
  // of 2 swings between 1.5 and 2.5 at most.
  return shaken(
      shake(scaleOf(t), resize(t), duration, strength, o.vibrato, o.randomness, o.fadeOut, t,
            o.random),
      o);
}
Tween shakeScale(Transform& t, double duration, float strength, ShakeOptions o) {
  return shakeScale(t, duration, planar(strength), o);
}

}  // namespace tolvi::tween
