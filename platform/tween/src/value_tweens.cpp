/*
 * Turns getters, setters and callbacks into tween nodes and moves each into start, which returns
 * the Tween handle. Whatever sets a tween apart is hung on its node first: prepare rewrites the
 * two ends, shape turns eased progress into a value. Punches and shakes share aroundStart, fade
 * goes through to<float> and text through progress.
 */
#include "tolvi/tween/value_tweens.h"

#include <cmath>
#include <memory>

#include "builders.h"
#include "shapes.h"

namespace tolvi::tween {

using core::Vec3;
using detail::ValueNode;

namespace {

using detail::makeNode;
using detail::start;

// A shaped tween whose end is its start (punches, shakes).
Tween aroundStart(Getter<Vec3> get, Setter<Vec3> set, double duration, TweenTarget target,
                  std::vector<Vec3> points) {
  auto node = makeNode<Vec3>(std::move(get), std::move(set), {}, duration, std::move(target));
  // Replaces the empty end given to makeNode, so the change is zero and the points supply all the
  // motion.
  node->prepare = [](Vec3& start, Vec3& end) { end = start; };
  node->shape = [points = std::move(points)](const Vec3& start, const Vec3&, float e) {
    return start + detail::alongEvenly(points, e);
  };
  return start(std::move(node));
}

}  // namespace

template <class T>
Tween to(Getter<T> get, Setter<T> set, T end, double duration, TweenTarget target) {
  return start(makeNode<T>(std::move(get), std::move(set), end, duration, std::move(target)));
}

template <class T>
Tween blendBy(Getter<T> get, Setter<T> set, T by, double duration, TweenTarget target) {
  auto node = makeNode<T>(std::move(get), std::move(set), by, duration, std::move(target));
  // The amount sits in the node's end slot, so without this flag it would be taken as an end
  // value.
  node->blend = true;
  return start(std::move(node));
}

// type_identity_t keeps onValue out of deduction, so T comes from the two values and a lambda can
// be passed.
template <class T>
Tween value(T from, T to, double duration, std::type_identity_t<std::function<void(T)>> onValue,
            TweenTarget owner) {
  return start(detail::makeNodeOf<detail::CallbackValueNode<T>>(to, duration, std::move(owner), from, std::move(onValue)));
}

#define TOLVI_TWEEN_VALUE_TYPE(T)                                                          \
  template Tween to<T>(Getter<T>, Setter<T>, T, double, TweenTarget);                      \
  template Tween blendBy<T>(Getter<T>, Setter<T>, T, double, TweenTarget);                 \
  template Tween value<T>(T, T, double, std::type_identity_t<std::function<void(T)>>,      \
                          TweenTarget);
// The templates are defined in this source file, so a new value type needs a line here to link
// elsewhere.
TOLVI_TWEEN_VALUE_TYPE(float)
TOLVI_TWEEN_VALUE_TYPE(double)
TOLVI_TWEEN_VALUE_TYPE(int)
TOLVI_TWEEN_VALUE_TYPE(core::Vec2)
TOLVI_TWEEN_VALUE_TYPE(core::Vec3)
TOLVI_TWEEN_VALUE_TYPE(core::Color)
#undef TOLVI_TWEEN_VALUE_TYPE

Tween fade(Getter<core::Color> get, Setter<core::Color> set, float alpha, double duration,
           TweenTarget target) {
  // The setter reads the colour afresh at each write, so a red, green or blue changed meanwhile
  // survives; only alpha is driven.
  return to<float>([get] { return get().a; },
                   [get, set = std::move(set)](const float& a) { set(get().withAlpha(a)); }, alpha,
                   duration, std::move(target));
}

Tween progress(std::function<void()> begin, std::function<void(float)> apply, double duration,
               TweenTarget target) {
  auto node = makeNode<float>([] { return 0.0f; },
                              [apply = std::move(apply)](const float& p) { apply(p); }, 1.0f,
                              duration, std::move(target));
  // Pins the range to 0..1 whatever arrives, then runs begin, which may be empty; apply must be
  // callable.
  node->prepare = [begin = std::move(begin)](float& start, float& end) {
    start = 0;
    end = 1;
    if (begin) begin();
  };
  return start(std::move(node));
}

Tween text(Getter<std::string> get, Setter<std::string> set, std::string text, double duration,
           TweenTarget target, bool richText) {
  // Shared because begin fills it and apply reads it; captured by value, each callback would own a
  // separate string.
  auto from = std::make_shared<std::string>();
  return progress([from, get = std::move(get)] { *from = get(); },
                  [from, set = std::move(set), text = std::move(text), richText](float p) {
                    set(detail::revealText(*from, text, p, richText));
                  },
                  duration, std::move(target));
}

Tween punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 amount, double duration, int vibrato,
            float elasticity, TweenTarget target) {
  return aroundStart(std::move(get), std::move(set), duration, std::move(target),
                     detail::punchPoints(amount, vibrato, elasticity));
}

Tween shake(Getter<Vec3> get, Setter<Vec3> set, double duration, Vec3 strength, int vibrato,
            float randomness, bool fadeOut, TweenTarget target, core::Random* random) {
  // The generator is used only during this call; the finished points stay in the node, so looped
  // passes repeat the same shake.
  core::Random& source = random != nullptr ? *random : core::Random::shared();
  return aroundStart(std::move(get), std::move(set), duration, std::move(target),
                     detail::shakePoints(duration, strength, vibrato, randomness, fadeOut, source));
}

Tween jump(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float power, int jumps, double duration,
           TweenTarget target) {
  auto node = makeNode<Vec3>(std::move(get), std::move(set), end, duration, std::move(target));
  node->shape = [power, jumps](const Vec3& start, const Vec3& change, float e) {
    return start + change * e + Vec3{0, detail::jumpHeight(e, power, jumps), 0};
  };
  return start(std::move(node));
}

Tween path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, double duration,
           TweenTarget target) {
  auto line = std::make_shared<detail::Polyline>();
  // Must be read before waypoints is moved below. With no waypoints, prepare makes the start the
  // end as well.
  Vec3 end = waypoints.empty() ? Vec3{} : waypoints.back();
  auto node = makeNode<Vec3>(std::move(get), std::move(set), end, duration, std::move(target));
  node->prepare = [line, waypoints = std::move(waypoints)](Vec3& start, Vec3& last) {
    // assign drops the points of any earlier run; measure follows the last insert because it needs
    // the finished line.
    line->points.assign(1, start);
    line->points.insert(line->points.end(), waypoints.begin(), waypoints.end());
    line->measure();
    last = line->points.back();
  };
  node->shape = [line](const Vec3&, const Vec3&, float e) { return line->at(e); };
  return start(std::move(node));
}

}  // namespace tolvi::tween
