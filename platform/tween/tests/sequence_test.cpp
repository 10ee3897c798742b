/*
 * Checks how sequences place, replay, end and kill the tweens inside them. Tests build a timeline,
 * advance the manual clock with run, and compare the tweened values or the order of callbacks in a
 * Journal. A Value must outlive its running tweens, since its getter and setter hold a pointer to
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixture.h"
#include "tolvi/core/object.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"

namespace tolvi::tween {
namespace {

using ::testing::ElementsAre;

// Linear easing makes expected values plain proportions: 0 to 10 over 1 s reads 2.5 after 0.25 s.
Tween linear(Value& x, float to, double duration) {
  return tween::to<float>(x.get(), x.set(), to, duration).setEase(Ease::Linear);
}

TEST_F(TweenTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
  Value a, b, c, d;
  // The join starts b together with a, and c still starts at 1, where a ends. At 1.0 s, d has run
  // for 0.25 s past its delay and reads 2.5.
  Sequence s = sequence()
                   .append(linear(a, 10, 1))     // 0..1
                   .join(linear(b, 10, 0.5))     // 0..0.5
                   .append(linear(c, 10, 1))     // 1..2
                   .insert(0.5, linear(d, 10, 1).setDelay(0.25));  // 0.75..1.75
  EXPECT_DOUBLE_EQ(s.duration(), 2);
  struct Sample {
    double at;
    float a, b, c, d;
  };
  const Sample samples[] = {
      {0.25, 2.5f, 5, 0, 0},
      {0.5, 5, 10, 0, 0},
      {1.0, 10, 10, 0, 2.5f},
      {1.5, 10, 10, 5, 7.5f},
      {2.0, 10, 10, 10, 10},
  };
  double now = 0;
  for (const Sample& x : samples) {
    run(x.at - now);
    now = x.at;
    SCOPED_TRACE(x.at);
    EXPECT_FLOAT_EQ(a.v, x.a);
    EXPECT_FLOAT_EQ(b.v, x.b);
    EXPECT_FLOAT_EQ(c.v, x.c);
    EXPECT_FLOAT_EQ(d.v, x.d);
  }
  EXPECT_FALSE(s.isActive());
}

// The callback inserted last still fires at 0.25, between a's start and completion. The onKill of
// a waits until the whole sequence has completed, although a finished at 0.5.
TEST_F(TweenTest, SequenceCallbacksIntervalsAndPlacedTweenCallbacksRunInTimelineOrder) {
  Journal j;
  Value a, b;
  sequence()
      .appendCallback(j.note("at 0"))
      .append(linear(a, 1, 0.5).onStart(j.note("a.start")).onComplete(j.note("a.complete")).onKill(j.note("a.kill")))
      .appendInterval(0.5)
      .appendCallback(j.note("at 1"))
      .append(linear(b, 1, 0.25).onComplete(j.note("b.complete")))
      .insertCallback(0.25, j.note("at 0.25"))
      .onStart(j.note("seq.start"))
      .onComplete(j.note("seq.complete"))
      .onKill(j.note("seq.kill"));
  run(0.75);
  EXPECT_THAT(j, ElementsAre("seq.start", "at 0", "a.start", "at 0.25", "a.complete"));
  j.clear();
  run(1);
  EXPECT_THAT(j, ElementsAre("at 1", "b.complete", "seq.complete", "a.kill", "seq.kill"));
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyoReplayTheTimeline) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // a, b after 1.5 s and at the end (3 passes of 1 s)
  };
  // At 1.5 s the second pass is halfway. Restart has a finished and b reset to 0; Yoyo, running
  // backwards, has b undone and a still at 10. The third pass runs forwards in both cases.
  const Case cases[] = {
      {LoopType::Restart, {10, 0, 10, 10}},
      {LoopType::Yoyo, {10, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    Value a, b;
    int starts = 0;
    sequence()
        .append(linear(a, 10, 0.5).onStart([&] { ++starts; }))
        .append(linear(b, 10, 0.5))
        .setLoops(3, c.type);
    run(1.5);
    std::vector<float> seen{a.v, b.v};
    run(1.5);
    seen.push_back(a.v);
    seen.push_back(b.v);
    EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
    EXPECT_EQ(starts, 1) << "onStart once";
  }
}

TEST_F(TweenTest, YoyoSequencePlaysItsTweensBackwards) {
  Value a, b;
  sequence().append(linear(a, 10, 0.5)).append(linear(b, 10, 0.5)).setLoops(2, LoopType::Yoyo);
  // 0.25 s into the backward pass the timeline stands at 0.75, so b is half undone and a
  // untouched; at 1.75 s it stands at 0.25.
  run(1.25);
  EXPECT_FLOAT_EQ(a.v, 10);
  EXPECT_FLOAT_EQ(b.v, 5);
  run(0.5);
  EXPECT_FLOAT_EQ(a.v, 5);
  EXPECT_FLOAT_EQ(b.v, 0);
}

TEST_F(TweenTest, ASequenceInsideALoopingSequenceReplaysWithIt) {
  Value a, b;
  Sequence inner = sequence().append(linear(a, 10, 0.5));
  sequence().append(inner).append(linear(b, 10, 0.5)).setLoops(2);
  // A quarter second into the second pass: the nested a is half done again and b is back at 0.
  run(1.25);
  EXPECT_FLOAT_EQ(a.v, 5);
  EXPECT_FLOAT_EQ(b.v, 0);
  run(0.75);
  EXPECT_FLOAT_EQ(a.v, 10);
  EXPECT_FLOAT_EQ(b.v, 10);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweens) {
  Journal j;
  Value a, b;
  Tween inner = linear(a, 10, 1).onKill(j.note("inner.kill"));
  Sequence s = sequence().append(inner).append(linear(b, 10, 1)).onKill(j.note("seq.kill"));
  run(0.5);
  // Even a completing kill is ignored here: a stays at 5 to the end, and the count holds the
  // sequence plus its two tweens.
  inner.kill(true);
  EXPECT_TRUE(inner.isActive()) << "a placed tween follows its sequence";
  EXPECT_EQ(tweens.liveCount(), 3u);
  s.kill();
  EXPECT_THAT(j, ElementsAre("inner.kill", "seq.kill"));
  EXPECT_FALSE(inner.isActive());
  EXPECT_EQ(tweens.liveCount(), 0u);
  EXPECT_FLOAT_EQ(a.v, 5);
}

TEST_F(TweenTest, CompletingASequenceRunsItToTheEnd) {
  Journal j;
  Value a, b;
  Sequence s = sequence()
                   .append(linear(a, 10, 1).onComplete(j.note("a.complete")))
                   .appendCallback(j.note("between"))
                   .append(linear(b, 10, 1))
                   .onComplete(j.note("complete"));
  run(0.5);
  // Completing runs the rest of the timeline in order, so the callback between the tweens still
  // fires.
  s.kill(true);
  EXPECT_FLOAT_EQ(a.v, 10);
  EXPECT_FLOAT_EQ(b.v, 10);
  EXPECT_THAT(j, ElementsAre("a.complete", "between", "complete"));
}

TEST_F(TweenTest, APlacedZeroDurationTweenWaitsForItsPlace) {
  Value a, b{1};
  // Creation writes 5 into b at once; placing the tween restores 1 until the timeline reaches it
  // at 1 s.
  sequence().append(linear(a, 10, 1)).append(linear(b, 5, 0));
  EXPECT_FLOAT_EQ(b.v, 1) << "its creation-time value is taken back";
  run(0.5);
  EXPECT_FLOAT_EQ(b.v, 1);
  run(0.5);
  EXPECT_FLOAT_EQ(b.v, 5);
}

TEST_F(TweenTest, APlacedTweenWhoseTargetDiesDropsOutAndTheSequenceGoesOn) {
  auto* card = core::Object::create("Card");
  Journal j;
  Value after;
  sequence()
      .append(move(card->transform(), {10, 0, 0}, 1).onComplete(j.note("move.complete")).onKill(j.note("move.kill")))
      .append(linear(after, 10, 1))
      .onComplete(j.note("complete"));
  run(0.5);
  // Neither onComplete nor onKill of the move runs once its target is gone.
  core::destroyImmediate(card);
  run(1.5);
  EXPECT_FLOAT_EQ(after.v, 10);
  EXPECT_THAT(j, ElementsAre("complete"));
}

TEST_F(TweenTest, OnlyNewTweensCanBePlacedAndOnlyBeforeTheSequenceStarts) {
  testkit::LogCapture log;
  Value a, b, c;
  Tween running = linear(a, 10, 1);
  run(0.25);
  // Refused, so it takes no room: b then starts at 0 and reads 2.5 after 0.25 s.
  Sequence s = sequence().append(running);
  EXPECT_EQ(s.duration(), 0) << "a tween that has started is refused";
  s.append(linear(b, 10, 1));
  Sequence other = sequence().appendInterval(1);
  run(0.25);
  other.append(linear(c, 10, 1));
  EXPECT_EQ(other.duration(), 1) << "a sequence that has started takes nothing";
  EXPECT_EQ(log.count(core::LogLevel::Warning), 2u);
  EXPECT_FLOAT_EQ(b.v, 2.5f);
}

}  // namespace
}  // namespace tolvi::tween
