#pragma once
// Hit areas: the 2D overlap test of UI objects (a dragged card over piles and other cards).
//
// Rules:
// - The area is the screen rect of the object's rect transform (its bounding box on the screen,
//   through the camera for world canvases), read at every step. An object without a rect
//   transform, or with an empty or degenerate rect, touches nothing.
// - Two areas touch while their rects overlap with a positive area; rects that only share an
//   edge do not touch. Every pair of areas is tested, whichever of them moved.
// - A pair that starts touching gives a begin, one that stops an end, to the enabled
//   `HitAreaListener` components of both objects, each told the other area (its object's name
//   and tag say what it is).
// - Switching an area off (disabling the component, deactivating or destroying its object)
//   takes it out of the world at once: its contacts are dropped without end events, on either
//   side, and no event of the current step still names it. Switching it on again reports a
//   begin for everything it overlaps at the next step, even when nothing moved.
// - An object whose destroy was asked for is gone for the world from that moment.

#include <cstdint>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/geometry.h"

namespace tolvi::physics {

class PhysicsWorld;
namespace detail {
class HitAreaSpace;
}

class HitArea final : public core::Component {
 public:
  std::string typeName() const override { return "HitArea"; }
  // In the world now (enabled, active, with a world to be in).
  bool inWorld() const { return id_ != 0; }
  // The screen rect read at the last step (empty when it was not tested).
  ui::Rect lastRect() const { return lastRect_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class detail::HitAreaSpace;
  PhysicsWorld* world_ = nullptr;
  std::uint64_t id_ = 0;
  ui::Rect lastRect_{};
};

// Mix into a component (next to `core::Component`) to hear the hit areas of its object.
class HitAreaListener {
 public:
  virtual ~HitAreaListener() = default;
  virtual void onTouchBegin(HitArea& other) { (void)other; }
  virtual void onTouchEnd(HitArea& other) { (void)other; }
};

}  // namespace tolvi::physics
