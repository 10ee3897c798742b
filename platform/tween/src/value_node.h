#pragma once
// A tween of one value through a getter and a setter: every kind of tween but sequences.

#include <cmath>
#include <functional>

#include "node.h"
#include "tolvi/core/math.h"
#include "tolvi/core/transform.h"

namespace tolvi::tween::detail {

template <class T>
struct ValueMath {
  static T add(T a, T b) { return a + b; }
  static T sub(T a, T b) { return a - b; }
  static T scale(T a, float k) { return a * k; }
  static T snap(T a) { return std::round(a); }
};

template <>
struct ValueMath<double> {
  static double add(double a, double b) { return a + b; }
  static double sub(double a, double b) { return a - b; }
  static double scale(double a, float k) { return a * static_cast<double>(k); }
  static double snap(double a) { return std::round(a); }
};

// Whole steps: values round to the nearest integer.
template <>
struct ValueMath<int> {
  static int add(int a, int b) { return a + b; }
  static int sub(int a, int b) { return a - b; }
  static int scale(int a, float k) { return static_cast<int>(std::lround(a * static_cast<double>(k))); }
  static int snap(int a) { return a; }
};

template <>
struct ValueMath<core::Vec2> {
  static core::Vec2 add(core::Vec2 a, core::Vec2 b) { return a + b; }
  static core::Vec2 sub(core::Vec2 a, core::Vec2 b) { return a - b; }
  static core::Vec2 scale(core::Vec2 a, float k) { return a * k; }
  static core::Vec2 snap(core::Vec2 a) { return {std::round(a.x), std::round(a.y)}; }
};

template <>
struct ValueMath<core::Vec3> {
  static core::Vec3 add(core::Vec3 a, core::Vec3 b) { return a + b; }
  static core::Vec3 sub(core::Vec3 a, core::Vec3 b) { return a - b; }
  static core::Vec3 scale(core::Vec3 a, float k) { return a * k; }
  static core::Vec3 snap(core::Vec3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
};

// Colours are not clamped here: alpha above 1 is a valid tween value, clamped on display.
template <>
struct ValueMath<core::Color> {
  using C = core::Color;
  static C add(C a, C b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static C sub(C a, C b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static C scale(C a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
  static C snap(C a) { return a; }
};

template <class T>
class ValueNode : public Node {
 public:
  using M = ValueMath<T>;
  // The value at an eased time; the default runs straight from start to start + change.
  using Shape = std::function<T(const T& start, const T& change, float eased)>;

  std::function<T()> get;
  std::function<void(const T&)> set;
  T endValue{};  // the end; the change when relative or blended
  // Blended tweens add their change of each update to the current value, so several add up.
  bool blend = false;
  std::function<void(const T&)> addDelta;  // blended: how a change is added
  std::function<void(T& start, T& end)> prepare;  // at startup: adjust the range
  Shape shape;

 protected:
  void startup() override {
    if (blend) {
      start_ = T{};
      change_ = endValue;
      last_ = T{};
      return;
    }
    start_ = read();
    T end = relative ? M::add(start_, endValue) : endValue;
    if (prepare) prepare(start_, end);
    change_ = M::sub(end, start_);
  }

  void render(float eased, int pass) override {
    T v;
    if (shape) {
      v = shape(start_, change_, eased);
    } else if constexpr (std::is_same_v<T, int>) {
      v = static_cast<int>(std::lround(start_ + static_cast<double>(change_) * eased));
    } else {
      v = M::add(start_, M::scale(change_, eased));
    }
    if (loopType == LoopType::Incremental && pass > 0) v = M::add(v, M::scale(change_, static_cast<float>(pass)));
    if (snapping) v = M::snap(v);
    if (!blend) {
      write(v);
      return;
    }
    T d = M::sub(v, last_);
    last_ = v;
    if (addDelta) {
      addDelta(d);
    } else {
      write(M::add(read(), d));
    }
  }

  // The value itself: through the getter and the setter unless a kind of tween knows its value.
  virtual T read() { return get(); }
  virtual void write(const T& v) { set(v); }

 private:
  T start_{}, change_{}, last_{};
};

// A property of a transform, read and written straight.
enum class TransformProperty { Position, LocalPosition, Angles, LocalAngles, LocalScale };

class TransformNode final : public ValueNode<core::Vec3> {
 public:
  TransformNode(core::Transform& t, TransformProperty p) : transform_(t), property_(p) {}

 protected:
  core::Vec3 read() override {
    switch (property_) {
      case TransformProperty::Position: return transform_.position();
      case TransformProperty::LocalPosition: return transform_.localPosition();
      case TransformProperty::Angles: return transform_.eulerAngles();
      case TransformProperty::LocalAngles: return transform_.localEulerAngles();
      case TransformProperty::LocalScale: return transform_.localScale();
    }
    return {};
  }
  void write(const core::Vec3& v) override {
    switch (property_) {
      case TransformProperty::Position: transform_.setPosition(v); return;
      case TransformProperty::LocalPosition: transform_.setLocalPosition(v); return;
      case TransformProperty::Angles: transform_.setEulerAngles(v); return;
      case TransformProperty::LocalAngles: transform_.setLocalEulerAngles(v); return;
      case TransformProperty::LocalScale: transform_.setLocalScale(v); return;
    }
  }

 private:
  core::Transform& transform_;  // the target: a dead one stops the tween before it is touched
  TransformProperty property_;
};

// A value handed to a callback, the current value kept in the node.
template <class T>
class CallbackValueNode final : public ValueNode<T> {
 public:
  CallbackValueNode(T from, std::function<void(T)> onValue) : current_(from), onValue_(std::move(onValue)) {}

 protected:
  T read() override { return current_; }
  void write(const T& v) override {
    current_ = v;
    if (onValue_) onValue_(v);
  }

 private:
  T current_;
  std::function<void(T)> onValue_;
};

}  // namespace tolvi::tween::detail
