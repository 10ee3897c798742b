// The blades and the cut window: a touch draws a blade that cuts only while it moves, and every
// fruit cut within 0.4 s of a window's first goes out in that window's one cut report, in cut
// order. Frames of one fixed step each, so contacts and the window's time are exact.

#include <gtest/gtest.h>

#include "scripted_server.h"
#include "slicewave_blade_slice.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_spawner.h"
#include "slicewave_world.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;
using tolvi::core::Vec2;
using tolvi::core::Vec3;

// The table in play: the game panel shown, the blades live and drawn, the requests recorded.
class Table {
 public:
  Table() {
    world.loadTable();
    // No server here: the reachability poll's reconnect would reset the screens every second.
    world.connection().StopPoll();
    world.receive("DEFAULT_FRUITS", {{"defaultFruits", kFruits}});
    world.screens().OnlyOnePanelOn(GamePanels::Gameplay);
    world.screens().isBladeShow = true;
    blades().isBlade = true;
    AllAction::DataSendToServer().join([this](const std::string& text) { sent.push_back(json::parse(text)); });
  }

  // A fruit held still at a point of the play plane (its behaviour stays on).
  FruitController* hold(int fruit, Vec3 at) {
    world.receive("RANDOM_FRUITS_SINGLE", {{"Fruits", {fruit}}, {"Spawn_point", {2}}});
    world.frame(0);
    auto* f = Spawner::instance()->spawnedFruitsList.back()->getComponent<FruitController>();
    f->body()->setVelocity({});
    f->body()->setFrozen(tolvi::physics::Freeze::All);
    f->transform().setPosition(at);
    return f;
  }
  Vec2 screen(Vec3 at) { return world.ui.worldToScreen(at); }
  void down(Vec3 at) { world.ui.input().touchDown(0, screen(at)); world.frame(kStep); }
  void move(Vec3 at) { world.ui.input().touchMove(0, screen(at)); world.frame(kStep); }
  void up(Vec3 at) { world.ui.input().touchUp(0, screen(at)); world.frame(kStep); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(kStep);
  }
  std::vector<json> cuts() const {
    std::vector<json> out;
    for (const json& s : sent) {
      if (s.value("EVENT", "") == "CUT_FRUIT") out.push_back(s["data"]["Cut_Fruits"]);
    }
    return out;
  }
  static bool cut(const FruitController* f) { return !f->wholeFruit->activeSelf(); }
  // The blade sound takes one of its three clips at random.
  std::size_t bladeSounds() {
    return world.soundCalls("Effects", "Blade1") + world.soundCalls("Effects", "Blade2") + world.soundCalls("Effects", "Blade3");
  }

  SlicewaveWorld world;
  std::vector<json> sent;
};

TEST(SlicewaveCutWindow, EachWindowSendsOneReportOfTheFruitItCollectedInCutOrder) {
  struct Slash {
    int atFrame;                  // when its touch goes down
    std::vector<int> fruit;       // hanging along y = 2 at x = -4, 0, 4 ..., cut left to right
  };
  struct Case {
    const char* what;
    std::vector<Slash> slashes;
    std::vector<json> reports;
  };
  const std::vector<Case> cases = {
      {"one fruit alone", {{0, {3}}}, {json::array({3})}},
      {"three in one swipe, in cut order", {{0, {7, 0, 4}}}, {json::array({7, 0, 4})}},
      {"a fruit half a second later opens a second window", {{0, {3}}, {25, {5}}}, {json::array({3}), json::array({5})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t;
    int frame = 0;
    float x = -4;
    for (const Slash& slash : c.slashes) {
      std::vector<FruitController*> fruit;
      const float from = x;
      for (int index : slash.fruit) {
        fruit.push_back(t.hold(index, {x, 2, 0}));
        x += 4;
      }
      for (; frame < slash.atFrame; ++frame) t.steps(1);
      t.down({from - 1.5f, 2, 0});
      for (std::size_t i = 0; i < fruit.size(); ++i) {
        t.move({from + 4 * static_cast<float>(i), 2, 0});
        t.steps(1);  // the contact comes in the next frame's fixed step
        EXPECT_TRUE(Table::cut(fruit[i])) << i;
      }
      t.up({x, 2, 0});
      frame += 2 + 2 * static_cast<int>(fruit.size());
    }
    t.steps(60);
    EXPECT_EQ(t.cuts(), c.reports);
    std::size_t cutFruit = 0;
    for (const Slash& slash : c.slashes) cutFruit += slash.fruit.size();
    EXPECT_EQ(t.world.soundCalls("Effects", "FruitCut"), cutFruit) << "each cut plays the fruit's own clip once";
    EXPECT_FALSE(blades().isFruitCollectionOn);
    EXPECT_TRUE(blades().cutFruitObjrct().empty());
  }
}

// A fruit cut in the frame after a report opens the next window and goes out in its report
// (a clearing a millisecond after the report would have dropped it unreported).
TEST(SlicewaveCutWindow, AFruitCutJustAfterAReportIsReportedByTheNextWindow) {
  Table t;
  FruitController* apple = t.hold(0, {-5, 2, 0});
  FruitController* lemon = t.hold(4, {5, -4, 0});
  t.down({-6.5f, 2, 0});
  // The blade goes on moving to and fro by the apple, its colliders on in every frame.
  float bladeX = -6.5f;
  int frames = 0;
  for (; t.cuts().empty() && frames < 40; ++frames) {
    bladeX = bladeX < -5.5f ? -5 : -6.5f;
    t.move({bladeX, 2, 0});
  }
  ASSERT_TRUE(Table::cut(apple));
  ASSERT_EQ(t.cuts(), std::vector<json>{json::array({0})});
  EXPECT_GE(frames, 20);
  // The lemon where the blade is now: it is cut in the very next fixed step.
  lemon->transform().setPosition({bladeX, 2, 0});
  t.move({bladeX < -5.5f ? -5 : -6.5f, 2, 0});
  ASSERT_TRUE(Table::cut(lemon));
  t.steps(30);
  EXPECT_EQ(t.cuts(), (std::vector<json>{json::array({0}), json::array({4})}));
}

TEST(SlicewaveCutWindow, TheReportGoesOutFourTenthsOfASecondAfterTheFirstCut) {
  Table t;
  FruitController* apple = t.hold(0, {0, 0, 0});
  t.down({-1.5f, 0, 0});
  t.move({0, 0, 0});
  t.steps(1);
  ASSERT_TRUE(Table::cut(apple));
  EXPECT_TRUE(blades().isFruitCollectionOn);
  ASSERT_EQ(blades().cutFruitObjrct().size(), 1u);
  // The cut came in this frame's fixed step; the window ends 20 steps later.
  t.steps(19);
  EXPECT_TRUE(t.cuts().empty()) << "0.38 s";
  t.steps(2);
  EXPECT_EQ(t.cuts(), std::vector<json>{json::array({0})}) << "0.42 s";
  EXPECT_FALSE(blades().isFruitCollectionOn);
  EXPECT_TRUE(t.world.log.contains("isFruitCollectionOn IS ON || "));
}

TEST(SlicewaveCutWindow, AScoreAnswerClosesTheWindowToNewCutsAndItStillReportsItsOwn) {
  Table t;
  FruitController* apple = t.hold(0, {-4, 0, 0});
  FruitController* lemon = t.hold(4, {4, 0, 0});
  t.down({-5.5f, 0, 0});
  t.move({-4, 0, 0});
  t.steps(1);
  ASSERT_TRUE(Table::cut(apple));
  t.world.receive("REMOVE_FRUITS", {{"score", 1}, {"combo", "No combo Fruits"}});
  EXPECT_FALSE(blades().isFruitCollectionOn);
  t.move({-1, 0, 0});
  t.move({2.5f, 0, 0});
  t.move({4, 0, 0});
  t.steps(1);
  ASSERT_TRUE(Table::cut(lemon));
  EXPECT_TRUE(blades().isFruitCollectionOn) << "a new window";
  t.steps(40);
  EXPECT_EQ(t.cuts(), (std::vector<json>{json::array({0}), json::array({4})}));
}

TEST(SlicewaveCutWindow, TheResetsForgetAnOpenWindowAndTheMatchsEndKeepsItOpen) {
  for (const char* what : {"the reset hub", "the screens' reset", "the player's match over"}) {
    SCOPED_TRACE(what);
    Table t;
    FruitController* apple = t.hold(0, {0, 0, 0});
    t.down({-1.5f, 0, 0});
    t.move({0, 0, 0});
    t.steps(1);
    ASSERT_TRUE(Table::cut(apple));
    const std::string w = what;
    if (w == "the reset hub") AllAction::ResetAll()();
    if (w == "the screens' reset") t.world.screens().ResetData();
    if (w == "the player's match over") t.world.screens().isWin = true;
    t.steps(40);
    EXPECT_TRUE(t.cuts().empty());
    EXPECT_EQ(blades().isFruitCollectionOn, w == "the player's match over");
  }
}

TEST(SlicewaveBlade, ABladeCutsOnlyWhileItMovesAndOnlyWhileThePlayIsOn) {
  struct Case {
    const char* what;
    bool live, drawn, over, gamePanel, moving, cuts;
  };
  for (const Case& c : {Case{"a moving blade", true, true, false, true, true, true},
                        Case{"a blade resting on the fruit", true, true, false, true, false, false},
                        Case{"blades not live", false, true, false, true, true, false},
                        Case{"blades hidden", true, false, false, true, true, false},
                        Case{"the player's match over", true, true, true, true, true, false},
                        Case{"the game panel hidden", true, true, false, false, true, false}}) {
    SCOPED_TRACE(c.what);
    Table t;
    FruitController* apple = t.hold(0, {0, 0, 0});
    blades().isBlade = c.live;
    t.world.screens().isBladeShow = c.drawn;
    t.world.screens().isWin = c.over;
    if (!c.gamePanel) t.world.screens().OnlyOnePanelOn(GamePanels::MatchcMaking);
    if (c.moving) {
      t.down({-1.5f, 0, 0});
      t.move({0, 0, 0});
    } else {
      t.down({0, 0, 0});
    }
    t.steps(3);
    EXPECT_EQ(Table::cut(apple), c.cuts);
    t.steps(30);
    EXPECT_EQ(t.cuts().size(), c.cuts ? 1u : 0u);
  }
}

TEST(SlicewaveBlade, ATouchMakesItsBladeWhichFollowsAndOutlivesTheFingerByAFifthOfASecond) {
  Table t;
  t.down({-2, 1, 0});
  tolvi::core::Object* blade = t.world.engine.findByName("Touch 0");
  ASSERT_NE(blade, nullptr);
  const tolvi::core::Ref<tolvi::core::Object> first(blade);
  EXPECT_NEAR(blade->transform().position().x, -2, 1e-3);
  EXPECT_NEAR(blade->transform().position().y, 1, 1e-3);
  EXPECT_EQ(blade->transform().position().z, 0);
  auto* slice = blade->getComponent<BladeSlice>();
  EXPECT_TRUE(blade->compareTag("Blade"));
  EXPECT_FALSE(slice->bladeCol->inWorld()) << "a new blade rests";
  const std::size_t sounds = t.bladeSounds();
  t.move({-1.5f, 1, 0});
  EXPECT_TRUE(slice->bladeCol->inWorld());
  EXPECT_TRUE(slice->bladeBoxCol->inWorld());
  EXPECT_NEAR(slice->direction.x, 0.5f, 1e-3);
  EXPECT_NEAR(slice->velocity, 0.5f / kStep, 1e-2);
  EXPECT_EQ(t.bladeSounds(), sounds) << "under 1.0";
  t.move({0, 1, 0});
  EXPECT_GT(t.bladeSounds(), sounds) << "1.5 in one frame";
  t.steps(1);
  EXPECT_FALSE(slice->bladeCol->inWorld()) << "the finger rests";
  EXPECT_FALSE(slice->bladeBoxCol->inWorld());
  t.up({0, 1, 0});
  EXPECT_TRUE(blades().touches.empty());
  t.steps(5);
  EXPECT_TRUE(first) << "0.12 s after the lift";
  t.down({3, 1, 0});
  ASSERT_EQ(blades().touches.size(), 1u);
  EXPECT_NE(blades().touches.front().blade.get(), first.get()) << "a new touch makes a new blade at once";
  t.steps(5);
  EXPECT_FALSE(first) << "0.22 s after the lift";
  EXPECT_TRUE(blades().touches.front().blade);
}

// Three fruit cut in one swipe of a real touch: one report reaches the server, which scores it as
// a combo of three and closes the window with its answer.
TEST(SlicewaveCutWindowAgainstTheServer, ASwipeThroughThreeFruitIsOneReportScoredAsACombo) {
  ScriptedServer server({"--pace", "fast", "--set", "botPlays=false"});
  ASSERT_TRUE(server.started());
  server.command({{"cmd", "hold"}, {"timer", "launch"}});
  SlicewaveWorld world(server.port());
  world.loadTable();
  ASSERT_TRUE(world.waitFor([&] {
    const json state = server.state();
    return state.is_object() && state.value("state", "") == "playing" && world.master().isPlay && blades().isBlade;
  }));
  server.push("RANDOM_FRUITS", {{"Fruits", {1, 6, 9}}, {"Spawn_point", {0, 2, 4}}});
  ASSERT_TRUE(world.waitFor([&] { return Spawner::instance()->spawnedFruitsList.size() == 3; }));
  std::vector<FruitController*> fruit;
  float x = -4;
  for (const auto& ref : Spawner::instance()->spawnedFruitsList) {
    auto* f = ref->getComponent<FruitController>();
    f->body()->setVelocity({});
    f->body()->setFrozen(tolvi::physics::Freeze::All);
    f->transform().setPosition({x, 1, 0});
    x += 4;
    fruit.push_back(f);
  }
  auto at = [&](float px) { return world.ui.worldToScreen(Vec3{px, 1, 0}); };
  world.ui.input().touchDown(0, at(-5.5f));
  world.frame(kStep);
  for (float px : {-4.0f, 0.0f, 4.0f}) {
    world.ui.input().touchMove(0, at(px));
    world.frame(kStep);
    world.frame(kStep);
  }
  for (FruitController* f : fruit) EXPECT_FALSE(f->wholeFruit->activeSelf());
  world.ui.input().touchUp(0, at(4));
  for (int i = 0; i < 25; ++i) world.frame(kStep);
  ASSERT_TRUE(server.waitForCount(world, "request", "CUT_FRUIT", 1));
  const json cut = server.events("request", "CUT_FRUIT").at(0);
  EXPECT_FALSE(cut.contains("problems")) << cut;
  EXPECT_EQ(cut["data"]["Cut_Fruits"], json::array({1, 6, 9}));
  ASSERT_TRUE(world.waitFor([&] { return server.count("sent", "REMOVE_FRUITS") == 1; }));
  ASSERT_TRUE(world.waitFor([&] { return world.log.contains("REMOVE_FRUITS"); }));
  EXPECT_EQ(server.state()["score"], 3);
  EXPECT_FALSE(blades().isFruitCollectionOn);
  EXPECT_EQ(server.count("request", "CUT_FRUIT"), 1u);
  EXPECT_EQ(server.count("refused"), 0u);
}

}  // namespace
}  // namespace Slicewave::testing
