// A bomb struck by a live blade: the vibration and the reason, its lone cut report 0.21 s later,
// misses no longer counted, the blade input off until the flash has faded, the explosion's rays,
// the extra floor, and the bomb's end 4.5 s later; nothing once the player's match is over or
// while the blades are not live.

#include <gtest/gtest.h>

#include "slicewave_blade_spawn.h"
#include "slicewave_bomb.h"
#include "slicewave_spawner.h"
#include "slicewave_world.h"
#include "tolvi/ui/effects.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;
using tolvi::core::Vec3;

struct BombTable {
  BombTable() {
    world.loadTable();
    // No server here: the reachability poll's reconnect would reset the screens every second.
    world.connection().StopPoll();
    world.receive("DEFAULT_FRUITS", {{"defaultFruits", kFruits}});
    world.screens().OnlyOnePanelOn(GamePanels::Gameplay);
    world.screens().isBladeShow = true;
    BladeSpawn::instance()->isBlade = true;
    AllAction::DataSendToServer().join([this](const std::string& text) { sent.push_back(json::parse(text)); });
  }
  Bomb* holdBomb(Vec3 at) {
    world.receive("RANDOM_FRUITS_SINGLE", {{"Fruits", {2}}, {"Spawn_point", {2}}});
    world.frame(0);
    auto* bomb = Spawner::instance()->spawnedBombList.back()->getComponent<Bomb>();
    bomb->body()->setVelocity({});
    bomb->body()->setFrozen(tolvi::physics::Freeze::All);
    bomb->transform().setPosition(at);
    return bomb;
  }
  void touch(bool down, Vec3 at) {
    auto screen = world.ui.worldToScreen(at);
    if (down) {
      world.ui.input().touchDown(0, screen);
    } else {
      world.ui.input().touchMove(0, screen);
    }
    world.frame(kStep);
  }
  // The blade beside the bomb, then over it; the contact comes in the next fixed step.
  void slash(Vec3 at) {
    touch(true, {at.x - 1.5f, at.y, 0});
    touch(false, at);
    world.frame(kStep);
  }
  void steps(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) world.frame(kStep);
  }
  std::vector<json> cuts() const {
    std::vector<json> out;
    for (const json& s : sent) {
      if (s.value("EVENT", "") == "CUT_FRUIT") out.push_back(s["data"]["Cut_Fruits"]);
    }
    return out;
  }
  SlicewaveWorld world;
  std::vector<json> sent;
};

TEST(SlicewaveBombStrike, ALiveBladeOnABombEndsThePlayersMatchInItsSteps) {
  BombTable t;
  Bomb* bomb = t.holdBomb({0, 0, 0});
  const tolvi::core::Ref<tolvi::core::Object> root(&bomb->object());
  const int pulses = t.world.scope.device.vibrations().pulses;
  t.slash({0, 0, 0});
  EXPECT_EQ(t.world.scope.device.vibrations().pulses, pulses + 1);
  EXPECT_EQ(SlicewaveWorld::text(t.world.screens().reasonTxt), "YOU STRUCK A BOMB");
  EXPECT_FALSE(Spawner::isSpawn) << "misses no longer count";
  EXPECT_EQ(Spawner::hitBomb.get(), root.get());
  EXPECT_FALSE(BladeSpawn::instance()->enabled()) << "blade input off";
  tolvi::core::Object* blade = t.world.engine.findByName("Touch 0");
  EXPECT_TRUE(blade == nullptr || !blade->activeSelf()) << "the blade that touched it is put away";
  EXPECT_EQ(bomb->body()->frozen(), tolvi::physics::Freeze::All);
  EXPECT_TRUE(Spawner::instance()->tempCol->activeSelf());
  EXPECT_TRUE(Spawner::instance()->spawnedBombList.empty());
  EXPECT_GE(t.world.soundCalls("Effects", "BombExplode"), 1u);
  t.steps(0.18);
  EXPECT_TRUE(t.cuts().empty()) << "0.18 s";
  t.steps(0.06);
  EXPECT_EQ(t.cuts(), std::vector<json>{json::array({2})}) << "0.24 s: the bomb's index alone";
  // The rays: from 0.3 s one every 0.03 to 0.1 s, 10 or 11 of them (all made by 1.74 s).
  t.steps(1.5);
  const std::size_t rays = Spawner::allSpawnTriangle.size();
  EXPECT_TRUE(rays == 10 || rays == 11) << rays;
  for (const auto& ray : Spawner::allSpawnTriangle) {
    auto* picture = ray ? ray->getComponent<tolvi::ui::SpriteRenderer>() : nullptr;
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->sprite()) << "each ray is drawn from the scene's pictures";
    EXPECT_EQ(picture->sprite()->name(), "Ray");
  }
  // The flash: in 0.7 s, the game-over panel, 0.5 s, fading 0.7 s; then the blades again.
  t.steps(2.2);  // 3.94 s
  EXPECT_TRUE(t.world.shown(GamePanels::GameOver));
  EXPECT_FALSE(root->activeSelf()) << "hidden as the flash fades";
  EXPECT_TRUE(BladeSpawn::instance()->enabled());
  ASSERT_TRUE(root);
  t.steps(1.0);
  EXPECT_FALSE(root) << "4.5 s after the strike";
  EXPECT_EQ(t.cuts().size(), 1u);
  Spawner::isSpawn = true;
}

// Play again before the flash has faded (whose end gives the blades back): the reset hub does.
TEST(SlicewaveBombStrike, PlayAgainDuringTheStrikeGivesTheBladeInputBack) {
  BombTable t;
  t.holdBomb({0, 0, 0});
  t.slash({0, 0, 0});
  ASSERT_FALSE(BladeSpawn::instance()->enabled());
  t.steps(0.5);
  AllAction::ResetAll()();
  EXPECT_TRUE(BladeSpawn::instance()->enabled());
  EXPECT_TRUE(Spawner::isSpawn);
  EXPECT_FALSE(Spawner::instance()->tempCol->activeSelf());
}

TEST(SlicewaveBombStrike, ABladeOnABombDoesNothingOnceTheMatchIsOverOrWhileBladesAreNotLive) {
  for (const bool over : {true, false}) {
    SCOPED_TRACE(over ? "the player's match over" : "blades not live");
    BombTable t;
    Bomb* bomb = t.holdBomb({0, 0, 0});
    if (over) {
      // The blade moved onto the bomb just before the match ended; the contact comes after.
      t.touch(true, {-1.5f, 0, 0});
      t.touch(false, {0, 0, 0});
      t.world.screens().isWin = true;
      t.world.frame(kStep);
    } else {
      BladeSpawn::instance()->isBlade = false;
      t.slash({0, 0, 0});
    }
    t.steps(0.5);
    EXPECT_TRUE(Spawner::isSpawn);
    EXPECT_TRUE(BladeSpawn::instance()->enabled());
    EXPECT_TRUE(t.cuts().empty());
    EXPECT_TRUE(bomb->object().activeSelf());
    EXPECT_FALSE(Spawner::instance()->tempCol->activeSelf());
  }
}

}  // namespace
}  // namespace Slicewave::testing
