/*
 * Spins the ring by composing a small z rotation onto its current local rotation, so its starting
 * angle is kept.
 */
#include "ludo_number_ring_control.h"

#include "tolvi/core/object.h"

namespace LudoClassic {

void LudoNumberRingControl::onUpdate(const tolvi::core::FrameTime&) {
  tolvi::core::Transform& t = object().transform();
  t.setLocalRotation(t.localRotation() * tolvi::core::Quat::euler(0, 0, kDegreesPerFrame));
}

}  // namespace LudoClassic
