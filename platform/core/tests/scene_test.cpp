/*
 * Registers two small scenes whose builders create objects with recorders, then loads them and
 * compares the shared journal with the expected order of hooks. A load is only a request: the next
 * stepFrame() tears down the old scene, runs the new builder, and then starts and updates
 * components. Busy adds a timer and an endless routine to the Game scene, so the engine's counts
 * show whether a load cleans up after the old one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recorder.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"

namespace tolvi::core {
namespace {

using testing::Journal;
using testing::Recorder;
using ::testing::ElementsAre;

struct Busy : Component {
  // The name must be registered before onStart() passes it to callRepeating(), hence the
  // constructor.
  Busy() { registerOperation("Tick", [] {}); }
  void onStart() override {
    callRepeating("Tick", 1, 1);
    startRoutine(forever());
  }
  static Routine forever() {
    while (true) co_await wait::seconds(1);
  }
};

struct SceneTest : ::testing::Test {
  // Declared before the engine and so destroyed after it: hooks that run during engine teardown
  // still have a journal to write to.
  Journal j;
  Engine engine;
  void SetUp() override {
    engine.scenes().registerScene("Boot", [this](SceneContext&) {
      Object* keeper = Object::create("Keeper");
      keeper->addComponent<Recorder>(j, "keeper");
      keeper->keepAcrossLoads();
      Object::create("BootOnly")->addComponent<Recorder>(j, "boot");
    });
    engine.scenes().registerScene("Game", [this](SceneContext& ctx) {
      Object* root = Object::create("Table");
      root->addComponent<Recorder>(j, "table");
      root->addComponent<Busy>();
      Object::create("Seat", root)->addComponent<Recorder>(j, "seat");
      settingsSeen = ctx.settings.value_or("none");
    });
    engine.scenes().setBuildOrder({"Boot", "Game"});
    engine.scenes().setSettingsProvider([](std::string_view name) -> std::optional<std::string> {
      if (name == "Game") return std::string(R"({"turnSeconds":15})");
      return std::nullopt;
    });
  }
  std::string settingsSeen;
};

TEST_F(SceneTest, LoadIsAppliedNextFrameKeptObjectsSurviveTheRestEnd) {
  EXPECT_TRUE(engine.scenes().load(0));
  EXPECT_TRUE(j.empty());
  engine.stepFrame(0.016);
  EXPECT_EQ(engine.scenes().activeName(), "Boot");
  // Wake and enable run as a pair for each component while the scene is built. Starts follow for
  // both, then updates, all in this one frame.
  EXPECT_THAT(j, ElementsAre("keeper.wake", "keeper.enable", "boot.wake", "boot.enable", "keeper.start",
                             "boot.start", "keeper.update", "boot.update"));
  j.clear();

  auto op = engine.scenes().loadAsync("Game");
  ASSERT_NE(op, nullptr);
  EXPECT_FALSE(op->done());
  engine.stepFrame(0.016);
  EXPECT_TRUE(op->done());
  EXPECT_EQ(settingsSeen, R"({"turnSeconds":15})");
  // The kept object only gets an update: it is neither woken nor started a second time.
  EXPECT_THAT(j, ElementsAre("boot.disable", "boot.destroy", "table.wake", "table.enable", "seat.wake",
                             "seat.enable", "table.start", "seat.start", "keeper.update", "table.update",
                             "seat.update"));
  EXPECT_NE(engine.find("Keeper"), nullptr);
  EXPECT_EQ(engine.find("BootOnly"), nullptr);
  EXPECT_EQ(engine.delayedCalls().size(), 1u);
  EXPECT_EQ(engine.coroutines().count(), 1u);

  j.clear();
  // Loading the active scene again rebuilds it. Counts of 1 rather than 2 below mean the first
  // Busy's timer and routine are gone.
  engine.scenes().load("Game");
  engine.stepFrame(0.016);
  EXPECT_EQ(j.front(), "seat.disable") << "children are torn down first";
  EXPECT_EQ(engine.delayedCalls().size(), 1u) << "the old scene's timers and routines ended";
  EXPECT_EQ(engine.coroutines().count(), 1u);
}

TEST_F(SceneTest, UnknownScenesAndIndicesFailAtOnce) {
  EXPECT_FALSE(engine.scenes().load("Nope"));
  // The build order has two entries, so 7 is out of range.
  EXPECT_FALSE(engine.scenes().load(7));
  EXPECT_FALSE(engine.scenes().loadPending());
  engine.scenes().setLoadGate([](std::string_view name) { return name != "Game"; });
  EXPECT_FALSE(engine.scenes().load("Game"));
  EXPECT_TRUE(engine.scenes().load("Boot"));
}

}  // namespace
}  // namespace tolvi::core
