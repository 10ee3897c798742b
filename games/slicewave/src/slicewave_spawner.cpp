/*
 * Launches fruit and bombs at the server's word and keeps references to them until they are
 * cleared. `CopyFruits` must run first, since `SpawnServerFruit` looks its indexes up in
 * `storeFruits` before `launch` creates, places and throws each object. A bomb strike takes a path
 * of its own: `SpawnTriangle` draws the rays and starts the screens' flash, and `HideStrike` hides
 * the rays together with the struck bomb.
 */
#include "slicewave_spawner.h"

#include "slicewave_all_action.h"
#include "slicewave_all_tags.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_bomb.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/device/device.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/physics/rigid_body.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/effects.h"

namespace Slicewave {

namespace core = tolvi::core;

void Spawner::onWake() {
  if (auto* device = tolvi::device::Device::current()) device->setTargetFrameRate(kTargetFrameRate);
  isSpawn = true;
}

void Spawner::onStart() {
  if (auto* world = tolvi::physics::PhysicsWorld::of(engine())) world->setGravity(kGravity);
}

void Spawner::CopyFruits(const std::vector<std::string>& fruitNames) {
  // The slots point into `fruitPrefabs`, so that vector must not grow or be reordered while they
  // are in use. If two templates share a name, the first is taken.
  storeFruits.clear();
  core::logInfo(" Spawner || CopyFruits ");
  for (const std::string& name : fruitNames) {
    const FruitPrefab* found = nullptr;
    for (const FruitPrefab& prefab : fruitPrefabs) {
      if (prefab.name == name) {
        found = &prefab;
        break;
      }
    }
    // The index is the name's place in the server's list, template or not.
    if (found == nullptr) core::logWarning("Spawner || CopyFruits || no template named \"" + name.substr(0, 40) + "\"");
    // For the names A, X, B with no template for X the slots are A, null, B, and B keeps index 2.
    storeFruits.push_back(found);
  }
}

void Spawner::SpawnServerFruit(const std::vector<int>& fruitListIndex, const std::vector<int>& spawnIndex) {
  AllAction::PlaySoundEvent()(SoundEffects::ThrowFruit);
  const BladeSpawn* blades = BladeSpawn::instance();
  // The third miss makes `lifeUpdate` 3, which exceeds 2. Without a blade component the stop does
  // not apply.
  if (blades != nullptr && blades->lifeUpdate > kMissesBeforeStop) return;
  if (fruitListIndex.size() != spawnIndex.size()) {
    core::logWarning("Spawner || SpawnServerFruit || " + std::to_string(fruitListIndex.size()) + " fruit for " +
                     std::to_string(spawnIndex.size()) + " spawn points: the pairs there are");
  }
  // Three fruit with two spawn points launch two; the surplus is ignored after the warning.
  const std::size_t pairs = std::min(fruitListIndex.size(), spawnIndex.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    const int fruit = fruitListIndex[i];
    const int point = spawnIndex[i];
    // The range is tested before the slot is read, and a bad pair is skipped without holding up
    // the pairs after it.
    if (fruit < 0 || static_cast<std::size_t>(fruit) >= storeFruits.size() || storeFruits[static_cast<std::size_t>(fruit)] == nullptr) {
      core::logWarning("Spawner || SpawnServerFruit || no template at fruit index " + std::to_string(fruit));
      continue;
    }
    if (point < 0 || static_cast<std::size_t>(point) >= spawnPoints.size() || spawnPoints[static_cast<std::size_t>(point)] == nullptr) {
      core::logWarning("Spawner || SpawnServerFruit || no spawn point " + std::to_string(point));
      continue;
    }
    launch(*storeFruits[static_cast<std::size_t>(fruit)], fruit, *spawnPoints[static_cast<std::size_t>(point)]);
  }
}

core::Object* Spawner::launch(const FruitPrefab& prefab, int index, core::Object& point) {
  if (prefab.name == AllTags::Bomb) AllAction::PlaySoundEvent()(SoundEffects::ThrowBomb);
  core::Object* made = core::instantiate(prefab.make, nullptr);
  if (made == nullptr) return nullptr;
  made->transform().setPosition(point.transform().position());
  made->transform().setRotation(point.transform().rotation());
  if (auto* fruit = made->getComponent<FruitController>()) fruit->myIndex = index;
  if (auto* bomb = made->getComponent<Bomb>()) bomb->myIndex = index;
  // The tag picks the list and the origin, while the template's name picked the sound above. An
  // object with neither tag is still thrown but not tracked, so `DestroyAll` does not reach it.
  if (made->tag() == AllTags::Fruit) {
    if (auto* fruit = made->getComponent<FruitController>()) fruit->fruitOrigin = &point;
    spawnedFruitsList.emplace_back(made);
  } else if (made->tag() == AllTags::Bomb) {
    if (auto* bomb = made->getComponent<Bomb>()) bomb->bombOrigin = &point;
    spawnedBombList.emplace_back(made);
  }
  // `firstCount` falls to 0 after one launch and `ResetAllGame` does not restore it, so a second
  // match starts in the random range, 26 to 30 by default.
  force = firstCount == 1 ? kFirstForce : core::Random::shared().floatRange(minForce, maxForce);
  firstCount = 0;
  if (auto* body = made->getComponent<tolvi::physics::RigidBody>()) {
    // An unrotated point makes the first impulse (0, 31, 0); turning the point tilts the throw by
    // the same angle.
    body->addForce(point.transform().rotation().rotate({0, 1, 0}) * force, tolvi::physics::ForceMode::Impulse);
  }
  return made;
}

void Spawner::ActiveTempCol() {
  if (tempCol != nullptr) tempCol->setActive(true);
}

void Spawner::StopBladeSlice(bool on) {
  if (auto* blades = BladeSpawn::instance()) blades->setEnabled(on);
}

core::Routine Spawner::SpawnTriangle(core::Vec3 bombPos) {
  allSpawnTriangle.clear();
  // The angles run 0, -20, down to -380. As -360 and -380 repeat the directions of 0 and -20,
  // those two come up twice as often as the others; further sets from later strikes leave these
  // odds unchanged.
  for (int i = 0; i < kRayAngles; ++i) angles.push_back(kRayAngleStep * static_cast<float>(i));
  core::Random& random = core::Random::shared();
  if (cam != nullptr) {
    tolvi::tween::shakeRotation(cam->transform(), kShakeSeconds, kShakeStrength, {.vibrato = 200, .randomness = 90, .fadeOut = true})
        .setClock(core::ClockKind::Real);
  }
  co_await core::wait::seconds(kRaysAfter);
  // Up to 9 no draw can end the loop. At 10 a draw of 10 ends it and 11 lets one more ray through,
  // so both counts are equally likely; at 11 either draw ends it.
  for (int i = 0;; ++i) {
    // The bound is drawn anew before each ray: 10 or 11 rays.
    if (i >= random.intRange(10, 12)) break;
    core::Object* ray = trianglePrefab ? core::instantiate(trianglePrefab, nullptr) : nullptr;
    // Without a ray the loop ends early, but the flash after it still runs.
    if (ray == nullptr) break;
    allSpawnTriangle.emplace_back(ray);
    ray->transform().setPosition(bombPos);
    const float angle = angles[static_cast<std::size_t>(random.intRange(0, static_cast<int>(angles.size())))];
    ray->transform().setEulerAngles({0, 0, angle});
    if (auto* sprite = ray->getComponent<tolvi::ui::SpriteRenderer>()) {
      tolvi::tween::fade([sprite] { return sprite->color(); }, [sprite](const core::Color& c) { sprite->setColor(c); },
                         random.floatRange(0.3f, 0.6f), random.floatRange(0.5f, 0.8f), tolvi::tween::TweenTarget(ray))
          .setEase(tolvi::tween::Ease::InQuart)
          .setClock(core::ClockKind::Real);
    }
    co_await core::wait::seconds(random.floatRange(0.03f, 0.1f));
    // The delay counts from after the pause, so a ray lasts slightly longer than `kRaySeconds`.
    core::destroy(ray, kRaySeconds);
  }
  if (auto* screens = UIManager::instance()) screens->SplashScreenAnimation();
}

void Spawner::HideStrike() {
  if (hitBomb) hitBomb->setActive(false);
  for (const auto& ray : allSpawnTriangle) {
    // Rays may already have met their timed destruction, hence the test; those left are hidden and
    // still await it.
    if (ray) ray->setActive(false);
  }
}

void Spawner::DestroyAll() {
  for (auto* list : {&spawnedFruitsList, &spawnedBombList}) {
    for (const auto& ref : *list) {
      // Entries are not removed one by one here, so a list can hold references to objects that are
      // already gone.
      if (ref) core::destroy(ref.get());
    }
    list->clear();
  }
}

void Spawner::ResetAllGame() {
  if (tempCol != nullptr) tempCol->setActive(false);
  isSpawn = true;
  // As the table always did: only with both lists holding entries; the next sign-up answer
  // clears them otherwise.
  if (!spawnedFruitsList.empty() && !spawnedBombList.empty()) DestroyAll();
}

}  // namespace Slicewave
