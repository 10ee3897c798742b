#pragma once
// The objects in the air: the match's templates in the server's order, and each launch the
// server names (which template from which spawn point).
//
// Rules:
// - The fruit index is the name's position in the server's list. A name the scene has no
//   template for leaves an empty slot (logged), so the later names keep their indexes; a launch
//   of an empty slot, or of an index or spawn point outside its list, makes nothing (logged).
// - After this client's third miss a launch still plays the throw sound and makes nothing.
// - Launched objects are roots of their own, so a boundary ends the whole of what touched it.
// - The very first launch after the scene loads is thrown with force 31, every later one with a
//   uniform force from `minForce` to `maxForce`, along the spawn point's up.

#include <string>
#include <vector>

#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace Slicewave {

// A fruit or bomb template of the scene, found by its object name.
struct FruitPrefab {
  std::string name;
  tolvi::core::Template make;
};

class Spawner : public tolvi::core::SingleComponent<Spawner, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr float kFirstForce = 31;
  static constexpr tolvi::core::Vec3 kGravity{0, -35, 0};
  static constexpr int kTargetFrameRate = 100;
  static constexpr int kMissesBeforeStop = 2;
  static constexpr int kRayAngles = 20;
  static constexpr float kRayAngleStep = -20;
  static constexpr double kShakeSeconds = 2;
  static constexpr float kShakeStrength = 3;
  static constexpr double kRaysAfter = 0.3;
  static constexpr double kRaySeconds = 4;

  static Spawner* instance() { return current(); }

  std::vector<FruitPrefab> fruitPrefabs;
  std::vector<tolvi::core::Object*> spawnPoints;
  // The match's templates by fruit index; nullptr is a name without a template.
  std::vector<const FruitPrefab*> storeFruits;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> spawnedFruitsList, spawnedBombList;
  float minForce = 26;
  float maxForce = 30;
  int firstCount = 1;
  float force = 0;
  tolvi::core::Object* tempCol = nullptr;
  // Shaken by a bomb strike.
  tolvi::core::Object* cam = nullptr;
  // One ray of a bomb's explosion.
  tolvi::core::Template trianglePrefab;
  // The rays' angles; each explosion adds its twenty.
  std::vector<float> angles;

  static inline bool isSpawn = true;
  static inline tolvi::core::Ref<tolvi::core::Object> hitBomb;
  static inline std::vector<tolvi::core::Ref<tolvi::core::Object>> allSpawnTriangle;

  void CopyFruits(const std::vector<std::string>& fruitNames);
  void SpawnServerFruit(const std::vector<int>& fruitListIndex, const std::vector<int>& spawnIndex);
  void ActiveTempCol();
  // The blade input on or off.
  void StopBladeSlice(bool on);
  // The explosion at a struck bomb: the camera's shake, 10 or 11 rays, then the screens' flash.
  // Run by the bomb.
  tolvi::core::Routine SpawnTriangle(tolvi::core::Vec3 bombPos);
  // The flash begins to fade: the struck bomb and its rays hidden.
  void HideStrike();
  // Every fruit and bomb in the air destroyed and both lists emptied.
  void DestroyAll();
  void ResetAllGame();

 protected:
  void onWake() override;
  void onStart() override;

 private:
  tolvi::core::Object* launch(const FruitPrefab& prefab, int index, tolvi::core::Object& point);
};

}  // namespace Slicewave
