/*
 * Passes the screens' play calls on to the spawner, the blades and the result sequences, looking
 * each singleton up per call and doing nothing when it is absent. The freeze and the resume are
 * its own work: a freeze copies the spawner's airborne lists into the UI manager and stores each
 * body's vertical speed, and a resume reads both back to send the bodies on. The lists in the UI
 * manager are thus the shared state between the two halves, and whatever destroys the airborne
 * objects has to empty them as well.
 */
#include "slicewave_table_play.h"

#include "slicewave_blade_spawn.h"
#include "slicewave_bomb.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_result_sequences.h"
#include "slicewave_spawner.h"
#include "slicewave_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/physics/rigid_body.h"

namespace Slicewave {

namespace core = tolvi::core;
using tolvi::physics::Freeze;

namespace {

// A body frozen while it rose is pushed on along its launch direction; a falling one falls on from
// rest (freezing took its speed).
void flyOn(tolvi::physics::RigidBody* body, float velocityY, const core::Ref<core::Object>& origin, float push) {
  if (body == nullptr) return;
  body->setFrozen(Freeze::None);
  // The launch direction is the origin's local up axis: an unrotated origin with a push of 20
  // gives an impulse of (0, 20, 0). A stored speed of exactly 0 counts as falling.
  if (velocityY > 0 && origin) {
    body->addForce(origin->transform().rotation().rotate({0, 1, 0}) * push, tolvi::physics::ForceMode::Impulse);
  }
}

}  // namespace

void TablePlay::CopyFruits(const std::vector<std::string>& names) {
  if (auto* spawner = Spawner::instance()) spawner->CopyFruits(names);
}

void TablePlay::SpawnServerFruit(const std::vector<int>& fruits, const std::vector<int>& spawnPoints) {
  if (auto* spawner = Spawner::instance()) spawner->SpawnServerFruit(fruits, spawnPoints);
}

// Needs both singletons, since the lists come from one and are kept in the other. Fruit components
// are also disabled here and enabled again by ResumeFrozenFruit; bombs are only frozen.
void TablePlay::FreezeAllFruit() {
  Spawner* spawner = Spawner::instance();
  UIManager* screens = UIManager::instance();
  if (spawner == nullptr || screens == nullptr) return;
  // Copies, not references: the resume works on what was in the air at this moment, whatever the
  // spawner does with its own lists later.
  screens->oldFruitList = spawner->spawnedFruitsList;
  screens->oldBombList = spawner->spawnedBombList;
  core::logInfo("FreezeAllFruit || fruit " + std::to_string(screens->oldFruitList.size()) + " || bombs " +
                std::to_string(screens->oldBombList.size()));
  for (const auto& ref : screens->oldFruitList) {
    auto* fruit = ref ? ref->getComponent<FruitController>() : nullptr;
    if (fruit == nullptr || fruit->body() == nullptr) continue;
    // A second freeze (focus lost, then the pause) would save the standstill and lose the push.
    if (fruit->body()->frozen() != Freeze::All) fruit->velocityY = fruit->body()->velocity().y;
    fruit->body()->setFrozen(Freeze::All);
    fruit->setEnabled(false);
    core::logInfo("FreezeAllFruit || " + ref->name() + " || " + std::to_string(fruit->velocityY));
  }
  for (const auto& ref : screens->oldBombList) {
    auto* bomb = ref ? ref->getComponent<Bomb>() : nullptr;
    if (bomb == nullptr || bomb->body() == nullptr) continue;
    // Same guard as for the fruit: a bomb already frozen keeps the speed saved by the first
    // freeze.
    if (bomb->body()->frozen() != Freeze::All) bomb->velocityY = bomb->body()->velocity().y;
    bomb->body()->setFrozen(Freeze::All);
  }
}

void TablePlay::DestroyAllInAir() {
  if (auto* spawner = Spawner::instance()) spawner->DestroyAll();
  if (auto* screens = UIManager::instance()) {
    // With the lists empty, the resume countdown finds nothing to release and skips both resume
    // calls.
    screens->oldFruitList.clear();
    screens->oldBombList.clear();
  }
}

void TablePlay::SetSpawn(bool on) { Spawner::isSpawn = on; }

void TablePlay::SetBlade(bool on) {
  if (auto* blades = BladeSpawn::instance()) blades->isBlade = on;
}

void TablePlay::CloseCutWindow() {
  if (auto* blades = BladeSpawn::instance()) blades->CloseWindow();
}

// Called from UIManager::ResetData. Blades stay off until SetBlade(true), which the resume
// countdown calls at its end; fruit in the air and the frozen lists are not touched here.
void TablePlay::ResetForScreens() {
  if (auto* blades = BladeSpawn::instance()) {
    blades->ForgetCutWindows();
    blades->isBlade = false;
    blades->lifeUpdate = 0;
  }
  if (auto* spawner = Spawner::instance(); spawner != nullptr && spawner->tempCol != nullptr) {
    spawner->tempCol->setActive(false);
  }
}

void TablePlay::HideStrike() {
  if (auto* spawner = Spawner::instance()) spawner->HideStrike();
}

void TablePlay::EnableBladeInput() {
  if (auto* spawner = Spawner::instance()) spawner->StopBladeSlice(true);
}

void TablePlay::ResetAllGame() {
  if (auto* spawner = Spawner::instance()) spawner->ResetAllGame();
  if (auto* blades = BladeSpawn::instance()) {
    blades->ResetAllGame();
    // A strike's flash cut short by play again would leave the blade input off for good.
    blades->setEnabled(true);
  }
}

}  // namespace Slicewave

namespace Slicewave {

// The list is emptied at the end, so a second call without a new freeze pushes nothing twice.
void TablePlay::ResumeFrozenFruit() {
  UIManager* screens = UIManager::instance();
  if (screens == nullptr) return;
  for (const auto& ref : screens->oldFruitList) {
    auto* fruit = ref ? ref->getComponent<FruitController>() : nullptr;
    if (fruit == nullptr) continue;
    flyOn(fruit->body(), fruit->velocityY, fruit->fruitOrigin, 20);
    fruit->setEnabled(true);
  }
  screens->oldFruitList.clear();
}

void TablePlay::ResumeFrozenBombs() {
  UIManager* screens = UIManager::instance();
  if (screens == nullptr) return;
  for (const auto& ref : screens->oldBombList) {
    auto* bomb = ref ? ref->getComponent<Bomb>() : nullptr;
    // Bombs get 18 where fruit get 20, and have no component to enable, as the freeze left theirs
    // on.
    if (bomb != nullptr) flyOn(bomb->body(), bomb->velocityY, bomb->bombOrigin, 18);
  }
  screens->oldBombList.clear();
}

// These five only forward the message and return the routine; starting it is up to the caller.
core::Routine TablePlay::GameOverDataSet(GameOverMain message) { return ResultSequences::GameOverDataSet(std::move(message)); }
core::Routine TablePlay::TieDataSet(TieResMain message) { return ResultSequences::TieDataSet(std::move(message)); }
core::Routine TablePlay::WinningDataSet(WinningRootMain message) { return ResultSequences::WinningDataSet(std::move(message)); }
core::Routine TablePlay::SingleWinningDataSet(SingleWinnerMain message) {
  return ResultSequences::SingleWinningDataSet(std::move(message));
}
core::Routine TablePlay::RejoinDataSet(RejoinMain message) { return ResultSequences::RejoinDataSet(std::move(message)); }

}  // namespace Slicewave
