// The launches of the scene's own play: the templates by the server's list (a name without a
// template keeps the later indexes), the launches against the scripted server with their forces,
// the spins of every fixed step, the stop after three misses, outside indexes, freezing and the
// resets.

#include <gtest/gtest.h>

#include "scripted_server.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_bomb.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_spawner.h"
#include "slicewave_table_play.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;
using tolvi::physics::Freeze;
using tolvi::physics::RigidBody;

// Gives null for an empty or destroyed reference as well as for an object without a body.
RigidBody* bodyOf(const tolvi::core::Ref<tolvi::core::Object>& o) { return o ? o->getComponent<RigidBody>() : nullptr; }

// Uses loadTable(), so launches make real bodies in the physics world; with load() they would go
// to the recording play.
class SpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadTable();
    world.frame(0);
  }
  void templates(const json& names) { world.receive("DEFAULT_FRUITS", {{"defaultFruits", names}}); }
  // Both lists run in parallel: fruits[i] is a template index and points[i] the spawn point it
  // leaves from. Exactly one fruit goes out under the single event's name, any other number under
  // the plural one.
  void launch(const json& fruits, const json& points) {
    world.receive(fruits.size() == 1 ? "RANDOM_FRUITS_SINGLE" : "RANDOM_FRUITS", {{"Fruits", fruits}, {"Spawn_point", points}});
  }
  std::size_t throws() { return world.soundCalls("Effects", "ThrowFruit"); }
  SlicewaveWorld world;
};

TEST_F(SpawnerTest, AWorldOfItsOwnGravityAndTheBoundariesAroundTheView) {
  world.frame();
  EXPECT_EQ(world.physics.gravity(), (tolvi::core::Vec3{0, -35, 0}));
  tolvi::core::Object* field = world.engine.findByName("Playfield");
  ASSERT_NE(field, nullptr);
  auto* bounds = field->findChild("Boundaries");
  ASSERT_NE(bounds, nullptr);
  // The camera sees 1080 canvas pixels at 67.5 per unit: its top-right corner is (14.22, 8).
  const float x = 1920 / 67.5f / 2, y = 8;
  struct Case {
    const char* name;
    float x, y;
  };
  // The side walls and the floor lie 2 units outside the view, at x = -16.22 and 16.22 and y =
  // -10, while the two Temp colliders sit right on its lower and upper edges at y = -8 and 8.
  for (const Case& c : {Case{"LeftCol", -2 - x, 0}, Case{"RightCol", x + 2, 0}, Case{"DownCol", 0, -2 - y},
                        Case{"TempCol", 0, -y}, Case{"TempUpCol", 0, y}}) {
    auto* o = bounds->findChild(c.name);
    ASSERT_NE(o, nullptr) << c.name;
    EXPECT_NEAR(o->transform().position().x, c.x, 1e-3) << c.name;
    EXPECT_NEAR(o->transform().position().y, c.y, 1e-3) << c.name;
  }
  // It starts switched off; ActiveTempCol() switches it on and the reset hub off again.
  EXPECT_FALSE(bounds->findChild("TempCol")->activeSelf());
}

TEST_F(SpawnerTest, ANameWithoutATemplateLeavesAnEmptySlotAndTheLaterIndexesStand) {
  // "Durian" is the name without a template. It must keep slot 1 as a null, or Bomb and Pear would
  // move down to 1 and 2 and no longer match the server's indexes.
  templates({"Apple", "Durian", "Bomb", "Pear"});
  ASSERT_EQ(spawner().storeFruits.size(), 4u);
  EXPECT_EQ(spawner().storeFruits[1], nullptr);
  EXPECT_TRUE(world.log.contains("no template named \"Durian\""));
  // One launch with each case: 3 is Pear, 1 the empty slot, 2 the bomb, 7 past the end and -1
  // below the start. The bad entries must be skipped one by one without ending the launch, since
  // the bomb comes after the first of them.
  launch({3, 1, 2, 7, -1}, {0, 1, 2, 3, 4});
  world.frame(0);
  ASSERT_EQ(spawner().spawnedFruitsList.size(), 1u) << "Pear alone: Durian has no template, 7 and -1 none at all";
  EXPECT_EQ(spawner().spawnedFruitsList[0]->name(), "Pear");
  EXPECT_EQ(spawner().spawnedFruitsList[0]->getComponent<FruitController>()->myIndex, 3) << "its place in the list";
  ASSERT_EQ(spawner().spawnedBombList.size(), 1u);
  EXPECT_EQ(spawner().spawnedBombList[0]->getComponent<Bomb>()->myIndex, 2);
  EXPECT_EQ(world.soundCalls("Effects", "ThrowBomb"), 1u);
  // Each skipped entry is logged with its own index, so an empty slot and an index outside the
  // list are reported alike.
  EXPECT_TRUE(world.log.contains("no template at fruit index 1"));
  EXPECT_TRUE(world.log.contains("no template at fruit index 7"));
  EXPECT_TRUE(world.log.contains("no template at fruit index -1"));
}

TEST_F(SpawnerTest, LaunchesFlyAlongTheirPointsUpTheFirstAt31AndLaterOnesFrom26To30) {
  templates(kFruits);
  // Index 0 is Apple and 2 is Bomb in kFruits, so the apple leaves from point 2 and the bomb from
  // point 0.
  launch({0, 2}, {2, 0});
  // With a step of zero the objects are made but gravity has not acted yet, so the velocities read
  // below are still the launch speeds.
  world.frame(0);
  ASSERT_EQ(spawner().spawnedFruitsList.size(), 1u);
  ASSERT_EQ(spawner().spawnedBombList.size(), 1u);
  const auto& apple = spawner().spawnedFruitsList[0];
  EXPECT_EQ(apple->getComponent<FruitController>()->fruitOrigin.get(), spawner().spawnPoints[2]);
  EXPECT_EQ(apple->transform().position(), spawner().spawnPoints[2]->transform().position());
  EXPECT_FLOAT_EQ(bodyOf(apple)->velocity().y, 31) << "the first launch after the scene loads";
  // No sideways speed: point 2 stands upright, so its up is the world's up.
  EXPECT_NEAR(bodyOf(apple)->velocity().x, 0, 1e-4);
  // The bomb from the tilted point 0 flies along its up, with a drawn force.
  const auto& bomb = spawner().spawnedBombList[0];
  const tolvi::core::Vec3 v = bodyOf(bomb)->velocity();
  const tolvi::core::Vec3 up = spawner().spawnPoints[0]->transform().rotation().rotate({0, 1, 0});
  // The small margin is for float rounding, since the length is worked out again from three
  // components.
  EXPECT_GE(v.length(), 26 - 1e-3);
  EXPECT_LE(v.length(), 30 + 1e-3);
  // The dot product divided by the length is the cosine of the angle between the flight and the
  // point's up; 1 means the same direction.
  EXPECT_NEAR(tolvi::core::Vec3::dot(v, up) / v.length(), 1, 1e-4);
  EXPECT_GT(v.x, 0) << "the left point throws towards the middle";
  // Twenty more launches of index 5 sample the random force, and i % 5 uses each of the five
  // points four times.
  for (int i = 0; i < 20; ++i) {
    launch({5}, {i % 5});
    world.frame(0);
    EXPECT_GE(spawner().force, 26);
    EXPECT_LE(spawner().force, 30);
  }
  // One throw sound for each launch message, not for each object: the first launch of two counts
  // once, and the twenty single ones make 21.
  EXPECT_EQ(throws(), 21u);
}

TEST_F(SpawnerTest, EveryFixedStepSpinsFruitBy7AndBombsBy5) {
  templates(kFruits);
  launch({0, 2}, {2, 2});
  world.frame(0);
  const auto& apple = spawner().spawnedFruitsList.at(0);
  const auto& bomb = spawner().spawnedBombList.at(0);
  world.frame(0.02);
  // One fixed step of 0.02 takes 35 * 0.02 = 0.7 off the launch speed of 31, which leaves 30.3.
  const float vy = 31 - 35 * 0.02f;
  EXPECT_NEAR(bodyOf(apple)->velocity().y, vy, 1e-3) << "gravity (0, -35, 0)";
  // Nine more steps make ten in all, enough spin to compare the two bodies well above rounding
  // error.
  for (int step = 1; step < 10; ++step) world.frame(0.02);
  const tolvi::core::Vec3 fruitSpin = bodyOf(apple)->angularVelocity();
  const tolvi::core::Vec3 bombSpin = bodyOf(bomb)->angularVelocity();
  EXPECT_GT(fruitSpin.x, 0.5f);
  EXPECT_NEAR(fruitSpin.x, fruitSpin.z, 1e-3);
  EXPECT_NEAR(fruitSpin.y, 0, 1e-3);
  // Comparing the two spins checks the 7 and the 5 without fixing how fast either body turns: 5 /
  // 7 is about 0.714.
  EXPECT_NEAR(bombSpin.x / fruitSpin.x, 5.0f / 7.0f, 1e-2);
  EXPECT_NEAR(bombSpin.x, bombSpin.z, 1e-3);
}

TEST_F(SpawnerTest, AfterTheThirdMissTheThrowSoundPlaysAndNothingIsMade) {
  templates(kFruits);
  // The miss count is set directly instead of letting fruit fall. Two misses must still allow a
  // launch; the third, set below, is the limit.
  BladeSpawn::instance()->lifeUpdate = 2;
  launch({0}, {0});
  world.frame(0);
  EXPECT_EQ(spawner().spawnedFruitsList.size(), 1u);
  BladeSpawn::instance()->lifeUpdate = 3;
  launch({1, 2}, {1, 2});
  world.frame(0);
  EXPECT_EQ(spawner().spawnedFruitsList.size(), 1u);
  EXPECT_TRUE(spawner().spawnedBombList.empty());
  // The first launch and the blocked one each play the sound once, though the blocked one carried
  // two objects that were not made.
  EXPECT_EQ(throws(), 2u);
  // The reset hub (play again) counts the misses afresh.
  AllAction::ResetAll()();
  EXPECT_EQ(BladeSpawn::instance()->lifeUpdate, 0);
  launch({1}, {1});
  world.frame(0);
  EXPECT_FALSE(spawner().spawnedFruitsList.empty());
}

TEST_F(SpawnerTest, FreezingKeepsCopiesStopsEveryBodyAndSavesTheVerticalSpeeds) {
  templates(kFruits);
  launch({0, 2}, {2, 1});
  world.frame(0);
  // Each step takes 0.7 off, so the apple slows from 31 to about 27.5. The speed saved by the
  // freeze can then not be confused with the launch speed.
  for (int step = 0; step < 5; ++step) world.frame(0.02);
  // Copies of the references, not references into the lists, so they stay usable whatever the
  // freeze does to those lists.
  const auto apple = spawner().spawnedFruitsList.at(0);
  const auto bomb = spawner().spawnedBombList.at(0);
  const float appleVy = bodyOf(apple)->velocity().y;
  const float bombVy = bodyOf(bomb)->velocity().y;
  SocketMaster::FreezeAllFruit();
  UIManager& s = world.screens();
  ASSERT_EQ(s.oldFruitList.size(), 1u);
  ASSERT_EQ(s.oldBombList.size(), 1u);
  EXPECT_FLOAT_EQ(apple->getComponent<FruitController>()->velocityY, appleVy);
  EXPECT_FLOAT_EQ(bomb->getComponent<Bomb>()->velocityY, bombVy);
  // The background freezes twice (focus lost, then the pause): the speeds saved first stay.
  SocketMaster::FreezeAllFruit();
  EXPECT_FLOAT_EQ(apple->getComponent<FruitController>()->velocityY, appleVy);
  EXPECT_FLOAT_EQ(bomb->getComponent<Bomb>()->velocityY, bombVy);
  EXPECT_FALSE(apple->getComponent<FruitController>()->enabled()) << "no spin, slicing or miss while frozen";
  EXPECT_TRUE(bomb->getComponent<Bomb>()->enabled());
  const tolvi::core::Vec3 applePlace = apple->transform().position(), bombPlace = bomb->transform().position();
  // Without the freeze these ten steps would carry the apple nearly 5 units up, so an unchanged
  // position shows that it is really held.
  for (int step = 0; step < 10; ++step) world.frame(0.02);
  EXPECT_EQ(bodyOf(apple)->frozen(), Freeze::All);
  EXPECT_EQ(bodyOf(bomb)->frozen(), Freeze::All);
  EXPECT_EQ(apple->transform().position(), applePlace);
  EXPECT_EQ(bomb->transform().position(), bombPlace);
}

TEST_F(SpawnerTest, TheResetHubEmptiesTheAirOnlyWithFruitAndBombsBothInIt) {
  templates(kFruits);
  launch({0}, {0});
  world.frame(0);
  // Switched on first, so that the check below sees the reset switch it off, even on a reset that
  // leaves the fruit in the air.
  spawner().ActiveTempCol();
  AllAction::ResetAll()();
  world.frame(0);
  EXPECT_EQ(spawner().spawnedFruitsList.size(), 1u) << "fruit alone stay until the next sign-up answer";
  EXPECT_FALSE(spawner().tempCol->activeSelf());
  // Set to false by hand, so the later check can only pass if the reset itself sets it back to
  // true.
  Spawner::isSpawn = false;
  launch({2}, {1});
  world.frame(0);
  // A copy, because the reset empties the list. The reference turns false once its object is
  // destroyed, which is what the last check reads.
  const auto apple = spawner().spawnedFruitsList.at(0);
  AllAction::ResetAll()();
  world.frame(0);
  EXPECT_TRUE(Spawner::isSpawn);
  EXPECT_TRUE(spawner().spawnedFruitsList.empty());
  EXPECT_TRUE(spawner().spawnedBombList.empty());
  EXPECT_FALSE(apple) << "destroyed";
}

// The scripted server's match: its template list, then launches of one to four objects.
TEST(SpawnerAgainstTheServer, TheServersLaunchesFlyWithTheirTemplatesIndexes) {
  // Naming the pace here keeps withPace() from adding launches=false, so the server does launch;
  // only the bot's play is switched off.
  ScriptedServer server({"--pace", "fast", "--set", "botPlays=false"});
  ASSERT_TRUE(server.started());
  // Each launch waits for the test.
  server.command({{"cmd", "hold"}, {"timer", "launch"}});
  SlicewaveWorld world(server.port());
  world.loadTable();
  ASSERT_TRUE(world.waitFor([&] {
    // The state may not be an object yet, and value() throws on anything else, so the type is
    // checked first.
    const json state = server.state();
    return state.is_object() && state.value("state", "") == "playing";
  }));
  // The templates arrive in a message of their own. A launch that came before them would find no
  // template at its indexes and make nothing.
  ASSERT_TRUE(world.waitFor([&] { return Spawner::instance()->storeFruits.size() == kFruits.size(); }));
  for (std::size_t i = 0; i < kFruits.size(); ++i) {
    ASSERT_NE(Spawner::instance()->storeFruits[i], nullptr);
    EXPECT_EQ(Spawner::instance()->storeFruits[i]->name, kFruits[i].get<std::string>());
  }
  for (int round = 0; round < 3; ++round) {
    // Both event names are counted, because a launch of a single object goes out under its own
    // name.
    const std::size_t before = server.count("sent", "RANDOM_FRUITS") + server.count("sent", "RANDOM_FRUITS_SINGLE");
    const std::size_t inAir = Spawner::instance()->spawnedFruitsList.size() + Spawner::instance()->spawnedBombList.size();
    ASSERT_EQ(server.command({{"cmd", "fire"}, {"timer", "launch"}}).value("fired", 0), 1) << round;
    // waitFor() keeps the game clock still, so nothing in the air falls out or is missed
    // meanwhile, and a larger total can only come from the new launch.
    ASSERT_TRUE(world.waitFor([&] {
      return Spawner::instance()->spawnedFruitsList.size() + Spawner::instance()->spawnedBombList.size() > inAir;
    }));
    std::vector<json> sent = server.events("sent", "RANDOM_FRUITS");
    for (const json& single : server.events("sent", "RANDOM_FRUITS_SINGLE")) sent.push_back(single);
    // Exactly one message more than before: the held timer sent nothing besides the launch that
    // was fired.
    ASSERT_EQ(sent.size(), before + 1);
  }
  // Every object in the air carries its template's index and name.
  for (const auto* list : {&Spawner::instance()->spawnedFruitsList, &Spawner::instance()->spawnedBombList}) {
    for (const auto& o : *list) {
      ASSERT_TRUE(o);
      // An object without a FruitController is a bomb, so its index is read from the Bomb
      // component instead.
      const auto* fruit = o->getComponent<FruitController>();
      const int index = fruit != nullptr ? fruit->myIndex : o->getComponent<Bomb>()->myIndex;
      ASSERT_GE(index, 0);
      EXPECT_EQ(o->name(), kFruits[static_cast<std::size_t>(index)].get<std::string>());
    }
  }
  // Over the whole match the server must not have refused a message from the client.
  EXPECT_EQ(server.count("refused"), 0u);
}

}  // namespace
}  // namespace Slicewave::testing
