#pragma once
// One thrown fruit: its template index, the spawn point it flew from, and the spin it is given
// at every fixed step while it is enabled (freezing disables it).

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/physics/rigid_body.h"

namespace Slicewave {

class FruitController : public tolvi::core::Component {
 public:
  static constexpr tolvi::core::Vec3 kSpin{7, 0, 7};

  std::string typeName() const override { return "FruitController"; }

  tolvi::core::Object* wholeFruit = nullptr;
  tolvi::core::Object* slicedFruit = nullptr;
  tolvi::core::Color color = tolvi::core::Color::white();
  int myIndex = -1;
  tolvi::core::Ref<tolvi::core::Object> fruitOrigin;
  float velocityY = 0;
  bool isOppositeRotation = false;

  tolvi::physics::RigidBody* body() const { return body_; }

 protected:
  void onWake() override;
  void onStart() override;
  void onFixedUpdate(double step) override;

 private:
  tolvi::physics::RigidBody* body_ = nullptr;
};

}  // namespace Slicewave
