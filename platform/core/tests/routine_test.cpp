/*
 * Runs routines on a component and tasks on the engine, and steps frames by hand with chosen
 * lengths, so results depend on counted frames. Progress shows as words that the coroutines push
 * into a vector: the tests read its contents or size to tell which wait a coroutine has passed.
 * The fixture's Owner both runs the routines and holds that vector, while the task tests use local
 * ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tolvi/core/async_op.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::core {
namespace {

using ::testing::ElementsAre;

struct Owner : Component {
  std::vector<std::string> steps;
};

struct RoutineTest : ::testing::Test {
  // Members initialise in declaration order: the engine exists before the object is created, and
  // the reference binds to the vector of an owner already made.
  Engine engine;
  Owner* owner = Object::create("Owner")->addComponent<Owner>();
  std::vector<std::string>& steps = owner->steps;
};

Routine twoWaits(Owner* o, ClockKind first, double seconds) {
  o->steps.push_back("begin");
  co_await wait::time(first, seconds);
  o->steps.push_back("after");
}

TEST_F(RoutineTest, FirstPartRunsAtOnce) {
  // startRoutine() runs the body up to its first co_await before it returns, so "begin" is there
  // without a frame.
  RoutineHandle h = owner->startRoutine(twoWaits(owner, ClockKind::Game, 1));
  EXPECT_THAT(steps, ElementsAre("begin"));
  EXPECT_TRUE(owner->isRunning(h));
}

TEST_F(RoutineTest, GameWaitsFollowTheScaleAndRealWaitsDoNot) {
  struct Case {
    double scale;
    ClockKind clock;
    int framesOfTenth;  // frames of 0.1 s real time until the wait is over
  };
  // With game time at scale 2 a frame of 0.1 s counts as 0.2 s, so five frames reach 1.0 s and
  // pass the 0.999 s wait, where four give only 0.8 s. Real time needs ten frames at either scale.
  for (Case c : {Case{1, ClockKind::Game, 10}, Case{2, ClockKind::Game, 5}, Case{0, ClockKind::Real, 10},
                 Case{2, ClockKind::Real, 10}}) {
    owner->steps.clear();
    engine.setTimeScale(c.scale);
    // Ten additions of 0.1 come out just under 1 in doubles; a wait of 0.999 keeps that rounding
    // from costing an eleventh frame.
    owner->startRoutine(twoWaits(owner, c.clock, 0.999));
    int frames = 0;
    // The cap ends the loop if the wait never does; frames is then 100 and the check below fails.
    while (owner->steps.size() < 2 && frames < 100) {
      engine.stepFrame(0.1);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesOfTenth) << "scale " << c.scale;
  }
  owner->steps.clear();
  engine.setTimeScale(0);
  owner->startRoutine(twoWaits(owner, ClockKind::Game, 0.5));
  for (int i = 0; i < 50; ++i) engine.stepFrame(0.1);
  EXPECT_THAT(steps, ElementsAre("begin")) << "time scale 0 freezes game-time waits";
}

Routine tinySteps(Owner* o, int n) {
  for (int i = 0; i < n; ++i) {
    co_await wait::seconds(0.009);
    o->steps.push_back("step");
  }
}

TEST_F(RoutineTest, AtMostOneResumePerFrame) {
  owner->startRoutine(tinySteps(owner, 5));
  // A third of a second would cover all five waits of 0.009 s (0.045 s together), yet each frame
  // yields one step: leftover time does not carry a routine through its next wait.
  engine.stepFrame(1.0 / 3);
  EXPECT_EQ(steps.size(), 1u);
  engine.stepFrame(1.0 / 3);
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineTest, EndsWhenTheObjectIsHiddenNotWhenOnlyDisabled) {
  RoutineHandle h = owner->startRoutine(tinySteps(owner, 100));
  // Disabling the component alone leaves its routines running: the 0.016 s frame passes the 0.009
  // s wait and gives one step.
  owner->setEnabled(false);
  engine.stepFrame(0.016);
  EXPECT_TRUE(owner->isRunning(h));
  EXPECT_EQ(steps.size(), 1u);
  Object* parent = Object::create("Parent");
  owner->object().setParent(parent);
  // Only the parent is switched off. The owner becomes inactive through it, and that is enough to
  // end the routine for good.
  parent->setActive(false);
  EXPECT_FALSE(owner->isRunning(h));
  parent->setActive(true);
  engine.stepFrame(0.016);
  EXPECT_EQ(steps.size(), 1u) << "showing it again does not resume it";
}

TEST_F(RoutineTest, RefusedOnAnInactiveOwner) {
  testkit::LogCapture log;
  owner->object().setActive(false);
  RoutineHandle h = owner->startRoutine(twoWaits(owner, ClockKind::Game, 1));
  // A refused start gives an empty handle and one warning, and the body does not run even to its
  // first wait.
  EXPECT_TRUE(h.empty());
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

Routine selfStopping(Owner* o, RoutineHandle* self) {
  o->steps.push_back("one");
  co_await wait::nextFrame();
  // The stop does not cut the running step short: the next push still happens, and the routine
  // ends at the co_await after it.
  o->stopRoutine(*self);
  o->steps.push_back("rest of the step");
  co_await wait::nextFrame();
  o->steps.push_back("never");
}

TEST_F(RoutineTest, AStopEndsItAtItsNextWaitAndDestroysItsLocals) {
  RoutineHandle h;
  // h is assigned only when startRoutine() returns, after the first part has run. The routine
  // therefore reads *self only after its first wait.
  h = owner->startRoutine(selfStopping(owner, &h));
  engine.stepFrame(0.016);
  engine.stepFrame(0.016);
  EXPECT_THAT(steps, ElementsAre("one", "rest of the step"));
  EXPECT_EQ(engine.coroutines().count(), 0u);

  auto guard = std::make_shared<int>(0);
  std::weak_ptr<int> watch = guard;
  auto holder = [](std::shared_ptr<int> g) -> Routine {
    co_await wait::seconds(100);
    (void)g;
  };
  // The pointer is moved into the coroutine's parameter, leaving the routine as its only owner.
  // The weak pointer then tells when the coroutine's state is destroyed.
  RoutineHandle held = owner->startRoutine(holder(std::move(guard)));
  EXPECT_FALSE(watch.expired());
  // A routine stopped from outside while it waits is destroyed within the call, with no frame
  // needed.
  owner->stopRoutine(held);
  EXPECT_TRUE(watch.expired());
  owner->stopRoutine(held);  // stopping an ended handle does nothing
}

TEST_F(RoutineTest, FailureIsLoggedAndEndsOnlyThatRoutine) {
  testkit::LogCapture log;
  auto failing = []() -> Routine {
    co_await wait::nextFrame();
    throw std::runtime_error("broken");
  };
  owner->startRoutine(failing());
  RoutineHandle other = owner->startRoutine(tinySteps(owner, 10));
  // The exception is thrown inside this frame's resume. It must not escape stepFrame(); the log
  // carries the object's name and the exception's text.
  engine.stepFrame(0.016);
  EXPECT_TRUE(log.contains("Owner"));
  EXPECT_TRUE(log.contains("broken"));
  EXPECT_TRUE(owner->isRunning(other));
}

Routine child(Owner* o) {
  o->steps.push_back("child begins");
  co_await wait::nextFrame();
  o->steps.push_back("child ends");
}

Routine parentOf(Owner* o) {
  // The child starts inline, so its first word appears at once. When it ends, the parent goes on
  // in the same frame.
  co_await child(o);
  o->steps.push_back("parent goes on");
  co_await wait::until([o] { return o->steps.size() > 10; });
}

TEST_F(RoutineTest, ChildRoutinesAndConditionWaits) {
  RoutineHandle h = owner->startRoutine(parentOf(owner));
  EXPECT_THAT(steps, ElementsAre("child begins"));
  engine.stepFrame(0.016);
  EXPECT_THAT(steps, ElementsAre("child begins", "child ends", "parent goes on"));
  engine.stepFrame(0.016);
  EXPECT_TRUE(owner->isRunning(h));
  // Three words plus these eight make 11, which satisfies the condition of more than 10 at the
  // next frame.
  for (int i = 0; i < 8; ++i) steps.push_back("x");
  engine.stepFrame(0.016);
  EXPECT_FALSE(owner->isRunning(h));
}

TEST_F(RoutineTest, WaitsForAnOperation) {
  auto op = std::make_shared<AsyncOp>();
  auto waiter = [](Owner* o, std::shared_ptr<AsyncOp> x) -> Routine {
    co_await wait::op(x);
    o->steps.push_back("done");
  };
  owner->startRoutine(waiter(owner, op));
  engine.stepFrame(0.016);
  EXPECT_TRUE(steps.empty());
  op->complete();
  engine.stepFrame(0.016);
  EXPECT_THAT(steps, ElementsAre("done"));
}

TEST_F(RoutineTest, WaitForTimeSkipsTheActionOnADisabledOwner) {
  int ran = 0;
  waitForTime(*owner, 1.0, [&] { ++ran; });
  owner->setEnabled(false);
  engine.setTimeScale(0);  // real time: not frozen
  // Twelve frames make 1.2 s, past the 1.0 s wait, so the action comes due while the owner is
  // disabled.
  for (int i = 0; i < 12; ++i) engine.stepFrame(0.1);
  EXPECT_EQ(ran, 0);
  owner->setEnabled(true);
  waitForTime(*owner, 1.0, [&] { ++ran; });
  for (int i = 0; i < 12; ++i) engine.stepFrame(0.1);
  // One and not two: the action skipped earlier is dropped, not held back until the owner is
  // enabled again.
  EXPECT_EQ(ran, 1);
}

Task delayed(std::vector<std::string>* steps) {
  steps->push_back("before");
  co_await delay(400);
  steps->push_back("after 400 ms");
}

TEST_F(RoutineTest, TasksCountRealTimeAndResumeInTheQueuePhase) {
  std::vector<std::string> j;
  engine.setTimeScale(0);
  engine.spawn(delayed(&j));
  EXPECT_THAT(j, ElementsAre("before"));
  // Three frames make 300 ms, short of the 400 ms delay; the fourth, below, reaches it.
  for (int i = 0; i < 3; ++i) engine.stepFrame(0.1);
  EXPECT_EQ(j.size(), 1u);
  struct Watcher : Component {
    std::vector<std::string>* j;
    explicit Watcher(std::vector<std::string>* journal) : j(journal) {}
    void onUpdate(const FrameTime&) override { j->push_back("update"); }
  };
  Object::create("W")->addComponent<Watcher>(&j);
  engine.stepFrame(0.1);
  // The task's word comes before "update", so tasks resume ahead of component updates within a
  // frame.
  EXPECT_THAT(j, ElementsAre("before", "after 400 ms", "update"));
}

TEST_F(RoutineTest, TasksEndWithTheirOwnerTheirTokenOrTheScene) {
  std::vector<std::string> a, b, c;
  engine.spawn(delayed(&a), owner);
  Lifeline token;
  engine.spawn(delayed(&b), nullptr, token.watch());
  // With neither owner nor token, this task is ended by the scene load alone.
  engine.spawn(delayed(&c));
  destroy(&owner->object());
  token.cut();
  engine.scenes().registerScene("Next", [](SceneContext&) {});
  engine.scenes().load("Next");
  // One second of frames is well past the 400 ms delay, so a surviving task would have pushed its
  // second word.
  for (int i = 0; i < 10; ++i) engine.stepFrame(0.1);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 1u);
  EXPECT_EQ(c.size(), 1u);
  EXPECT_EQ(engine.coroutines().count(), 0u);
}

}  // namespace
}  // namespace tolvi::core
