/*
 * Checks when tweens run, what they write and which callbacks fire, from start through loops to
 * completion or kill. Tests make tweens on the fixture's manager, step the manual clock, and read
 * a Value or a Journal. Kills are tried per handle, per target and for all at once, between frames
 * and from inside callbacks. The last test does without the fixture, which would supply the
 * manager whose absence it checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixture.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"

namespace tolvi::tween {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Value x;
  to<float>(x.get(), x.set(), 10, 1);
  run(0.5);
  // OutQuad gives 1 - 0.5 * 0.5 = 0.75 at the halfway point, hence 7.5.
  EXPECT_FLOAT_EQ(x.v, 7.5f);
  run(0.5);
  EXPECT_FLOAT_EQ(x.v, 10);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // at 0.5 s, 1.5 s, 2.5 s and at the end (3 s)
  };
  // Restart and Yoyo both read 5 in mid-pass and, with three passes, both end at 10. Incremental
  // starts each pass where the last one ended, giving 5, 15, 25 and finally 30.
  const Case cases[] = {
      {LoopType::Restart, {5, 5, 5, 10}},
      {LoopType::Yoyo, {5, 5, 5, 10}},
      {LoopType::Incremental, {5, 15, 25, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Value x;
    std::vector<float> seen;
    Tween t = to<float>(x.get(), x.set(), 10, 1).setEase(Ease::Linear).setLoops(3, c.type);
    for (int i = 0; i < 3; ++i) {
      run(0.5);
      seen.push_back(x.v);
      run(0.5);
    }
    seen.push_back(x.v);
    EXPECT_EQ(seen, c.expected);
    EXPECT_FALSE(t.isActive());
  }
}

TEST_F(TweenTest, YoyoRunsEveryOtherPassBackwardsAndRestartJumpsBack) {
  for (LoopType type : {LoopType::Yoyo, LoopType::Restart}) {
    Value x;
    // InQuad is uneven, so it shows that a yoyo pass runs time backwards: at 0.75 it gives 0.5625,
    // thus 5.625. Easing afresh from 10 down to 0 would give 9.375 instead.
    to<float>(x.get(), x.set(), 10, 1).setEase(Ease::InQuad).setLoops(2, type);
    run(1.25);
    // Yoyo at a quarter of the way back shows the forward curve at three quarters.
    EXPECT_FLOAT_EQ(x.v, type == LoopType::Yoyo ? 5.625f : 0.625f);
    run(0.75);
    EXPECT_FLOAT_EQ(x.v, type == LoopType::Yoyo ? 0 : 10) << "an even number of yoyo passes ends at the start";
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilCompletedByHand) {
  Value x;
  Journal j;
  Tween t = to<float>(x.get(), x.set(), 10, 1)
                .setEase(Ease::Linear)
                .setLoops(-1, LoopType::Incremental)
                .onComplete(j.note("complete"));
  run(100.5);
  EXPECT_TRUE(t.isActive());
  // A hundred finished passes add 1000 and the half pass adds 5.
  EXPECT_FLOAT_EQ(x.v, 1005);
  t.kill(true);
  EXPECT_FLOAT_EQ(x.v, 1010) << "the end of the current pass";
  EXPECT_THAT(j, ElementsAre("complete"));
}

TEST_F(TweenTest, DelayCountsItsClockAndStartValuesAreReadWhenItStarts) {
  Value x;
  Journal j;
  to<float>(x.get(), x.set(), 10, 1).setEase(Ease::Linear).setDelay(0.5).onStart(j.note("start"));
  run(0.25);
  x.v = 6;  // moved by someone else during the delay
  run(0.125);
  EXPECT_TRUE(j.empty());
  // The delay ends at 0.5 s, so by 1.0 s half the pass is done: 6 + (10 - 6) * 0.5 = 8. A start
  // value read at creation would give 5.
  run(0.625);
  EXPECT_THAT(j, ElementsAre("start"));
  EXPECT_FLOAT_EQ(x.v, 8) << "halfway from where it was when the delay ended";
}

TEST_F(TweenTest, CallbacksRunInOrderOnceEachAndTweensInCreationOrder) {
  Journal j;
  Value a, b;
  int updates = 0;
  to<float>(a.get(), a.set(), 1, 0.25)
      .setLoops(2)
      .onStart(j.note("a.start"))
      .onUpdate([&] { ++updates; })
      .onComplete(j.note("a.complete"))
      .onKill(j.note("a.kill"));
  to<float>(b.get(), b.set(), 1, 0.5).onStart(j.note("b.start")).onComplete(j.note("b.complete"));
  // Both tweens end in the same frame, at 0.5 s, and a's onKill runs before b completes, so one
  // tween's ending callbacks are finished before the next tween is handled. Four frames of 1/8 s
  // make four updates; the rest of the second adds none, and the second loop does not repeat
  // onStart.
  run(1);
  EXPECT_THAT(j, ElementsAre("a.start", "b.start", "a.complete", "a.kill", "b.complete"));
  EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndAtCreationAndCallsBackAtItsFirstUpdate) {
  Value x{3};
  Journal j;
  to<float>(x.get(), x.set(), 10, 0)
      .setRelative()
      .onStart(j.note("start"))
      .onUpdate(j.note("update"))
      .onComplete(j.note("complete"))
      .onKill(j.note("kill"));
  EXPECT_FLOAT_EQ(x.v, 13) << "set at once, and again when made relative";
  EXPECT_TRUE(j.empty());
  x.v = 20;
  engine.stepFrame(kFrame);
  EXPECT_THAT(j, ElementsAre("start", "update", "complete", "kill"));
  EXPECT_FLOAT_EQ(x.v, 20) << "the first update does not set it again";
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEndOfTheLastPass) {
  struct Case {
    bool complete;
    int loops;
    LoopType type;
    float expected;
    std::vector<std::string> calls;
  };
  // Completion goes to the end of the last pass, not the current one: two yoyo passes finish back
  // at 0, and three incremental ones at 30.
  const Case cases[] = {
      {false, 1, LoopType::Restart, 5, {"kill"}},
      {true, 1, LoopType::Restart, 10, {"complete", "kill"}},
      {true, 2, LoopType::Yoyo, 0, {"complete", "kill"}},
      {true, 3, LoopType::Incremental, 30, {"complete", "kill"}},
  };
  for (const Case& c : cases) {
    Value x;
    Journal j;
    Tween t = to<float>(x.get(), x.set(), 10, 1)
                  .setEase(Ease::Linear)
                  .setLoops(c.loops, c.type)
                  .onComplete(j.note("complete"))
                  .onKill(j.note("kill"));
    run(0.5);
    t.kill(c.complete);
    run(5);
    EXPECT_FLOAT_EQ(x.v, c.expected);
    EXPECT_EQ(j, c.calls);
    EXPECT_FALSE(t.isActive());
  }
}

TEST_F(TweenTest, CompletingATweenThatHasNotStartedRunsItsWholeStory) {
  Value x;
  Journal j;
  Tween t = to<float>(x.get(), x.set(), 10, 1)
                .setDelay(2)
                .onStart(j.note("start"))
                .onUpdate(j.note("update"))
                .onComplete(j.note("complete"))
                .onKill(j.note("kill"));
  // Completing skips the delay but still fires onStart and onUpdate, so code that sets things up
  // in them is not bypassed.
  t.kill(true);
  EXPECT_FLOAT_EQ(x.v, 10);
  EXPECT_THAT(j, ElementsAre("start", "update", "complete", "kill"));
  t.kill(true);
  EXPECT_EQ(j.size(), 4u) << "a dead handle does nothing";
}

TEST_F(TweenTest, ATweenMayCompleteOrKillItselfFromItsOwnCallbacks) {
  for (bool complete : {true, false}) {
    Value x;
    Journal j;
    // Declared first so that the callback can capture the handle by reference; the callback runs
    // in a later frame, after the assignment.
    Tween t;
    t = to<float>(x.get(), x.set(), 10, 1)
            .onUpdate([&] { t.kill(complete); })
            .onComplete(j.note("complete"))
            .onKill(j.note("kill"));
    run(0.5);
    std::vector<std::string> expected{"complete", "kill"};
    if (!complete) expected = {"kill"};
    EXPECT_EQ(j, expected);
    // The kill comes in the first frame: 1 - 0.875 * 0.875 = 0.234375, times 10. Completing from
    // the same callback goes on to 10.
    EXPECT_FLOAT_EQ(x.v, complete ? 10 : 2.34375f);
  }
}

TEST_F(TweenTest, KillAllEndsEveryTween) {
  Journal j;
  Value a, b;
  to<float>(a.get(), a.set(), 10, 1).onKill(j.note("a"));
  sequence().append(to<float>(b.get(), b.set(), 10, 1)).onKill(j.note("seq"));
  run(0.25);
  tweens.killAll();
  EXPECT_THAT(j, ElementsAre("a", "seq"));
  EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST_F(TweenTest, KillTargetTakesStandaloneTweensAndSequencesButNotPlacedTweens) {
  auto* card = core::Object::create("Card");
  auto* other = core::Object::create("Other");
  Journal j;
  Tween mine = move(card->transform(), {10, 0, 0}, 1).onKill(j.note("move"));
  Tween theirs = move(other->transform(), {10, 0, 0}, 1).onKill(j.note("other"));
  Tween placed = scale(card->transform(), 2, 1).onKill(j.note("placed"));
  // Ownership decides, not content: this sequence belongs to card though it rotates other, while
  // foreign has no target though it scales card.
  Sequence owned = sequence(card).append(rotate(other->transform(), {0, 0, 90}, 1)).onKill(j.note("owned"));
  Sequence foreign = sequence().append(placed).onKill(j.note("foreign"));
  EXPECT_EQ(tweens.liveCount(card), 3u) << "move, the placed scale and the owned sequence";
  // Two, the same number that killTarget ends below: the placed scale counts as live for card but
  // is left to its sequence.
  EXPECT_EQ(tweens.tweensOf(card).size(), 2u);
  run(0.5);
  killTarget(card, true);
  EXPECT_THAT(j, ElementsAre("move", "owned"));
  EXPECT_FLOAT_EQ(card->transform().position().x, 10);
  EXPECT_TRUE(theirs.isActive());
  EXPECT_TRUE(placed.isActive()) << "stays with its sequence";
  EXPECT_TRUE(foreign.isActive());
  EXPECT_FALSE(owned.isActive());
  EXPECT_FALSE(mine.isActive());
}

TEST_F(TweenTest, KillsBetweenFramesMayKillAgainAndMakeTweensFromTheirCallbacks) {
  auto* card = core::Object::create("Card");
  auto* other = core::Object::create("Other");
  Journal j;
  Value x;
  Tween made;
  move(other->transform(), {10, 0, 0}, 1).onKill(j.note("other"));
  // This callback runs in the middle of killTarget(card). The nested kill finishes before the
  // outer one goes on to last, and the new tween has no target, so it survives.
  move(card->transform(), {10, 0, 0}, 1).onKill([&] {
    j.push_back("card");
    killTarget(other);
    made = to<float>(x.get(), x.set(), 8, 1).onComplete(j.note("made"));
  });
  Tween last = scale(card->transform(), 2, 1).onKill(j.note("last"));
  // The first call does all the work; the repeats find nothing left and fire no callback twice.
  for (int i = 0; i < 3; ++i) killTarget(card);
  EXPECT_THAT(j, ElementsAre("card", "other", "last"));
  EXPECT_FALSE(last.isActive());
  EXPECT_EQ(tweens.liveCount(), 1u);
  run(1);
  EXPECT_THAT(j, ElementsAre("card", "other", "last", "made"));
  EXPECT_FLOAT_EQ(x.v, 8);
}

TEST_F(TweenTest, KillTargetFollowsNewTargetsAndKeepsCreationOrder) {
  auto* card = core::Object::create("Card");
  auto* other = core::Object::create("Other");
  Journal j;
  Value x, y, z;
  Tween early = to<float>(x.get(), x.set(), 1, 1).onKill(j.note("made first"));
  move(card->transform(), {10, 0, 0}, 1).onKill(j.note("own"));
  Tween moved = scale(card->transform(), 2, 1).onKill(j.note("moved away"));
  to<float>(y.get(), y.set(), 1, 1).onKill(j.note("given last"));
  // Targets given after the tweens were made, in the other order.
  Tween last = to<float>(z.get(), z.set(), 1, 1).onKill(j.note("made last"));
  // Given in reverse, so the expected order can only come from creation order, not from the order
  // in which targets were set.
  last.setTarget(card);
  early.setTarget(card);
  moved.setTarget(other);
  run(0.25);
  killTarget(card);
  EXPECT_THAT(j, ElementsAre("made first", "own", "made last"));
  EXPECT_TRUE(moved.isActive());
  killTarget(other);
  EXPECT_THAT(j, ElementsAre("made first", "own", "made last", "moved away"));

  // Many tweens of one target, and many targets (the table of targets grows and empties).
  j.clear();
  std::vector<core::Object*> cards;
  for (int i = 0; i < 300; ++i) cards.push_back(core::Object::create("Card" + std::to_string(i)));
  for (int i = 0; i < 40; ++i) moveX(card->transform(), static_cast<float>(i), 1).onKill(j.note(std::to_string(i)));
  for (auto* c : cards) move(c->transform(), {1, 1, 0}, 1);
  run(0.25);
  killTarget(card);
  ASSERT_EQ(j.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(j[i], std::to_string(i));
  // Every second card loses its tween after 0.25 s, when x is about 0.44; the others go on to 1.
  for (std::size_t i = 0; i < cards.size(); i += 2) killTarget(cards[i]);
  run(0.125);
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(tweens.liveCount(cards[i]), i % 2 == 0 ? 0u : 1u) << i;
  run(1);
  EXPECT_EQ(tweens.liveCount(), 0u);
  EXPECT_FLOAT_EQ(y.v, 1) << "a tween with no target is never killed by a target";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const float x = cards[i]->transform().position().x;
    if (i % 2 == 0) {
      EXPECT_LT(x, 1) << i;
    } else {
      EXPECT_FLOAT_EQ(x, 1) << i;
    }
  }
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensWithoutCallbacks) {
  auto* card = core::Object::create("Card");
  Journal j;
  Tween t = move(card->transform(), {10, 0, 0}, 1)
                .onUpdate(j.note("update"))
                .onComplete(j.note("complete"))
                .onKill(j.note("kill"));
  run(0.25);
  j.clear();
  core::destroyImmediate(card);
  run(0.25);
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(tweens.liveCount(), 0u);
  t.kill(true);
  EXPECT_TRUE(j.empty());
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
  Value game, real;
  to<float>(game.get(), game.set(), 10, 1).setEase(Ease::Linear);
  to<float>(real.get(), real.set(), 10, 1).setEase(Ease::Linear).setClock(core::ClockKind::Real);
  engine.setTimeScale(0);
  run(0.5);
  EXPECT_EQ(game.v, 0);
  EXPECT_FLOAT_EQ(real.v, 5);
  engine.setTimeScale(1);
  run(0.5);
  EXPECT_FLOAT_EQ(game.v, 5);
  EXPECT_FLOAT_EQ(real.v, 10);
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayGoesOn) {
  Value x;
  Tween t = to<float>(x.get(), x.set(), 10, 1).setEase(Ease::Linear);
  run(0.25);
  t.pause();
  EXPECT_FALSE(t.isPlaying());
  EXPECT_TRUE(t.isActive());
  // Paused time is not made up later: after play, the next 0.25 s moves x from 2.5 to 5.
  run(1);
  EXPECT_FLOAT_EQ(x.v, 2.5f);
  t.play();
  run(0.25);
  EXPECT_FLOAT_EQ(x.v, 5);
  EXPECT_TRUE(t.isPlaying());
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveObjects) {
  auto* panel = core::Object::create("Panel");
  move(panel->transform(), {10, 0, 0}, 1).setEase(Ease::Linear);
  panel->setActive(false);
  run(1);
  EXPECT_FLOAT_EQ(panel->transform().position().x, 10);
}

TEST_F(TweenTest, TweensMadeByACallbackStartInTheNextFrame) {
  Value a, b;
  // The first tween lasts exactly one frame, so the second is made while that frame is being
  // processed and gets its first 0.125 s in the next one.
  to<float>(a.get(), a.set(), 1, 0.125).onComplete([&] {
    to<float>(b.get(), b.set(), 10, 1).setEase(Ease::Linear);
  });
  engine.stepFrame(kFrame);
  EXPECT_EQ(b.v, 0);
  engine.stepFrame(kFrame);
  EXPECT_FLOAT_EQ(b.v, 1.25f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
  testkit::LogCapture log;
  Value a, b;
  // Both tweens end in the same frame, a first, so b's value and the empty manager show that the
  // exception stops neither b nor the removal of a.
  to<float>(a.get(), a.set(), 1, 0.125).onComplete([] { throw std::runtime_error("boom"); });
  to<float>(b.get(), b.set(), 1, 0.125);
  run(0.25);
  EXPECT_TRUE(log.contains("Tween || a callback failed || boom"));
  EXPECT_FLOAT_EQ(b.v, 1);
  EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST_F(TweenTest, TimingSettingsAfterTheStartAreIgnored) {
  testkit::LogCapture log;
  Value x;
  Tween t = to<float>(x.get(), x.set(), 10, 1).setEase(Ease::Linear);
  run(0.5);
  // Four loops would keep the tween active at 1 s, so its ending there shows the call had no
  // effect.
  t.setDelay(3).setLoops(4);
  run(0.5);
  EXPECT_FLOAT_EQ(x.v, 10);
  EXPECT_FALSE(t.isActive());
  EXPECT_TRUE(log.contains("setDelay on a tween that has started is ignored"));
}

TEST(TweenWithoutManager, MakingATweenLogsAndGivesAnInactiveHandle) {
  core::Engine engine;
  testkit::LogCapture log;
  float x = 0;
  // With a manager, a zero duration would write 1 at once, so x staying 0 shows that nothing was
  // set.
  Tween t = to<float>([&] { return x; }, [&](const float& v) { x = v; }, 1, 0);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(log.contains("no tween manager is running"));
}

}  // namespace
}  // namespace tolvi::tween
