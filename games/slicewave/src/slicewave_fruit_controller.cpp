/*
 * Carries one thrown fruit from flight to its cut or miss. A trigger contact is sorted by the
 * other object's tag: the lower boundary leads to Missed, a live blade hands the fruit to
 * BladeSpawn. SliceFruit swaps the whole model for the halves and pushes them apart.
 * Spawner::isSpawn and the screens' isWin decide whether a miss counts.
 */
#include "slicewave_fruit_controller.h"

#include <cmath>
#include <vector>

#include "slicewave_all_action.h"
#include "slicewave_all_tags.h"
#include "slicewave_blade_slice.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_sliced_fruit.h"
#include "slicewave_socket_event_sender.h"
#include "slicewave_spawner.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/log.h"

namespace Slicewave {

namespace core = tolvi::core;
using tolvi::physics::ForceMode;
using tolvi::physics::RigidBody;

void FruitController::onWake() {
  object().setTag(AllTags::Fruit);
  body_ = getComponent<RigidBody>();
}

// Looks once more for the body, in case it was added after this component woke.
void FruitController::onStart() {
  if (body_ == nullptr) body_ = getComponent<RigidBody>();
}

void FruitController::onFixedUpdate(double) {
  if (body_ != nullptr) body_->addTorque(kSpin);
}

void FruitController::onTriggerEnter(tolvi::physics::Collider& other) {
  if (other.object().compareTag(AllTags::DownCol)) {
    Missed(other.object());
    return;
  }
  if (!other.object().compareTag(AllTags::Blade)) return;
  const UIManager* screens = UIManager::instance();
  BladeSpawn* blades = BladeSpawn::instance();
  // A missing BladeSpawn stops the cut, but a missing UIManager does not: it counts as a game not
  // yet won.
  if (blades == nullptr || !blades->isBlade || (screens != nullptr && screens->isWin)) return;
  auto* blade = other.object().getComponent<BladeSlice>();
  if (blade == nullptr) return;
  blades->FruitCut(*this, *blade);
}

void FruitController::Missed(const core::Object& boundary) {
  const UIManager* screens = UIManager::instance();
  const bool over = screens != nullptr && screens->isWin;
  // Logged before the check below, so misses that are then ignored show up too.
  core::logInfo(std::string("FruitController || miss || isWin ") + (over ? "True" : "False") + " || isSpawn " +
                (Spawner::isSpawn ? "True" : "False") + " || " + object().name());
  if (!Spawner::isSpawn || over) return;
  AllAction::PlaySoundEvent()(SoundEffects::MissFruit);
  if (auto* blades = BladeSpawn::instance()) ++blades->lifeUpdate;
  if (auto* sender = SocketEventSender::Inst()) AllAction::DataSendToServer()(sender->SendMissFruit(myIndex));
  if (!missCross) return;
  core::Object* cross = core::instantiate(missCross, nullptr);
  if (cross == nullptr) return;
  cross->setName("MissCross");
  // The cross takes the fruit's x but the boundary's height: with the boundary at y = -7 it stands
  // at -7 + 3.8 = -3.2.
  cross->transform().setPosition({transform().position().x, boundary.transform().position().y + kMissCrossRise, 0});
  core::destroy(cross, kMissCrossSeconds);
}

void FruitController::SliceFruit(core::Vec3 direction, core::Vec3 position, float) {
  if (wholeFruit != nullptr) wholeFruit->setActive(false);
  if (slicedFruit != nullptr) slicedFruit->setActive(true);
  if (juice != nullptr) juice->play();
  std::vector<RigidBody*> halves;
  if (slicedFruit != nullptr) {
    for (int i = 0; i < slicedFruit->childCount(); ++i) {
      if (auto* half = slicedFruit->child(i)->getComponent<RigidBody>()) halves.push_back(half);
    }
  }
  // Both halves take over the whole fruit's velocity and so keep to its path; the impulses below
  // only add to it.
  const core::Vec3 velocity = body_ != nullptr ? body_->velocity() : core::Vec3{};
  for (RigidBody* half : halves) half->setVelocity(velocity);
  // Radians become degrees, then a quarter turn is added: a blade moving right (1, 0) gives 0 + 90
  // = 90, one moving straight up gives 180.
  const float angle = std::atan2(direction.y, direction.x) * 57.29578f + 90;
  if (slicedFruit != nullptr) slicedFruit->transform().setRotation(core::Quat::euler(0, 0, angle));
  AllAction::SpawnSplash()(transform(), color, angle);
  // The models are already swapped and the splash sent, so a fruit short of halves still looks cut
  // but gets no push.
  if (halves.size() < 2) {
    core::logWarning("FruitController || SliceFruit || " + object().name() + " has no two halves");
    return;
  }
  // A fruit at y = 2 cut by a blade at y = 1 is above, so child 1 is pushed left and child 0
  // right. Equal heights count as above.
  bool above = transform().position().y >= position.y;
  if (isOppositeRotation) above = !above;
  RigidBody* r1 = above ? halves[1] : halves[0];
  RigidBody* r2 = above ? halves[0] : halves[1];
  r1->addForce(kLeftHalfPush, ForceMode::Impulse);
  r2->addForce(kRightHalfPush, ForceMode::Impulse);
  if (auto* spin = r1->getComponent<SlicedFruit>()) {
    spin->minValue = 90;
    spin->maxValue = 360;
  }
  // Opposite sign to the other half's range, which leaves minValue above maxValue here.
  if (auto* spin = r2->getComponent<SlicedFruit>()) {
    spin->minValue = -90;
    spin->maxValue = -360;
  }
}

}  // namespace Slicewave
