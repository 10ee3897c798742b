/*
 * Moves one blade along the finger and lets it cut only while it is fast enough. StartSlicing has
 * to come first, since ContinueSlicing returns until isSlicing is set. Each move leaves its step
 * in `direction`, which BladeSpawn::FruitCut hands to the fruit.
 */
#include "slicewave_blade_slice.h"

#include <cmath>
#include <limits>

#include "slicewave_all_tags.h"
#include "slicewave_blade_spawn.h"

namespace Slicewave {

namespace core = tolvi::core;

// Tagged when it wakes so the contacts of its first moving step already see the tag.
void BladeSlice::onWake() {
  object().setTag(AllTags::Blade);
  if (bladeCol == nullptr) bladeCol = getComponent<tolvi::physics::SphereCollider>();
}

void BladeSlice::onStart() {
  if (bladeCol == nullptr) bladeCol = getComponent<tolvi::physics::SphereCollider>();
}

void BladeSlice::SetColliders(bool on) {
  if (bladeCol != nullptr) bladeCol->setEnabled(on);
  if (bladeBoxCol != nullptr) bladeBoxCol->setEnabled(on);
}

void BladeSlice::StartSlicing(core::Vec3 currentPos) {
  transform().setPosition(currentPos);
  isSlicing = true;
  // Cleared after the jump, so no streak runs to the touch point.
  if (bladeTrail != nullptr) bladeTrail->clear();
  if (bladeChild != nullptr) bladeChild->clear();
}

void BladeSlice::ContinueSlicing(core::Vec3 currentPos, double frameSeconds) {
  if (!isSlicing) return;
  direction = currentPos - transform().position();
  const float moved = direction.length();
  // A step of 0.5 in 0.02 s gives 25, well above 0.01, so the colliders go on.
  if (frameSeconds > 0) {
    velocity = static_cast<float>(moved / frameSeconds);
  } else {
    velocity = moved > 0 ? std::numeric_limits<float>::infinity() : 0;
  }
  SetColliders(velocity > BladeSpawn::minSliceVelocity);
  transform().setPosition(currentPos);
}

}  // namespace Slicewave
