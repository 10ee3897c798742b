/*
 * Tests calls scheduled by name on a component: when they run, in which order, and what cancels or
 * freezes them. Operations are registered under a name, scheduled with callLater or callRepeating,
 * and run while stepFrame advances game time. The fixture's Caller records the names it ran, so
 * the order of calls can be compared directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recorder.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::core {
namespace {

using ::testing::ElementsAre;

struct Caller : Component {
  std::vector<std::string> calls;
  Caller() {
    for (const char* name : {"A", "B", "C"}) {
      // name is copied as a pointer to a string literal, which lives as long as the program.
      registerOperation(name, [this, name] { calls.emplace_back(name); });
    }
  }
};

struct DelayedCallsTest : ::testing::Test {
  // Declared before caller, whose initialiser creates an object and needs the engine to exist.
  Engine engine;
  Caller* caller = Object::create("Caller")->addComponent<Caller>();
};

TEST_F(DelayedCallsTest, ZeroDelayRunsNextTimerPhaseNeverInsideTheCall) {
  caller->callLater("A", 0);
  // A negative delay acts like zero, and the call still queues behind A.
  caller->callLater("B", -1);
  EXPECT_TRUE(caller->calls.empty());
  engine.stepFrame(0.016);
  EXPECT_THAT(caller->calls, ElementsAre("A", "B"));
}

TEST_F(DelayedCallsTest, ZeroDelayScheduledInsideATimerPhaseWaitsForTheNextFrame) {
  caller->registerOperation("Chain", [this] {
    caller->calls.emplace_back("Chain");
    // Already due when scheduled, yet held back until the next frame; otherwise a chain of zero
    // delays could keep one timer phase running without end.
    caller->callLater("A", 0);
  });
  caller->callLater("Chain", 0);
  engine.stepFrame(0.016);
  EXPECT_THAT(caller->calls, ElementsAre("Chain"));
  engine.stepFrame(0.016);
  EXPECT_THAT(caller->calls, ElementsAre("Chain", "A"));
}

TEST_F(DelayedCallsTest, DueOrderWithFifoTiesAndCatchUpOfShortPeriods) {
  caller->callLater("C", 0.05);
  caller->callLater("A", 0.02);
  caller->callLater("B", 0.02);
  // Scheduled last but due first, at 0.01. Its next occurrence is armed after that run, so at 0.02
  // it stands behind the A and B that were queued before it.
  caller->callRepeating("A", 0.01, 0.01);
  engine.stepFrame(0.035);  // A@0.01 (repeat), A@0.02, B@0.02, A@0.02 (repeat), A@0.03 (repeat)
  EXPECT_THAT(caller->calls, ElementsAre("A", "A", "B", "A", "A")) << "repeat re-armed FIFO after the earlier ones";
}

TEST_F(DelayedCallsTest, CancelByNameCancelsEveryPendingCopyOnlyOnThatComponent) {
  auto* other = Object::create("Other")->addComponent<Caller>();
  caller->callLater("A", 0.1);
  caller->callLater("A", 0.2);
  caller->callRepeating("A", 0.1, 0.1);
  caller->callLater("B", 0.1);
  other->callLater("A", 0.1);
  EXPECT_TRUE(caller->isPending("A"));
  caller->cancel("A");
  EXPECT_FALSE(caller->isPending("A"));
  // 30 frames of 0.016 make 0.48 seconds, beyond both delays and several periods, so a copy that
  // survived the cancel would show.
  for (int i = 0; i < 30; ++i) engine.stepFrame(0.016);
  EXPECT_THAT(caller->calls, ElementsAre("B"));
  EXPECT_THAT(other->calls, ElementsAre("A"));
}

TEST_F(DelayedCallsTest, SurviveDisableAndInactiveButEndWithTheComponent) {
  caller->callRepeating("A", 0.1, 0.1);
  caller->setEnabled(false);
  caller->object().setActive(false);
  for (int i = 0; i < 3; ++i) engine.stepFrame(0.1);
  // Three frames of one period each: neither the disabled component nor the inactive object holds
  // the calls back.
  EXPECT_EQ(caller->calls.size(), 3u);
  destroy(&caller->object());
  engine.stepFrame(0.1);
  // Destroying the object must also take its repeating call out of the schedule, not merely keep
  // it from running.
  EXPECT_TRUE(engine.delayedCalls().pending().empty());
}

TEST_F(DelayedCallsTest, RepeatCancellingItselfStopsAndAFailingOccurrenceKeepsTheSchedule) {
  int runs = 0;
  caller->registerOperation("Self", [&] {
    // Cancels from inside its own run, so the repeat must not be armed again afterwards.
    if (++runs == 2) caller->cancel("Self");
  });
  caller->callRepeating("Self", 0.1, 0.1);
  int failures = 0;
  caller->registerOperation("Fail", [&] {
    ++failures;
    throw std::runtime_error("no");
  });
  caller->callRepeating("Fail", 0.1, 0.1);
  testkit::LogCapture log;
  for (int i = 0; i < 5; ++i) engine.stepFrame(0.1);
  EXPECT_EQ(runs, 2);
  // The throwing operation keeps coming back; had the first exception ended its schedule, the
  // count would stay at 1.
  EXPECT_GE(failures, 4);
  EXPECT_GE(log.count(LogLevel::Exception), 4u);
}

TEST_F(DelayedCallsTest, FrozenAtTimeScaleZeroAndUnknownNamesScheduleNothing) {
  caller->callLater("A", 0.1);
  engine.setTimeScale(0);
  for (int i = 0; i < 20; ++i) engine.stepFrame(0.1);
  EXPECT_TRUE(caller->calls.empty());
  engine.setTimeScale(2);
  // 0.05 seconds at scale 2 give the full 0.1, and a call due exactly now runs. The 20 frames at
  // scale 0 brought it no nearer.
  engine.stepFrame(0.05);
  EXPECT_THAT(caller->calls, ElementsAre("A"));

  testkit::LogCapture log;
  // An unregistered name is refused with false and a log entry that names it.
  EXPECT_FALSE(caller->callLater("Nope", 0));
  EXPECT_FALSE(caller->isPending("Nope"));
  EXPECT_TRUE(log.contains("Nope"));
}

TEST_F(DelayedCallsTest, PeriodZeroRunsOncePerFrame) {
  caller->callRepeating("A", 0, 0);
  for (int i = 0; i < 3; ++i) engine.stepFrame(0.016);
  // A period of zero never moves the due time forward, so the limit of one run per frame is what
  // lets the frame end.
  EXPECT_EQ(caller->calls.size(), 3u);
}

}  // namespace
}  // namespace tolvi::core
