/*
 * Small float value types whose operators return new values, with only the compound assignments
 * changing their operand in place. A rotation starts as degrees, becomes a half-angle quaternion
 * in axisAngle, is combined by the quaternion product and reaches a vector through rotate. That
 * path relies on unit-length quaternions: axisAngle builds them, and normalized restores the
 * length after arithmetic has let it drift. Equality operators compare components exactly, so
 * computed values need a tolerance.
 */
#pragma once
// Vectors, rotations and colours shared by every layer. Angles are in degrees; Euler angles
// follow the engine convention the games were written against: rotation about Z, then X, then Y.

#include <algorithm>
#include <cmath>

namespace tolvi::core {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  static constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped, so values outside 0 to 1 extrapolate: from 0 to 10, t = 1.5 gives 15.
  // Callers that need to stay between the ends can pass t through clamp01.
  static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Lets a Vec2 stand wherever a Vec3 is expected, in the plane z = 0; going back through xy()
  // drops z.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Operand order matters: x cross y gives +z, and swapping the two negates the result.
  // Quat::rotate depends on this sign.
  static constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }

  static Quat axisAngle(Vec3 axis, float degrees) {
    float len = axis.length();
    // A zero axis has no direction, so it yields the identity instead of dividing by zero below.
    if (len == 0) return {};
    float h = degrees * kDegToRad * 0.5f;
    // Dividing by the length here normalizes the axis, so callers may pass one of any nonzero
    // length. Axis {0, 0, 2} at 90 degrees gives s = 0.7071 / 2, hence z = 0.7071 and w = 0.7071.
    float s = std::sin(h) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
  }
  // Z first, then X, then Y (as the engine applies Euler angles).
  static Quat euler(Vec3 deg) {
    // The rightmost factor acts first. With x = 90 and z = 90, {1, 0, 0} goes to {0, 1, 0} by Z
    // and then to {0, 0, 1} by X; the reverse order would end at {0, 1, 0}.
    return axisAngle({0, 1, 0}, deg.y) * axisAngle({1, 0, 0}, deg.x) * axisAngle({0, 0, 1}, deg.z);
  }
  static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
  // Angles in [0, 360).
  Vec3 eulerAngles() const;

  // a * b rotates by b and then by a, so swapping the operands generally changes the result.
  constexpr Quat operator*(Quat b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
            w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  // Expands q * v * inverse(q) into two cross products, which holds only for a unit quaternion.
  // For 90 degrees about Z and v = {1, 0, 0}, t is {0, 1.414, 0}, t * w adds {0, 1, 0} and the
  // last cross adds {-1, 0, 0}, giving {0, 1, 0}.
  constexpr Vec3 rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
  }
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
  Quat normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n == 0 ? Quat{} : Quat{x / n, y / n, z / n, w / n};
  }
  // For unit quaternions, both 1 and -1 mean the same rotation, since q and -q turn a vector
  // alike; operator== still tells those two apart.
  static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Quat slerp(Quat a, Quat b, float t);
  static float angle(Quat a, Quat b);
  constexpr bool operator==(const Quat&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Channels are not clamped: 255 maps to 1, and larger inputs go above 1.
  static constexpr Color rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
  }
  // Near-equality used to compare colours the games set and read back.
  static bool nearlyEqual(Color p, Color q) {
    float dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b, da = p.a - q.a;
    // Compares the squared distance, so the tolerance is about 0.00001 across all four channels
    // together. One 8-bit step, about 0.0039, still counts as different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
  }
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace tolvi::core
