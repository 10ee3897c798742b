/*
 * Puts an area into its engine's world when it is enabled and takes it out of the world it joined
 * when disabled.
 */
#include "tolvi/physics/hit_area.h"

#include "hit_area_space.h"
#include "tolvi/physics/physics_world.h"
#include "world_lookup.h"

namespace tolvi::physics {

void HitArea::onEnable() {
  if (PhysicsWorld* world = detail::worldFor(*this)) world->hitAreas().add(*this);
}

void HitArea::onDisable() {
  if (world_ != nullptr) world_->hitAreas().remove(*this);
}

}  // namespace tolvi::physics
