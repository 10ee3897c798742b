/*
 * Steps an Engine by hand and compares the strings its hooks leave in a Journal with the exact
 * order expected. Together the tests fix the order of phases within a frame, the path of a
 * component from wake to destroy, and which changes act at once or wait for a later point in the
 * frame. Object::create is given no engine, so each test builds its Engine first. The journal is
 * declared before the engine and so outlives it, which leaves hooks run during engine teardown
 * something valid to write to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "recorder.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"

namespace tolvi::core {
namespace {

using testing::Journal;
using testing::Recorder;
using ::testing::ElementsAre;

TEST(FrameOrder, PhasesRunInTheirDocumentedOrder) {
  Journal j;
  Engine engine;
  struct Probe : Component {
    Journal* j;
    explicit Probe(Journal* journal) : j(journal) {}
    void onStart() override {
      j->push_back("start");
      registerOperation("timer", [this] { j->push_back("timer"); });
      // A delay of 0 does not run the operation inside this call: "timer" appears after "update",
      // still in the same frame.
      callLater("timer", 0);
      startRoutine(run());
    }
    void onUpdate(const FrameTime&) override { j->push_back("update"); }
    Routine run() {
      // Holds the routine over to the second frame, where it resumes after the updates; the next
      // wait then puts its last entry behind the Render hook.
      co_await wait::nextFrame();
      j->push_back("routine");
      co_await wait::endOfFrame();
      j->push_back("endOfFrame");
    }
  };
  for (Phase p : {Phase::Input, Phase::Tweens, Phase::Late, Phase::Render}) {
    // The entry carries the phase's numeric value, so hook2, hook8, hook9 and hook11 stand for
    // Input, Tweens, Late and Render. p is captured by value because the loop variable is gone
    // when the hook runs.
    engine.addPhaseHook(p, [&j, p](const FrameTime&) { j.push_back("hook" + std::to_string(static_cast<int>(p))); });
  }
  engine.post(LifelineWatch::always(), [&] { j.push_back("queue"); });
  Object::create("P")->addComponent<Probe>(&j);
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("queue", "hook2", "start", "update", "timer", "hook8", "hook9", "hook11"));
  j.clear();
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("hook2", "update", "routine", "hook8", "hook9", "hook11", "endOfFrame"));
}

// Removing a hook that has not had its turn keeps it from running in the current pass, while a
// hook added during the pass waits for the next one.
TEST(FrameOrder, HooksChangedDuringTheirPassTakeEffectInTheNextOne) {
  Journal j;
  Engine engine;
  Engine::HookId second = 0;
  Engine::HookId added = 0;
  Engine::HookId self = 0;
  // By order: the first removes the second and adds one before everything; the third removes
  // itself and still finishes; the fourth throws.
  engine.addPhaseHook(Phase::Late, [&](const FrameTime&) {
    j.push_back("first");
    if (second != 0) engine.removeHook(second);
    second = 0;
    // Order -1 sorts ahead of "first" at 1, yet "added" is missing from the first frame and leads
    // the Late hooks in the second. The id check keeps later passes from adding another.
    if (added == 0) added = engine.addPhaseHook(Phase::Late, [&](const FrameTime&) { j.push_back("added"); }, -1);
  }, 1);
  second = engine.addPhaseHook(Phase::Late, [&](const FrameTime&) { j.push_back("second"); }, 2);
  self = engine.addPhaseHook(Phase::Late, [&](const FrameTime&) {
    // The callable still uses its captures after this line, so the engine has to keep it alive
    // until it returns even though it is no longer registered.
    engine.removeHook(self);
    j.push_back("self");
  }, 3);
  engine.addPhaseHook(Phase::Late, [&](const FrameTime&) {
    j.push_back("throws");
    throw std::runtime_error("hook fault");
  }, 4);
  engine.addFixedStepHook([&](double) { j.push_back("fixed"); });
  engine.stepFrame(0.02);  // one fixed step a frame
  EXPECT_THAT(j, ElementsAre("fixed", "first", "self", "throws"));
  j.clear();
  engine.stepFrame(0.02);
  // "throws" is here again: an exception does not unregister its hook.
  EXPECT_THAT(j, ElementsAre("fixed", "added", "first", "throws"));
}

TEST(Lifecycle, WakeEnableThenStartBeforeFirstUpdateAndTeardownChildrenFirst) {
  Journal j;
  Engine engine;
  Object* parent;
  {
    // Holds back wake and enable until the whole tree is built. The child's component is added
    // first, yet the parent's hooks run first, so the order comes from the tree and not from the
    // order of the addComponent calls.
    Engine::ConstructionScope scope(engine);
    parent = Object::create("Parent");
    Object* child = Object::create("Child", parent);
    child->addComponent<Recorder>(j, "child");
    parent->addComponent<Recorder>(j, "parentA");
    parent->addComponent<Recorder>(j, "parentB");
    EXPECT_TRUE(j.empty()) << "hooks wait for the scope to close";
  }
  EXPECT_THAT(j, ElementsAre("parentA.wake", "parentA.enable", "parentB.wake", "parentB.enable",
                             "child.wake", "child.enable"));
  j.clear();
  engine.stepFrame(0.016);
  // Every pending start runs before the first update, so a component's update can count on the
  // others created with it having started.
  EXPECT_THAT(j, ElementsAre("parentA.start", "parentB.start", "child.start", "parentA.update",
                             "parentB.update", "child.update"));
  j.clear();
  destroy(parent);
  EXPECT_EQ(engine.find("Parent"), parent) << "stays until the destroy phase";
  engine.stepFrame(0.016);
  // destroy() only marks the tree, so all three still update in this frame. Teardown then goes
  // child before parent, and each component gets its disable and destroy together before the next
  // one is touched.
  EXPECT_THAT(j, ElementsAre("parentA.update", "parentB.update", "child.update", "child.disable",
                             "child.destroy", "parentA.disable", "parentA.destroy",
                             "parentB.disable", "parentB.destroy"));
  EXPECT_EQ(engine.find("Parent"), nullptr);
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstShownAndDisabledComponentsWakeButDoNotEnable) {
  Journal j;
  Engine engine;
  Object* hidden = Object::create("Hidden", nullptr, false);
  hidden->addComponent<Recorder>(j, "a");
  auto* off = hidden->addComponent<Recorder>(j, "b");
  // Disabled before it ever woke. Showing the object later still wakes b, but its enable and start
  // wait for setEnabled(true).
  off->setEnabled(false);
  engine.stepFrame(0.016);
  EXPECT_TRUE(j.empty());
  hidden->setActive(true);
  EXPECT_THAT(j, ElementsAre("a.wake", "a.enable", "b.wake"));
  j.clear();
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("a.start", "a.update"));
  j.clear();
  off->setEnabled(true);
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("b.enable", "b.start", "a.update", "b.update"));
  j.clear();
  hidden->setActive(false);
  hidden->setActive(true);
  EXPECT_THAT(j, ElementsAre("a.disable", "b.disable", "a.enable", "b.enable")) << "wake and start once";
}

TEST(Lifecycle, StartWaitsWhileDisabledAndObjectsDestroyedInTheirFirstFrameNeverStart) {
  Journal j;
  Engine engine;
  auto* r = Object::create("A")->addComponent<Recorder>(j, "a");
  // The component woke and was enabled as it was added, so this records a disable at once; the
  // start was still pending and does not run while it is disabled.
  r->setEnabled(false);
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("a.wake", "a.enable", "a.disable"));
  j.clear();

  struct Spawner : Component {
    Journal* j;
    explicit Spawner(Journal* journal) : j(journal) {}
    void onUpdate(const FrameTime&) override {
      if (done) return;
      done = true;
      Object* o = Object::create("Short");
      o->addComponent<Recorder>(*j, "short");
      // Runs in the same update that made the object. Wake and enable have already happened, so
      // the teardown must pair them with disable and destroy, but start never comes.
      destroy(o);
    }
    bool done = false;
  };
  Object::create("S")->addComponent<Spawner>(&j);
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("short.wake", "short.enable", "short.disable", "short.destroy"));
}

TEST(Lifecycle, DestroyImmediateIsGoneFromChildCountsAtOnce) {
  Journal j;
  Engine engine;
  Object* parent = Object::create("P");
  Object* a = Object::create("A", parent);
  a->addComponent<Recorder>(j, "a");
  Object::create("B", parent);
  // A deferred destroy keeps B in the child list until the frame's destroy phase, whereas
  // destroyImmediate below drops A at once and moves B to index 0.
  destroy(parent->child(1));
  EXPECT_EQ(parent->childCount(), 2);
  destroyImmediate(a);
  EXPECT_EQ(parent->childCount(), 1);
  EXPECT_EQ(parent->child(0)->name(), "B");
  EXPECT_EQ(parent->child(5), nullptr);
  EXPECT_EQ(parent->child(-1), nullptr);
  EXPECT_THAT(j, ElementsAre("a.wake", "a.enable", "a.disable", "a.destroy"));
  engine.stepFrame(0.016);
  EXPECT_EQ(parent->childCount(), 0);
}

TEST(Lifecycle, DelayedDestroyCountsGameTime) {
  Journal j;
  Engine engine;
  Object* o = Object::create("O");
  o->addComponent<Recorder>(j, "o");
  destroy(o, 0.5);
  engine.setTimeScale(0);
  // Sixty steps of 0.1 are far longer than the 0.5 delay, but at time scale 0 they add nothing to
  // the game time it counts.
  for (int i = 0; i < 60; ++i) engine.stepFrame(0.1);
  EXPECT_NE(engine.find("O"), nullptr);
  engine.setTimeScale(1);
  for (int i = 0; i < 4; ++i) engine.stepFrame(0.1);
  EXPECT_NE(engine.find("O"), nullptr);
  // Four steps made 0.4. The fifth lands right at 0.5, where rounding could fall either way, so a
  // sixth takes the clock clearly past the delay.
  engine.stepFrame(0.1);
  engine.stepFrame(0.1);
  EXPECT_EQ(engine.find("O"), nullptr);
}

TEST(Lifecycle, HookExceptionsAreLoggedAndTheFrameGoesOn) {
  Journal j;
  Engine engine;
  struct Bad : Component {
    void onUpdate(const FrameTime&) override { throw std::runtime_error("boom"); }
  };
  Object::create("Bad")->addComponent<Bad>();
  auto* good = Object::create("Good")->addComponent<Recorder>(j, "g");
  engine.stepFrame(0.016);
  engine.stepFrame(0.016);
  // One update per frame, although another component threw from its own update.
  EXPECT_EQ(good->updates, 2);
}

TEST(Lifecycle, InstantiateWakesInsideTheCallAndStartsNextFrame) {
  Journal j;
  Engine engine;
  Object* parent = Object::create("Parent");
  // A template builds its tree under the parent it is given and returns the root, which
  // instantiate hands back. It keeps a reference to j, so it must not outlive the journal.
  Template card = [&j](Object* p) {
    Object* o = Object::create("Card", p);
    o->addComponent<Recorder>(j, "card");
    Object::create("Face", o)->addComponent<Recorder>(j, "face");
    return o;
  };
  Object* made = instantiate(card, parent);
  EXPECT_EQ(made->parent(), parent);
  EXPECT_THAT(j, ElementsAre("card.wake", "card.enable", "face.wake", "face.enable"));
  j.clear();
  engine.stepFrame(0.016);
  EXPECT_THAT(j, ElementsAre("card.start", "face.start", "card.update", "face.update"));
}

}  // namespace
}  // namespace tolvi::core
