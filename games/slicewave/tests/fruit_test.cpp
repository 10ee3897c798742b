// A thrown fruit's cut (halves, sides, spins, the splash) and its end at the lower boundary:
// the miss report against the scripted server, the cross, and the destroy 1 s later, at once
// after a bomb strike; no miss once this player's match is over.

#include <gtest/gtest.h>

#include "scripted_server.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_sliced_fruit.h"
#include "slicewave_spawner.h"
#include "tolvi/ui/effects.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;
using tolvi::core::Vec3;
using tolvi::physics::RigidBody;

// Takes fruits through launch, cut and fall, and checks what each stage leaves in the scene. The
// offline tests load the table and pass DEFAULT_FRUITS first, because a launch message names its
// fruit by index into that list. launchOne then hands back the launched fruit, and the tests cut
// it by calling SliceFruit or let it drop onto the lower boundary. The server test connects its
// world to the scripted server by port and compares both sides. Spawner::isSpawn is static and
// outlives a world, so a test that changes it has to put it back.
RigidBody* half(FruitController& fruit, int i) { return fruit.slicedFruit->child(i)->getComponent<RigidBody>(); }

// Launches one object and returns its controller, taken from the end of the fruit list because
// earlier fruits may still be in it. The zero-length frame lets the launch take effect without
// moving time on. A bomb goes to spawnedBombList instead, so this helper cannot return one.
FruitController* launchOne(SlicewaveWorld& world, int fruit, int point) {
  world.receive("RANDOM_FRUITS_SINGLE", {{"Fruits", {fruit}}, {"Spawn_point", {point}}});
  world.frame(0);
  // Calling back() on an empty list is undefined, so a failed launch returns null and the caller's
  // ASSERT_NE ends the test.
  if (spawner().spawnedFruitsList.empty()) return nullptr;
  return spawner().spawnedFruitsList.back()->getComponent<FruitController>();
}

TEST(SlicewaveFruit, ACutHidesTheWholeFruitAndSendsItsHalvesApartBySideAndSpin) {
  struct Case {
    const char* what;
    float bladeBelow;  // the blade's height under the fruit's centre
    bool opposite;
    bool secondGoesLeft;
  };
  // The second half goes left when the blade is level with or below the centre, and
  // isOppositeRotation swaps the sides: 0.5 gives true, and 0.5 turned round gives false.
  for (const Case& c : {Case{"a cut from below", 0.5f, false, true}, Case{"a cut from above", -0.5f, false, false},
                        Case{"level counts as from below", 0, false, true},
                        Case{"from below, turned round", 0.5f, true, false}}) {
    SCOPED_TRACE(c.what);
    SlicewaveWorld world;
    world.loadTable();
    world.receive("DEFAULT_FRUITS", {{"defaultFruits", kFruits}});
    FruitController* fruit = launchOne(world, 0, 2);
    ASSERT_NE(fruit, nullptr);
    fruit->isOppositeRotation = c.opposite;
    for (int i = 0; i < 5; ++i) world.frame(0.02);
    // Velocity and position are read before the cut, because the halves' expected speeds are
    // offsets from the whole fruit's speed at that moment.
    const Vec3 v = fruit->body()->velocity();
    const Vec3 at = fruit->transform().position();
    auto* trigger = fruit->wholeFruit->getComponent<tolvi::physics::SphereCollider>();
    // Without this check, the later one that the collider has left the world would also pass for a
    // collider that was never in it.
    ASSERT_TRUE(trigger->inWorld());
    fruit->SliceFruit({1, 0, 0}, {at.x, at.y - c.bladeBelow, 0});
    EXPECT_FALSE(fruit->wholeFruit->activeSelf());
    EXPECT_FALSE(trigger->inWorld()) << "a second contact cannot cut it again";
    EXPECT_TRUE(fruit->slicedFruit->activeSelf());
    EXPECT_NEAR(fruit->slicedFruit->transform().eulerAngles().z, 90, 1e-3) << "atan2(0, 1) in degrees + 90";
    RigidBody* left = half(*fruit, c.secondGoesLeft ? 1 : 0);
    RigidBody* right = half(*fruit, c.secondGoesLeft ? 0 : 1);
    // A half keeps the fruit's own motion and gets a push on top: the left one -3 in x, +3 in y
    // and +2 in z, the right one +3 in x.
    EXPECT_NEAR(left->velocity().x, v.x - 3, 1e-3);
    EXPECT_NEAR(left->velocity().y, v.y + 3, 1e-3);
    EXPECT_NEAR(left->velocity().z, v.z + 2, 1e-3);
    EXPECT_NEAR(right->velocity().x, v.x + 3, 1e-3);
    EXPECT_EQ(left->getComponent<SlicedFruit>()->minValue, 90);
    EXPECT_EQ(left->getComponent<SlicedFruit>()->maxValue, 360);
    EXPECT_EQ(right->getComponent<SlicedFruit>()->minValue, -90);
    EXPECT_EQ(right->getComponent<SlicedFruit>()->maxValue, -360);
    // The bounds above are set by the cut itself; drag and turning are read after three more
    // steps, 0.06 s.
    for (int i = 0; i < 3; ++i) world.frame(0.02);
    EXPECT_FLOAT_EQ(left->angularDrag(), 5);
    const int up = left->getComponent<SlicedFruit>()->y, down = right->getComponent<SlicedFruit>()->y;
    // The far bound is excluded: whole numbers from 90 to 359 pass on the left, and from -90 down
    // to -359 on the right.
    EXPECT_TRUE(up >= 90 && up < 360) << up;
    EXPECT_TRUE(down <= -90 && down > -360) << down;
    EXPECT_GT(left->angularVelocity().y, 0);
    EXPECT_LT(right->angularVelocity().y, 0);
  }
}

TEST(SlicewaveFruit, TheCutAngleFollowsTheBladesMovement) {
  SlicewaveWorld world;
  world.loadTable();
  world.receive("DEFAULT_FRUITS", {{"defaultFruits", kFruits}});
  struct Case {
    Vec3 direction;
    float angle;
  };
  // The angle is atan2(y, x) in degrees plus 90: (1, 1) gives 45 + 90 = 135, and (0, -1) gives -90
  // + 90 = 0.
  for (const Case& c : {Case{{0, 1, 0}, 180}, Case{{1, 1, 0}, 135}, Case{{-1, 0, 0}, 270}, Case{{0, -1, 0}, 0}}) {
    FruitController* fruit = launchOne(world, 5, 1);
    ASSERT_NE(fruit, nullptr);
    // All the cases share one world, so the splashes are compared with the count just before this
    // cut.
    const int splashes = world.screens().splashLayer->childCount();
    fruit->SliceFruit(c.direction, fruit->transform().position());
    const float z = fruit->slicedFruit->transform().eulerAngles().z;
    // Both sides are brought into 0 to 360 first, so a turn read back as -90 still matches 270.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), std::fmod(c.angle + 360.0f, 360.0f), 1e-2) << c.angle;
    EXPECT_GT(world.screens().splashLayer->childCount(), splashes) << "splashes through the hub";
  }
}

// The miss rules without a server: nothing once the player's match is over or after a strike,
// where the boundary ends the fruit at once.
TEST(SlicewaveFruit, AFruitReachingTheLowerBoundaryIsMissedUnlessTheMatchIsOverOrABombStruck) {
  struct Case {
    const char* what;
    bool isSpawn, isWin, missed;
    // Seconds from reaching the boundary to the destroy. It is compared with the time passed at
    // two moments below, so 1 means alive at both and 0 means gone at the first.
    double destroyAfter;
  };
  for (const Case& c : {Case{"in play", true, false, true, 1}, Case{"after a bomb strike", false, false, false, 0},
                        Case{"the player's match over", true, true, false, 1}}) {
    SCOPED_TRACE(c.what);
    SlicewaveWorld world;
    world.loadTable();
    world.receive("DEFAULT_FRUITS", {{"defaultFruits", kFruits}});
    FruitController* fruit = launchOne(world, 3, 2);
    ASSERT_NE(fruit, nullptr);
    // The Ref turns false once the object is destroyed, while the plain fruit pointer would
    // dangle.
    const tolvi::core::Ref<tolvi::core::Object> root(&fruit->object());
    Spawner::isSpawn = c.isSpawn;
    world.screens().isWin = c.isWin;
    tolvi::core::Object* down = world.engine.find("Playfield/Boundaries/DownCol");
    ASSERT_NE(down, nullptr);
    // Straight down onto the boundary.
    fruit->body()->setVelocity({0, 0, 0});
    fruit->transform().setPosition({0, down->transform().position().y + 1.5f, 0});
    const std::size_t misses = world.soundCalls("Effects", "MissFruit");
    bool reached = false;
    // Stops at the frame in which the list empties, so the destroy delay is measured from there;
    // 60 steps allow 1.2 s for the fall.
    for (int i = 0; i < 60 && !reached; ++i) {
      world.frame(0.02);
      reached = spawner().spawnedFruitsList.empty();
    }
    ASSERT_TRUE(reached) << "the boundary takes it out of the list";
    EXPECT_EQ(world.soundCalls("Effects", "MissFruit") - misses, c.missed ? 1u : 0u);
    EXPECT_EQ(BladeSpawn::instance()->lifeUpdate, c.missed ? 1 : 0);
    tolvi::core::Object* cross = world.engine.findByName("MissCross");
    EXPECT_EQ(cross != nullptr, c.missed);
    if (cross != nullptr) {
      EXPECT_NEAR(cross->transform().position().y, down->transform().position().y + 3.8f, 1e-3);
      auto* picture = cross->getComponent<tolvi::ui::SpriteRenderer>();
      ASSERT_NE(picture, nullptr);
      ASSERT_TRUE(picture->sprite()) << "the cross is drawn from the scene's pictures";
      EXPECT_EQ(picture->sprite()->name(), "MissCross");
    }
    EXPECT_TRUE(world.log.contains("DESTROY  OBJECT || Coconut"));
    world.frame(0);
    EXPECT_EQ(static_cast<bool>(root), c.destroyAfter > 0) << "at once after a strike";
    // 0.85 s lies between the cross's 0.8 s and the fruit's 1 s, so the cross must be gone and a
    // delayed fruit still there. The next 0.2 s passes the full second.
    world.run(0.85, 0.05);
    EXPECT_EQ(world.engine.findByName("MissCross"), nullptr) << "the cross shows 0.8 s";
    EXPECT_EQ(static_cast<bool>(root), c.destroyAfter > 0.85);
    world.run(0.2, 0.05);
    EXPECT_FALSE(root);
    Spawner::isSpawn = true;
  }
}

// A fruit the player lets fall: the miss report with its index, and the server's lives.
TEST(SlicewaveFruitAgainstTheServer, AFruitFallingThroughIsReportedWithItsIndexAndTheLivesComeBack) {
  ScriptedServer server({"--pace", "fast", "--set", "botPlays=false"});
  ASSERT_TRUE(server.started());
  // With the launch timer held, the server throws nothing of its own, so the count of misses below
  // can be exact.
  server.command({{"cmd", "hold"}, {"timer", "launch"}});
  SlicewaveWorld world(server.port());
  world.loadTable();
  ASSERT_TRUE(world.waitFor([&] {
    // The state may not be an object yet, and value() throws on anything else, hence the is_object
    // check first.
    const json state = server.state();
    return state.is_object() && state.value("state", "") == "playing" && world.master().isPlay;
  }));
  // One Peach from the middle point, through the server.
  server.push("RANDOM_FRUITS_SINGLE", {{"Fruits", {6}}, {"Spawn_point", {2}}});
  ASSERT_TRUE(world.waitFor([&] { return !spawner().spawnedFruitsList.empty(); }));
  // Up and down again: about 1.8 s.
  for (int i = 0; i < 150 && !spawner().spawnedFruitsList.empty(); ++i) world.frame(1.0 / 60);
  EXPECT_TRUE(spawner().spawnedFruitsList.empty());
  ASSERT_TRUE(server.waitForCount(world, "request", "MISS_FRUIT", 1));
  const json miss = server.events("request", "MISS_FRUIT").at(0);
  EXPECT_FALSE(miss.contains("problems")) << miss;
  EXPECT_EQ(miss["data"]["Miss_fruits"], json::array({6}));
  EXPECT_EQ(BladeSpawn::instance()->lifeUpdate, 1);
  // The lives are read after the server's answer has gone out; a second report would cost another
  // life, so the count is checked again below.
  ASSERT_TRUE(world.waitFor([&] { return server.count("sent", "MISS_FRUIT") == 1; }));
  EXPECT_EQ(server.state()["life"], 2);
  EXPECT_EQ(server.count("request", "MISS_FRUIT"), 1u);
  EXPECT_EQ(server.count("refused"), 0u);
}

// The platform draws no meshes: each body shows a flat picture that keeps only its turn about z,
// so the spin about x never squashes it.
TEST(SlicewaveFruit, TheFlatPicturesFollowOnlyTheirBodysTurnAboutZ) {
  SlicewaveWorld world;
  world.loadTable();
  world.receive("DEFAULT_FRUITS", {{"defaultFruits", kFruits}});
  FruitController* fruit = launchOne(world, 8, 1);
  ASSERT_NE(fruit, nullptr);
  world.receive("RANDOM_FRUITS_SINGLE", {{"Fruits", {2}}, {"Spawn_point", {3}}});
  world.frame(0);
  ASSERT_EQ(spawner().spawnedBombList.size(), 1u);
  for (int i = 0; i < 30; ++i) world.frame(0.02);
  tolvi::core::Object* bomb = spawner().spawnedBombList[0].get();
  for (tolvi::core::Object* holder : {fruit->wholeFruit, bomb, fruit->slicedFruit->child(0)}) {
    tolvi::core::Object* look = holder->findChild("Look");
    ASSERT_NE(look, nullptr) << holder->name();
    auto* picture = look->getComponent<tolvi::ui::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite()->name(), holder == bomb ? "Bomb" : holder == fruit->wholeFruit ? "FruitStrawberry" : "HalfStrawberry");
  }
  const Vec3 bodyAxis = fruit->transform().rotation().rotate({1, 0, 0});
  // If the body had turned about z alone, a picture that simply copied its rotation would pass the
  // checks below too.
  ASSERT_GT(std::abs(bodyAxis.z), 0.05f) << "the torque has turned the fruit out of the plane";
  tolvi::core::Object* look = fruit->wholeFruit->findChild("Look");
  const Vec3 normal = look->transform().rotation().rotate({0, 0, 1});
  EXPECT_NEAR(normal.z, 1, 1e-4) << "the picture stays flat on the play plane";
  const Vec3 axis = look->transform().rotation().rotate({1, 0, 0});
  // Compares the two x axes as seen in the play plane: a body axis of (0.6, 0.6, 0.53) points to
  // 45 degrees there, and so must the picture's.
  EXPECT_NEAR(std::atan2(axis.y, axis.x), std::atan2(bodyAxis.y, bodyAxis.x), 1e-3);
}

}  // namespace
}  // namespace Slicewave::testing
