#pragma once
// The world a component joins when it is enabled.

#include "tolvi/core/component.h"

namespace tolvi::physics {
class PhysicsWorld;
}

namespace tolvi::physics::detail {

// The world of the component's engine; nullptr (and one warning per run) without one.
PhysicsWorld* worldFor(const core::Component& component);

}  // namespace tolvi::physics::detail
