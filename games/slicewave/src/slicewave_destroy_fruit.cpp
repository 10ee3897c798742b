/*
 * Takes the root object of whatever touches the boundary out of the spawner's and the screens'
 * lists, then destroys it, so those lists keep no reference to a fruit on its way out.
 */
#include "slicewave_destroy_fruit.h"

#include <algorithm>

#include "slicewave_all_tags.h"
#include "slicewave_spawner.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/log.h"

namespace Slicewave {

namespace core = tolvi::core;

namespace {

// References already gone empty are dropped as well, so each call also sweeps out other ended
// objects.
void forget(std::vector<core::Ref<core::Object>>& list, const core::Object* o) {
  list.erase(std::remove_if(list.begin(), list.end(), [o](const core::Ref<core::Object>& r) { return !r || r.get() == o; }),
             list.end());
}

}  // namespace

// Tagged when it wakes (not when it starts) so the first step's contacts already see the tag.
void DestroyFruit::onWake() { object().setTag(AllTags::DownCol); }

void DestroyFruit::onTriggerEnter(tolvi::physics::Collider& other) {
  core::Object& root = other.root();
  // A root already being destroyed is skipped, so a further contact does not repeat the work.
  if (root.destroying()) return;
  if (auto* spawner = Spawner::instance()) {
    forget(spawner->spawnedFruitsList, &root);
    if (root.compareTag(AllTags::Bomb)) forget(spawner->spawnedBombList, &root);
  }
  if (auto* screens = UIManager::instance()) forget(screens->oldFruitList, &root);
  core::logInfo("DESTROY  OBJECT || " + root.name());
  core::destroy(&root, Spawner::isSpawn ? kDestroyDelay : 0);
}

}  // namespace Slicewave
