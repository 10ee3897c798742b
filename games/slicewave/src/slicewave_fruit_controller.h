#pragma once
// One thrown fruit: its template index, the spawn point it flew from, its spin at every fixed
// step, the cut into two flying halves, and the miss when its whole model reaches the lower
// boundary. Freezing disables it (no spin, cut or miss); its whole model carries the trigger, so
// a cut fruit reports nothing more.

#include <memory>
#include <string>

#include "tolvi/audio/clip.h"

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/physics/collider.h"
#include "tolvi/physics/rigid_body.h"
#include "tolvi/ui/effects.h"

namespace Slicewave {

class FruitController : public tolvi::core::Component, public tolvi::physics::TriggerListener {
 public:
  static constexpr tolvi::core::Vec3 kSpin{7, 0, 7};
  static constexpr tolvi::core::Vec3 kLeftHalfPush{-3, 3, 2};
  static constexpr tolvi::core::Vec3 kRightHalfPush{3, 3, 2};
  static constexpr float kMissCrossRise = 3.8f;
  static constexpr double kMissCrossSeconds = 0.8;

  std::string typeName() const override { return "FruitController"; }

  tolvi::core::Object* wholeFruit = nullptr;
  tolvi::core::Object* slicedFruit = nullptr;
  tolvi::ui::ParticleSystem* juice = nullptr;
  tolvi::core::Color color = tolvi::core::Color::white();
  tolvi::core::Template missCross;
  std::shared_ptr<const tolvi::audio::AudioClip> fruitCutSoundEffect;
  int myIndex = -1;
  tolvi::core::Ref<tolvi::core::Object> fruitOrigin;
  float velocityY = 0;
  bool isOppositeRotation = false;

  tolvi::physics::RigidBody* body() const { return body_; }

  // Cuts the fruit: `direction` is the blade's last movement, `position` the blade's place.
  void SliceFruit(tolvi::core::Vec3 direction, tolvi::core::Vec3 position, float force = 0);
  void onTriggerEnter(tolvi::physics::Collider& other) override;

 protected:
  void onWake() override;
  void onStart() override;
  void onFixedUpdate(double step) override;

 private:
  void Missed(const tolvi::core::Object& boundary);
  tolvi::physics::RigidBody* body_ = nullptr;
};

}  // namespace Slicewave
