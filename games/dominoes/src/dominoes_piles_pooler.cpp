/*
 * Lends out ready-made scene objects for dominoes, empty slots and extras from three pools. A copy
 * is free exactly while it is inactive, so no separate list of used ones is kept. Each spawn
 * method finds its pool by tag, takes a free copy or makes one more, prepares it and activates it.
 * `ResetAllPiles` makes every copy free again.
 */
#include "dominoes_piles_pooler.h"

#include "dominoes_tile_names.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesPilesPooler || ";

void idle(core::Object* copy, core::Object* parent) {
  copy->setActive(false);
  if (parent != nullptr) copy->setParent(parent, false);
  // Set after the parenting, so the copy ends at local scale 1 whatever its scale was before.
  copy->transform().setLocalScale({1, 1, 1});
}

}  // namespace

// Without a factory, or when the factory gives nothing, the result is null and the list does not
// grow, so its users need no null test.
core::Object* DominoesPilesPooler::makeCopy(Pool& pool) {
  if (!pool.Piles) return nullptr;
  core::Object* copy = pool.Piles(pool.position);
  if (copy == nullptr) return nullptr;
  idle(copy, pool.position);
  pool.pileList.push_back(copy);
  return copy;
}

void DominoesPilesPooler::CreatePools() {
  // A second call would add another full set of copies.
  if (created_) return;
  created_ = true;
  for (Pool* pool : {&pilesPools, &emptyPilesPool, &extraPilesPool}) {
    for (int i = 0; i < pool->size; ++i) makeCopy(*pool);
  }
}

DominoesPilesPooler::Pool* DominoesPilesPooler::poolOf(Pool& pool, std::string_view tag) {
  // A pool without a factory is treated like an unknown tag.
  return tag == pool.tag && pool.Piles ? &pool : nullptr;
}

// The copy comes back still inactive. The caller must activate it before the next call, or the
// same one is handed out twice.
core::Object* DominoesPilesPooler::take(Pool& pool) {
  for (core::Object* copy : pool.pileList) {
    if (!copy->activeSelf()) return copy;
  }
  core::logInfo(std::string(kPrefix) + "every \"" + pool.tag + "\" is in use: one more is made");
  return makeCopy(pool);
}

DominoesDiceController* DominoesPilesPooler::SpawnFromPiles(std::string_view tag, core::Object* parent, std::string_view piles) {
  Pool* pool = poolOf(pilesPools, tag);
  if (pool == nullptr) {
    core::logError(std::string(kPrefix) + "Can't spawn " + std::string(tag) + " don't excist.");
    return nullptr;
  }
  // The name is read before a copy is taken, so a bad one costs nothing. The log shows at most its
  // first 40 characters.
  const auto pips = readPips(piles);
  if (!pips) {
    core::logError(std::string(kPrefix) + "no tile name: \"" + std::string(piles.substr(0, 40)) + "\"; nothing spawned");
    return nullptr;
  }
  core::Object* copy = take(*pool);
  auto* tile = copy != nullptr ? copy->getComponent<DominoesDiceController>() : nullptr;
  // A copy without the tile component stays inactive and therefore free.
  if (tile == nullptr) return nullptr;
  if (parent != nullptr) {
    copy->transform().setPosition(parent->transform().position());
    copy->setParent(parent, true);
  }
  copy->transform().setLocalScale({1, 1, 1});
  tile->SetUpperLowerDiceValues(pips->first, pips->second);
  if (tile->DiceSprite) tile->DiceSprite->setSprite(PilesSprite(faceIndex(*pips)));
  tile->isPlaced = false;
  copy->setActive(true);
  tile->touchable = false;
  return tile;
}

core::Object* DominoesPilesPooler::SpawnFromEmptyPiles(std::string_view tag, core::Object* position) {
  Pool* pool = poolOf(emptyPilesPool, tag);
  if (pool == nullptr) {
    core::logError(std::string(kPrefix) + "Can't spawn Empty Piles " + std::string(tag) + " don't excist.");
    return nullptr;
  }
  core::Object* copy = take(*pool);
  if (copy == nullptr) return nullptr;
  // An empty slot is only moved to the place, whereas an extra becomes its child.
  if (position != nullptr) copy->transform().setPosition(position->transform().position());
  if (auto* rect = tolvi::ui::rectOf(copy)) rect->setSizeDelta({60, 100});
  copy->transform().setLocalScale({1, 1, 1});
  if (auto* image = copy->getComponent<tolvi::ui::Image>()) image->setSprite(defaltSprite);
  copy->setActive(true);
  return copy;
}

core::Object* DominoesPilesPooler::SpawnFromExtraPiles(std::string_view tag, core::Object* position) {
  Pool* pool = poolOf(extraPilesPool, tag);
  if (pool == nullptr) {
    core::logError(std::string(kPrefix) + "Can't spawn Extra Piles " + std::string(tag) + " don't excist.");
    return nullptr;
  }
  core::Object* copy = take(*pool);
  if (copy == nullptr) return nullptr;
  if (position != nullptr) copy->setParent(position, false);
  copy->transform().setLocalScale({1, 1, 1});
  copy->setActive(true);
  return copy;
}

std::shared_ptr<tolvi::ui::Sprite> DominoesPilesPooler::PilesSprite(int index) const {
  // An index outside the table gives no sprite instead of reading past its end.
  if (index < 0 || static_cast<std::size_t>(index) >= AllDiceSprite.size()) return nullptr;
  return AllDiceSprite[static_cast<std::size_t>(index)];
}

// Copies of all three pools go under the domino pool's parent. Tiles also reset their own state,
// and slots get back the size they have at spawn.
void DominoesPilesPooler::ResetAllPiles() {
  core::Object* home = pilesPools.position;
  for (core::Object* copy : pilesPools.pileList) {
    idle(copy, home);
    if (auto* tile = copy->getComponent<DominoesDiceController>()) tile->ResetDice();
  }
  for (core::Object* copy : emptyPilesPool.pileList) {
    idle(copy, home);
    if (auto* rect = tolvi::ui::rectOf(copy)) {
      rect->setSizeDelta({60, 100});
      rect->setAnchoredPosition({0, 0});
    }
  }
  for (core::Object* copy : extraPilesPool.pileList) idle(copy, home);
}

}  // namespace Dominoes
