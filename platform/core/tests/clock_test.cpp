/*
 * Drives an Engine by hand with stepFrame and checks its clocks, its background and focus events
 * and the way a run ends. Time moves by the amounts passed in, so the expected sums are exact up
 * to rounding. Recorder components write their hooks into a Journal, and the tests compare its
 * whole content, so an extra or reordered hook fails them. The journal is declared before the
 * engine and so outlives it, as components may still write to it while the engine is torn down.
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

TEST(Clocks, GameTimeIsScaledAndCappedRealTimeIsNeither) {
  Engine engine;
  engine.stepFrame(0.1);
  engine.setTimeScale(2);
  engine.stepFrame(0.1);
  engine.stepFrame(5.0);  // a stall: game time takes at most a third of a second
  // The cap comes before the scale: the 5-second frame counts as 1/3 second, which scale 2 turns
  // into 2/3. The frame before it gives 0.1 * 2 = 0.2.
  EXPECT_NEAR(engine.gameTime(), 0.1 + 0.2 + 2.0 / 3, 1e-9);
  EXPECT_NEAR(engine.realTime(), 5.2, 1e-9);
  EXPECT_NEAR(engine.time().deltaGame, 2.0 / 3, 1e-9);
  EXPECT_EQ(engine.frameCount(), 3u);
  engine.setTimeScale(-1);
  // A negative scale is held at 0, so game time cannot run backwards.
  EXPECT_EQ(engine.timeScale(), 0);
}

TEST(Clocks, WallClockMovesWithRealTime) {
  Engine engine;
  engine.setWallClock(1'700'000'000'000);
  engine.stepFrame(1.5);
  engine.advanceReal(0.25);
  // Both the frame's 1500 ms and the 250 ms advanced outside a frame count: 1750 ms in all.
  EXPECT_EQ(engine.unixMillis(), 1'700'000'001'750);
}

TEST(Clocks, FixedStepsFollowGameTime) {
  Engine engine;
  struct Physics : Component {
    int steps = 0;
    void onFixedUpdate(double) override { ++steps; }
  };
  auto* p = Object::create("P")->addComponent<Physics>();
  engine.stepFrame(0.016);  // start happens in this frame, after the physics phase
  // Drops whatever the starting frame counted, so the next check sees one frame's steps.
  p->steps = 0;
  engine.stepFrame(0.1);
  EXPECT_EQ(p->steps, 5);
  engine.setTimeScale(0);
  engine.stepFrame(0.1);
  // At scale 0 the frame adds no game time, so no further step comes due.
  EXPECT_EQ(p->steps, 5);
}

TEST(AppEvents, BackgroundSuspendsFramesUntilForeground) {
  Journal j;
  Engine engine;
  auto* r = Object::create("R")->addComponent<Recorder>(j, "r");
  engine.stepFrame(0.016);
  j.clear();
  int posted = 0;
  engine.background();
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("r.blur", "r.pause", "r.update")) << "the frame that paused completes";
  j.clear();
  double game = engine.gameTime();
  engine.post(LifelineWatch::always(), [&] { ++posted; });
  for (int i = 0; i < 10; ++i) engine.stepFrame(1.0);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(posted, 0) << "posted items wait";
  EXPECT_EQ(engine.gameTime(), game);
  // Real time runs on while frames are suspended: 0.016 + 0.016 + 10 * 1.0.
  EXPECT_NEAR(engine.realTime(), 10.032, 1e-9);
  engine.foreground();
  engine.stepFrame(0.016);
  EXPECT_EQ(posted, 1);
  EXPECT_THAT(j, ElementsAre("r.resume", "r.focus", "r.update"));
  // One update each from the first frame, the frame that paused and the frame after the return;
  // the ten suspended ones add none.
  EXPECT_EQ(r->updates, 3);
}

TEST(AppEvents, AQuitOrAStopInTheBackgroundEndsTheRun) {
  for (bool quit : {true, false}) {
    Journal j;
    Engine engine;
    Object::create("R")->addComponent<Recorder>(j, "r");
    engine.stepFrame(0.016);
    engine.background();
    engine.stepFrame(0.016);
    // The step before this one completes the pause; this one is already suspended, so the stop
    // arrives with no frames running.
    engine.stepFrame(0.016);
    j.clear();
    if (quit) {
      engine.quit();
    } else {
      engine.requestStop();
    }
    engine.stepFrame(0.016);
    EXPECT_TRUE(engine.finished()) << (quit ? "quit" : "stop");
    EXPECT_THAT(j, ElementsAre("r.quit", "r.disable", "r.destroy")) << "no frame runs, the run ends";
  }
}

TEST(AppEvents, RunInBackgroundKeepsFramesGoingAndFocusOnlyLossIsFocusOnly) {
  Journal j;
  Engine engine;
  engine.setRunInBackground(true);
  Object::create("R")->addComponent<Recorder>(j, "r");
  engine.stepFrame(0.016);
  j.clear();
  engine.focus(false);
  engine.focus(true);
  engine.background();
  engine.stepFrame(0.016);
  engine.stepFrame(0.016);
  // Losing focus alone gives a blur without a pause. Going to the background gives both, yet the
  // two frames still update.
  EXPECT_THAT(j, ElementsAre("r.blur", "r.focus", "r.blur", "r.pause", "r.update", "r.update"));
}

TEST(EndOfRun, NothingRunsAfterTheStopThenQuitAndDestroyHooks) {
  Journal j;
  Engine engine;
  struct Stopper : Component {
    Journal* j;
    explicit Stopper(Journal* journal) : j(journal) {
      registerOperation("Later", [this] { j->push_back("later"); });
    }
    void onUpdate(const FrameTime&) override {
      // Due at once, but the stop in the same update comes first, so "later" must not show up in
      // the journal.
      callLater("Later", 0);
      engine().requestStop();
      j->push_back("stopper returns normally");
    }
  };
  Object::create("A")->addComponent<Stopper>(&j);
  Object::create("B")->addComponent<Recorder>(j, "b");
  engine.post(LifelineWatch::always(), [&] { j.push_back("posted before the stop"); });
  engine.stepFrame(0.016);
  // The stop takes effect inside the frame: the stopper's own update returns normally, while B,
  // created after it, gets no update and goes straight to its closing hooks.
  EXPECT_THAT(j, ElementsAre("b.wake", "b.enable", "posted before the stop", "b.start", "stopper returns normally",
                             "b.quit", "b.disable", "b.destroy"));
  EXPECT_TRUE(engine.finished());
}

}  // namespace
}  // namespace tolvi::core
