/*
 * Converts between local and world space by walking up the parents, with no world values stored
 * here. The three local setters are where changes are counted and recorded; the world setters
 * convert and then go through them. The record is a ring of the latest kKept changes, from which
 * since lists what moved after a given count.
 */
#include "tolvi/core/transform.h"

#include <array>

#include "tolvi/core/moved_transforms.h"
#include "tolvi/core/object.h"

namespace tolvi::core {

namespace {
static_assert((moved_transforms::kKept & (moved_transforms::kKept - 1)) == 0, "the record's size is a power of two");
// Entry (n - 1) % kKept is the transform of the n-th change.
std::array<const Transform*, moved_transforms::kKept> gMoved{};

// Call after changed(): the slot comes from the count that includes this change.
void noteMoved(const Transform* t) { gMoved[(Transform::changes() - 1) & (moved_transforms::kKept - 1)] = t; }
}  // namespace

bool moved_transforms::since(std::uint64_t from, std::vector<const Transform*>& out) {
  const std::uint64_t now = Transform::changes();
  // Fails, leaving out untouched, when the count lies ahead or the ring has already overwritten
  // part of the range. With from equal to now it succeeds and adds nothing.
  if (from > now || now - from > kKept) return false;
  // Oldest change first; a transform changed twice is listed twice.
  for (std::uint64_t n = from; n < now; ++n) out.push_back(gMoved[n & (kKept - 1)]);
  return true;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  changed();
  noteMoved(this);
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  changed();
  noteMoved(this);
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  changed();
  noteMoved(this);
}

Vec3 Transform::position() const {
  const Object* parent = owner_.parent();
  if (parent == nullptr) return localPosition_;
  return parent->transform().transformPoint(localPosition_);
}

// Scale, then rotation, then translation, and after that the parent's; inverseTransformPoint
// undoes these in the reverse order.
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
  // An axis scaled to zero cannot be undone; its coordinate becomes 0 instead of infinity or NaN.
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
  // rotation() multiplies the parent's rotation from the left, so its inverse goes on the left
  // here.
  setLocalRotation(parent == nullptr ? world : parent->transform().rotation().inverse() * world);
}

// Multiplies the scales axis by axis up the chain and ignores rotations between them.
Vec3 Transform::lossyScale() const {
  const Object* parent = owner_.parent();
  return parent == nullptr ? localScale_ : Vec3::scale(parent->transform().lossyScale(), localScale_);
}

}  // namespace tolvi::core
