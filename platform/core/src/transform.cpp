#include "tolvi/core/transform.h"

#include "tolvi/core/object.h"

namespace tolvi::core {

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  changed();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  changed();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  changed();
}

Vec3 Transform::position() const {
  const Object* parent = owner_.parent();
  if (parent == nullptr) return localPosition_;
  return parent->transform().transformPoint(localPosition_);
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = Vec3::scale(localScale_, local);
  p = localRotation_.rotate(p) + localPosition_;
  const Object* parent = owner_.parent();
  return parent == nullptr ? p : parent->transform().transformPoint(p);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Object* parent = owner_.parent();
  Vec3 p = parent == nullptr ? world : parent->transform().inverseTransformPoint(world);
  p = localRotation_.inverse().rotate(p - localPosition_);
  auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::setPosition(Vec3 world) {
  const Object* parent = owner_.parent();
  setLocalPosition(parent == nullptr ? world : parent->transform().inverseTransformPoint(world));
}

Quat Transform::rotation() const {
  const Object* parent = owner_.parent();
  return parent == nullptr ? localRotation_ : parent->transform().rotation() * localRotation_;
}

void Transform::setRotation(Quat world) {
  const Object* parent = owner_.parent();
  setLocalRotation(parent == nullptr ? world : parent->transform().rotation().inverse() * world);
}

Vec3 Transform::lossyScale() const {
  const Object* parent = owner_.parent();
  return parent == nullptr ? localScale_ : Vec3::scale(parent->transform().lossyScale(), localScale_);
}

}  // namespace tolvi::core
