/*
 * Checks the transform tweens by moving a stepped clock on and comparing the pose with numbers
 * worked out by hand. A test creates its own objects, starts tweens on their transforms, advances
 * time with run or engine.stepFrame from the TweenTest fixture, then reads the transform back. A
 * tween that is still active goes on writing in later steps of the same test, so the order of
 * calls and the total time run both matter. Ease::Linear makes a midway pose a plain fraction of
 * the distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/transform_tweens.h"

namespace tolvi::tween {
namespace {

using core::Object;
using core::Vec3;

// The checks are non-fatal, so a wrong x still lets y and z report.
void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TweenTest, WorldAndLocalMovesWithSnapping) {
  auto* parent = Object::create("Parent");
  parent->transform().setLocalPosition({100, 0, 0});
  auto* child = Object::create("Child", parent);
  auto& t = child->transform();
  // The parent sits at x = 100, so world {110, 10, 0} is local {10, 10, 0} and halfway reads {5,
  // 5, 0}.
  move(t, {110, 10, 0}, 1).setEase(Ease::Linear);
  run(0.5);
  expectNear(t.localPosition(), {5, 5, 0});
  run(0.5);
  localMoveX(t, 3, 1).setEase(Ease::Linear).setSnapping();
  run(0.25);
  SCOPED_TRACE("10 -> 3: a quarter of the way is 8.25, snapped to 8");
  expectNear(t.localPosition(), {8, 10, 0});
  localMoveY(t, 0, 1).setRelative();  // relative zero: stays
  // The x tween has then had 1.25 s of its 1 s and rests on 3, while y keeps 10; taken as an
  // absolute target, the 0 would have pulled y down.
  run(1);
  expectNear(t.localPosition(), {3, 10, 0});
}

TEST_F(TweenTest, BlendableMovesAddUp) {
  auto* coin = Object::create("Coin");
  auto& t = coin->transform();
  t.setPosition({1, 1, 0});
  const float dx = 4, dy = 2;
  // Both moves run over the same time and their changes add: x gets -20 + 24 = 4 and y gets 3 - 1
  // = 2, so the coin ends at {5, 3, 0}. Delay plus duration is 0.75 s, the time run below.
  blendableMoveBy(t, {-5 * dx, 1.5f * dy, 0}, 0.5).setDelay(0.25);
  blendableMoveBy(t, {6 * dx, -0.5f * dy, 0}, 0.5).setDelay(0.25).setEase(Ease::InBack);
  run(0.5);
  EXPECT_NE(t.position().x, 1.0f);
  run(0.25);
  expectNear(t.position(), {1 + dx, 1 + dy, 0});
  blendableLocalMoveBy(t, {1, 0, 0}, 0.5).setEase(Ease::Linear);
  // The blended move began at {5, 3, 0}. Had it written its start plus its change, it would end at
  // {6, 3, 0} and undo this move.
  move(t, {0, 0, 0}, 0);  // someone else moves it meanwhile
  run(0.5);
  SCOPED_TRACE("a blended move adds its change to where the object is");
  expectNear(t.position(), {1, 0, 0});
}

TEST_F(TweenTest, IncrementalRotationGoesPastAFullTurn) {
  auto* wheel = Object::create("Wheel");
  auto& t = wheel->transform();
  localRotate(t, {0, 0, 90}, 1, RotateMode::BeyondFullTurn)
      .setEase(Ease::Linear)
      .setLoops(6, LoopType::Incremental);
  struct Sample {
    double at;
    float z;  // read back in [0, 360)
  };
  // Each loop adds 90 degrees to the last: at 4.5 s that is 4 * 90 + 45 = 405, read back as 45,
  // and after six loops 540, read back as 180.
  const Sample samples[] = {{1.5, 135}, {3.5, 315}, {4.5, 45}, {6, 180}};
  double now = 0;
  for (const Sample& s : samples) {
    // The sample times are absolute but run takes a duration, so only the difference is run.
    run(s.at - now);
    now = s.at;
    EXPECT_NEAR(t.localEulerAngles().z, s.z, 1e-2f) << s.at;
  }
}

TEST_F(TweenTest, RotateModesChooseTheWayRound) {
  struct Case {
    float from, to;
    RotateMode mode;
    float mid;
  };
  const Case cases[] = {
      {-30, 90, RotateMode::Shortest, 30},         // +120
      {90, 360, RotateMode::Shortest, 45},         // back to 0 the short way
      {90, 360, RotateMode::BeyondFullTurn, 225},  // on round
      {0, 720, RotateMode::BeyondFullTurn, 0},     // two full turns: halfway is one
  };
  for (const Case& c : cases) {
    auto* card = Object::create("Card");
    auto& t = card->transform();
    t.setLocalEulerAngles({0, c.from, 0});
    localRotate(t, {0, c.to, 0}, 1, c.mode).setEase(Ease::Linear);
    run(0.5);
    float y = t.localEulerAngles().y;
    // Measures the distance around the circle, so a reading of 359.995 against 0 counts as 0.005
    // and not as nearly a full turn.
    EXPECT_NEAR(std::min(std::fabs(y - c.mid), 360 - std::fabs(y - c.mid)), 0, 1e-2f)
        << c.from << " -> " << c.to;
    run(0.5);
  }
}

TEST_F(TweenTest, SpinAddsAFullTurnPerPeriodAboutItsAxis) {
  auto* glow = Object::create("Glow");
  auto& t = glow->transform();
  t.setLocalEulerAngles({0, 0, 10});
  Tween s = spin(t, {0, 0, 1}, -360);
  // Ten whole turns cancel out and the last quarter second adds -90, so 10 - 90 = -80 reads as
  // 280.
  run(10.25);
  EXPECT_NEAR(t.localEulerAngles().z, 280, 1e-2f);
  EXPECT_TRUE(s.isActive());
  // The spin has no end of its own; it must stop here so that only rotateAround turns the object,
  // from 280 by 90 to 370, read as 10.
  s.kill();
  rotateAround(t, {0, 0, 1}, 90, 0.25, Space::World);
  run(0.25);
  EXPECT_NEAR(t.localEulerAngles().z, 10, 1e-2f);
}

TEST_F(TweenTest, PunchesSwingAndReturnToTheStart) {
  struct Case {
    const char* name;
    // Plain function pointers, which lambdas without captures convert to, let one loop drive all
    // three punches.
    Tween (*make)(core::Transform&, Vec3, double, int, float);
    Vec3 (*read)(const core::Transform&);
  };
  const Case cases[] = {
      {"scale",
       [](core::Transform& t, Vec3 a, double d, int v, float e) { return punchScale(t, a, d, v, e); },
       [](const core::Transform& t) { return t.localScale(); }},
      {"position",
       [](core::Transform& t, Vec3 a, double d, int v, float e) { return punchPosition(t, a, d, v, e); },
       [](const core::Transform& t) { return t.localPosition(); }},
      {"rotation",
       [](core::Transform& t, Vec3 a, double d, int v, float e) { return punchRotation(t, a, d, v, e); },
       [](const core::Transform& t) { return t.localEulerAngles(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* o = Object::create(c.name);
    auto& t = o->transform();
    t.setLocalPosition({5, 5, 0});
    // Starting at 30 keeps the swing between about 23.3 and 50, clear of the wrap at 0 and 360, so
    // plain subtraction below gives the true offset.
    t.setLocalEulerAngles({0, 0, 30});
    Vec3 start = c.read(t);
    c.make(t, {0, 0, 20}, 1, 2, 0.5f).setEase(Ease::Linear);
    float high = -1e9f, low = 1e9f;
    for (int i = 0; i < 64; ++i) {
      // The extremes fall inside the run, so every frame is sampled; 64 steps of 1/64 s add up to
      // exactly the punch's one second.
      engine.stepFrame(1.0 / 64);
      float z = c.read(t).z - start.z;
      high = std::max(high, z);
      low = std::min(low, z);
    }
    expectNear(c.read(t), start);
    EXPECT_NEAR(high, 20, 1e-3f) << "reaches the punch";
    // With a punch of 20 and elasticity 0.5 this is -20 * 0.5 * 2 / 3, about -6.67.
    EXPECT_NEAR(low, -20 * 0.5f * 2 / 3, 1e-3f) << "swings back past the start by the elasticity";
  }
}

TEST_F(TweenTest, APunchWithoutVibratoGoesOutAndBackOnce) {
  auto* card = Object::create("Card");
  auto& t = card->transform();
  // The punch is an offset on the starting scale of 1: halfway, at 0.1 s, it gives {1.8, 1.3, 1},
  // and at 0.2 s it is gone.
  punchScale(t, {0.8f, 0.3f, 0}, 0.2, 0, 1).setEase(Ease::Linear);
  run(0.1, 0.05);
  expectNear(t.localScale(), {1.8f, 1.3f, 1});
  run(0.1, 0.05);
  expectNear(t.localScale(), {1, 1, 1});
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthRepeatWithTheSeedAndReturn) {
  auto shakeOnce = [&](std::uint64_t seed) {
    // The options hold only a pointer to this generator. The sixteen frames below complete the
    // one-second shake before it goes out of scope.
    core::Random random(seed);
    auto* camera = Object::create("Camera");
    auto& t = camera->transform();
    t.setLocalPosition({10, 10, 0});
    ShakeOptions o;
    o.random = &random;
    shakePosition(t, 1, Vec3{3, 2, 0}, o).setEase(Ease::Linear);
    std::vector<Vec3> track;
    for (int i = 0; i < 16; ++i) {
      engine.stepFrame(1.0 / 16);
      Vec3 d = t.localPosition() - Vec3{10, 10, 0};
      EXPECT_LE(std::fabs(d.x), 3.001f);
      EXPECT_LE(std::fabs(d.y), 2.001f);
      track.push_back(d);
    }
    expectNear(t.localPosition(), {10, 10, 0});
    return track;
  };
  auto first = shakeOnce(7);
  EXPECT_EQ(first, shakeOnce(7));
  EXPECT_NE(first, shakeOnce(8));
  // A shake that never moved would also pass the limits above, so the track must leave the start
  // by more than 1 somewhere.
  float moved = 0;
  for (const Vec3& d : first) moved = std::max(moved, d.length());
  EXPECT_GT(moved, 1.0f);
}

TEST_F(TweenTest, ShakeRotationWithAFloatStrengthTurnsAboutZ) {
  auto* block = Object::create("Block");
  auto& t = block->transform();
  core::Random random(3);
  ShakeOptions o;
  o.random = &random;
  o.fadeOut = false;
  shakeRotation(t, 1, 15.0f, o).setEase(Ease::Linear);
  run(0.0625, 0.0625);
  Vec3 e = t.localEulerAngles();
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.y, 0);
  EXPECT_NE(e.z, 0);
}

TEST_F(TweenTest, JumpArcsUpAndLandsOnTheTarget) {
  auto* die = Object::create("Die");
  auto& t = die->transform();
  // One hop of height 1: the top is at half time, at half the distance.
  jump(t, {10, 0, 0}, 1, 1, 1).setEase(Ease::Linear);
  run(0.5);
  expectNear(t.position(), {5, 1, 0});
  run(0.5);
  expectNear(t.position(), {10, 0, 0});
  // Two hops of height 2 back to x = 0: a quarter of the time is the top of the first hop, and
  // half the time is the landing between them.
  jump(t, {0, 0, 0}, 2, 2, 1).setEase(Ease::Linear);
  run(0.25);
  expectNear(t.position(), {7.5f, 2, 0});
  run(0.25);
  expectNear(t.position(), {5, 0, 0});
}

TEST_F(TweenTest, PathGoesThroughItsWaypointsAtAnEvenSpeed) {
  auto* snake = Object::create("Snake");
  auto& t = snake->transform();
  // The start at the origin counts as the first point, so the path is 30 units long and runs at 10
  // a second. After 1.5 s it has covered 15: the first side and half of the second.
  path(t, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 3).setEase(Ease::Linear);
  run(0.5);
  expectNear(t.position(), {5, 0, 0});
  run(1);
  expectNear(t.position(), {10, 5, 0});
  run(1.5);
  expectNear(t.position(), {0, 10, 0});
}

TEST_F(TweenTest, ScalesUniformAndPerAxis) {
  auto* panel = Object::create("Panel");
  auto& t = panel->transform();
  // A duration of 0 applies within the call; no frame runs before the check.
  scale(t, 0, 0);
  expectNear(t.localScale(), {0, 0, 0});
  scale(t, 2, 1).setEase(Ease::Linear);
  run(1);
  // From 2 to -2 the midpoint is 0, and y and z keep their 2.
  scaleX(t, -2, 1).setEase(Ease::Linear);
  run(0.5);
  expectNear(t.localScale(), {0, 2, 2});
}

TEST_F(TweenTest, RotateToTakesTheShortestArc) {
  auto* needle = Object::create("Needle");
  auto& t = needle->transform();
  // From 0 to 270 the short way is -90, so halfway is -45, read as 315; the long way would read
  // 135.
  rotateTo(t, core::Quat::euler(0, 0, 270), 1).setEase(Ease::Linear);
  run(0.5);
  EXPECT_NEAR(t.eulerAngles().z, 315, 1e-2f);
}

}  // namespace
}  // namespace tolvi::tween
