/*
 * Runs bodies in a real engine and compares their motion with what the fixed step should give,
 * number by number. A small helper owns the engine and its world, creates bodies and advances
 * frames of one fixed step each. The cases cover free fall, pushes and drag, freezing, transforms
 * moved by hand, nested bodies, and leaving the world. Each case builds its own engine and world,
 * so step counts and velocities start from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tolvi/core/engine.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/physics/rigid_body.h"

namespace tolvi::physics {
namespace {

using core::Quat;
using core::Vec3;

// Fifty frames of this length make one second.
constexpr double kStep = 0.02;

struct Space {
  core::Engine engine;
  // Declared after the engine, so it is destroyed first: its destructor still has to remove its
  // hook from the engine.
  PhysicsWorld world{engine};

  // The position is in world space, also under a parent, and is set before the body is added, so
  // the body starts out there.
  RigidBody* body(const std::string& name, Vec3 at = {}, core::Object* parent = nullptr) {
    core::Object* o = core::Object::create(name, parent);
    o->transform().setPosition(at);
    return o->addComponent<RigidBody>();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.stepFrame(kStep);
  }
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Adds a torque at every fixed update, as the games spin their fruit.
class Spinner : public core::Component {
 public:
  explicit Spinner(Vec3 torque) : torque_(torque) {}

 protected:
  // No mode is given; the cases below expect the torque to be divided by the inertia and to act
  // over one step.
  void onFixedUpdate(double) override { getComponent<RigidBody>()->addTorque(torque_); }

 private:
  Vec3 torque_;
};

TEST(BodyTest, FallsAsTheClosedFormOfTheFixedStepAfterOneSecond) {
  // Each step adds g * dt to the velocity, then moves by the new velocity: after n steps
  // v = v0 + g n dt and x = x0 + v0 n dt + g dt^2 n (n + 1) / 2 (the continuous 1/2 g t^2 is
  // reached as dt goes to 0).
  struct Case {
    const char* name;
    Vec3 gravity;
    float mass;
    bool useGravity;
    Vec3 v0;
  };
  const Case cases[] = {
      {"from rest under (0, -35, 0)", {0, -35, 0}, 1, true, {}},
      {"thrown up and sideways under the default gravity", {0, -9.81f, 0}, 1, true, {2, 31, -1}},
      {"a heavier body falls alike", {0, -35, 0}, 4, true, {0, 5, 0}},
      {"without gravity it keeps its velocity", {0, -35, 0}, 1, false, {3, 4, 0}},
      {"sideways gravity", {6, 0, 0}, 2, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Space s;
    s.world.setGravity(c.gravity);
    RigidBody* rb = s.body("Fruit", {1, 2, 3});
    rb->setMass(c.mass);
    rb->setUseGravity(c.useGravity);
    rb->setVelocity(c.v0);
    s.steps(50);
    const float n = 50, dt = static_cast<float>(kStep);
    Vec3 g = c.useGravity ? c.gravity : Vec3{};
    Vec3 v = c.v0 + g * (n * dt);
    // For the first case the drop is 35 * 0.0004 * 50 * 51 / 2 = 17.85, so y ends at 2 - 17.85 =
    // -15.85. The continuous law would give a drop of 17.5, far outside the tolerance.
    Vec3 x = Vec3{1, 2, 3} + c.v0 * (n * dt) + g * (dt * dt * n * (n + 1) / 2);
    // Stops the test at once on another count, since the formulas above hold for exactly fifty
    // steps.
    ASSERT_EQ(s.world.stepCount(), 50u) << c.name;
    expectNear(rb->velocity(), v, 1e-3f, std::string(c.name) + ": velocity");
    expectNear(rb->transform().position(), x, 2e-3f, std::string(c.name) + ": position");
  }
}

TEST(BodyTest, ImpulsesTorquesAndDragGiveTheExpectedVelocities) {
  // Drag keeps (1 - drag dt) of the velocity at the start of each step, then the step's
  // forces add theirs: w(n) = f w(n-1) + a with f = 1 - c dt, so w(n) = w0 f^n + a (1 - f^n) / (1 - f).
  struct Case {
    const char* name;
    std::function<void(Space&, RigidBody*)> setUp;
    int steps;
    std::function<void(RigidBody*)> check;
  };
  const double dt = kStep;
  auto series = [dt](double w0, double a, double drag, int n) {
    double f = 1 - drag * dt;
    // Without drag f is 1 and the fraction would be 0 / 0, so the pushes are simply added up. With
    // drag 5, f is 0.9, and 19 pushes of 0.02 from rest give 0.02 * (1 - 0.9^19) / 0.1, about
    // 0.173.
    return w0 * std::pow(f, n) + (drag == 0 ? a * n : a * (1 - std::pow(f, n)) / (1 - f));
  };
  const Case cases[] = {
      {"an impulse of 31 along the up axis of a point turned 30 degrees",
       [](Space& s, RigidBody* rb) {
         core::Object* point = core::Object::create("SpawnPoint");
         point->transform().setLocalEulerAngles({0, 0, 30});
         rb->setUseGravity(false);
         // Up turned by 30 degrees about z is (-0.5, 0.866, 0); times 31 that is (-15.5, 26.846,
         // 0). The case runs no steps, because an impulse must show in the velocity at once.
         rb->addForce(point->transform().rotation().rotate({0, 1, 0}) * 31.0f, ForceMode::Impulse);
         (void)s;
       },
       0,
       [](RigidBody* rb) { expectNear(rb->velocity(), {-15.5f, 26.846f, 0}, 1e-3f, "at once"); }},
      {"an impulse on a body of mass 2 gives half the speed",
       [](Space&, RigidBody* rb) {
         rb->setMass(2);
         rb->setUseGravity(false);
         // 20 / 2 = 10, which must still be there after five steps without gravity.
         rb->addForce({0, 20, 0}, ForceMode::Impulse);
       },
       5, [](RigidBody* rb) { expectNear(rb->velocity(), {0, 10, 0}, 1e-4f, "after 5 steps"); }},
      {"a torque every step with angular drag 5 (a fruit half)",
       [](Space&, RigidBody* rb) {
         rb->setUseGravity(false);
         rb->setAngularDrag(5);
         rb->object().addComponent<Spinner>(Vec3{1, 0.5f, -2});
       },
       20,
       [&](RigidBody* rb) {
         // The spinner starts in the first frame's start phase, after that frame's step.
         double a = 1 * dt;
         expectNear(rb->angularVelocity(),
                    Vec3{static_cast<float>(series(0, a, 5, 19)), static_cast<float>(series(0, a / 2, 5, 19)),
                         static_cast<float>(series(0, -2 * a, 5, 19))},
                    1e-4f, "after 19 pushes");
       }},
      {"a torque on a heavier body turns it slower (inertia follows the mass)",
       [](Space&, RigidBody* rb) {
         rb->setUseGravity(false);
         rb->setMass(4);
         // Drag is switched off so that the sum is plain: a torque of 2 on an inertia of 4 adds
         // 0.5 * 0.02 = 0.01 per push, 0.1 after ten.
         rb->setAngularDrag(0);
         rb->object().addComponent<Spinner>(Vec3{0, 0, 2});
       },
       11, [&](RigidBody* rb) { expectNear(rb->angularVelocity(), {0, 0, static_cast<float>(series(0, 0.5 * dt, 0, 10))}, 1e-4f, "after 10 pushes"); }},
      {"a steady torque (7, 0, 7) is held at the largest angular speed",
       [](Space&, RigidBody* rb) {
         rb->setUseGravity(false);
         // Without drag or a limit, 49 pushes would reach 9.9 * 0.98, about 9.7, well above 7. The
         // check wants the length cut and the direction kept, so x and z stay equal.
         rb->object().addComponent<Spinner>(Vec3{7, 0, 7});
       },
       50,
       [](RigidBody* rb) {
         EXPECT_NEAR(rb->angularVelocity().length(), 7.0f, 1e-3f);
         EXPECT_NEAR(rb->angularVelocity().x, rb->angularVelocity().z, 1e-4f);
       }},
      {"linear drag slows a thrown body",
       [](Space&, RigidBody* rb) {
         rb->setUseGravity(false);
         rb->setDrag(2);
         // Each step keeps 1 - 2 * 0.02 = 0.96 of the speed, so 25 steps leave 10 * 0.96^25, about
         // 3.6.
         rb->setVelocity({10, 0, 0});
       },
       25, [&](RigidBody* rb) { expectNear(rb->velocity(), {static_cast<float>(series(10, 0, 2, 25)), 0, 0}, 1e-4f, "after 25 steps"); }},
  };
  for (const Case& c : cases) {
    Space s;
    RigidBody* rb = s.body("Body");
    c.setUp(s, rb);
    s.steps(c.steps);
    SCOPED_TRACE(c.name);
    c.check(rb);
  }
}

TEST(BodyTest, AFrozenBodyStandsAndMovesAgainWhenUnfrozen) {
  struct Case {
    const char* name;
    Freeze axes;
    Vec3 velocityWhileFrozen;  // after some frozen steps
    bool standsStill;
  };
  // In the last row y is never frozen, so gravity acts on it through all fifteen steps, 0.3
  // seconds: 12 - 10.5 = 1.5. The speed of 3 along x is gone once that axis is frozen.
  const Case cases[] = {
      {"frozen in every axis", Freeze::All, {0, 0, 0}, true},
      {"frozen in position only: still", Freeze::Position, {0, 0, 0}, true},
      {"frozen along x only: it moves up and down only", Freeze::PositionX, {0, 12 - 35 * 0.3f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Space s;
    s.world.setGravity({0, -35, 0});
    RigidBody* rb = s.body("Fruit", {0, -3, 0});
    rb->setVelocity({3, 12, 0});
    rb->setAngularVelocity({0, 0, 2});
    s.steps(5);
    // What the game saves before freezing: the vertical speed.
    float savedY = rb->velocity().y;
    // Five steps are 0.1 seconds, so 12 - 3.5 = 8.5 is left.
    EXPECT_NEAR(savedY, 12 - 35 * 0.1f, 1e-4f);
    rb->setFrozen(c.axes);
    Vec3 at = rb->transform().position();
    Quat turned = rb->transform().rotation();
    s.steps(10);
    expectNear(rb->velocity(), c.velocityWhileFrozen, 1e-3f, "frozen");
    if (c.standsStill) {
      // Compared exactly: a frozen body must not creep even by a rounding error.
      EXPECT_EQ(rb->transform().position(), at);
      // With only the position frozen the body keeps spinning, so its rotation is compared only
      // when that is frozen too.
      if (any(c.axes, Freeze::Rotation)) {
        EXPECT_EQ(rb->transform().rotation(), turned);
      }
    } else {
      EXPECT_EQ(rb->transform().position().x, at.x);
      EXPECT_NE(rb->transform().position().y, at.y);
    }
    rb->setFrozen(Freeze::None);
    Vec3 released = rb->transform().position();
    Vec3 vRel = rb->velocity();
    s.steps(1);
    // It goes on from the velocity it kept: from rest on the frozen axes.
    expectNear(rb->velocity(), vRel + Vec3{0, -35 * 0.02f, 0}, 1e-3f, "one step after unfreezing");
    EXPECT_NE(rb->transform().position(), released);
    // The saved speed is the game's to use: a rising fruit gets its push again.
    ASSERT_GT(savedY, 0);
    rb->addForce({0, 20, 0}, ForceMode::Impulse);
    // For a body released from rest, one step of gravity gives -0.7 and the impulse on its mass of
    // 1 brings it to 19.3.
    EXPECT_NEAR(rb->velocity().y, vRel.y - 35 * 0.02f + 20, 1e-3f);
  }
}

TEST(BodyTest, TransformChangesAreReadBeforeTheStep) {
  Space s;
  s.world.setGravity({0, 0, 0});
  RigidBody* flying = s.body("Flying");
  flying->setVelocity({1, 0, 0});
  core::Object* holder = core::Object::create("Holder");
  RigidBody* carried = s.body("Carried", {0, 0, 0}, holder);
  carried->setKinematic(true);
  RigidBody* kinematicRoot = s.body("Kinematic");
  kinematicRoot->setKinematic(true);
  // One step before anything is moved by hand, so the changes below come to bodies already in
  // motion.
  s.steps(1);
  // Moved by hand: the body jumps there and keeps its velocity.
  flying->transform().setPosition({10, 5, 0});
  flying->transform().setLocalEulerAngles({0, 0, 90});
  holder->transform().setPosition({0, 7, 0});
  kinematicRoot->transform().setPosition({-4, 0, 0});
  s.steps(1);
  // The step starts from the new place and adds 1 * 0.02; the 0.02 travelled before the jump is
  // gone.
  expectNear(flying->transform().position(), {10.02f, 5, 0}, 1e-5f, "flying");
  EXPECT_NEAR(flying->transform().eulerAngles().z, 90, 1e-3f);
  expectNear(flying->velocity(), {1, 0, 0}, 1e-6f, "velocity kept");
  // Only the holder was moved, so the child's own local position never changed.
  expectNear(carried->transform().position(), {0, 7, 0}, 1e-6f, "kinematic child follows its parent");
  expectNear(kinematicRoot->transform().position(), {-4, 0, 0}, 1e-6f, "kinematic follows its transform");
  // addForce returns early for a kinematic body, so the steps after it find nothing to apply.
  kinematicRoot->addForce({0, 100, 0}, ForceMode::Impulse);
  s.steps(3);
  expectNear(kinematicRoot->transform().position(), {-4, 0, 0}, 1e-6f, "forces leave a kinematic body alone");
}

TEST(BodyTest, ABodyUnderAnotherBodyMovesOnItsOwn) {
  // A fruit falls while its half rests: the half does not follow the fruit's motion.
  Space s;
  s.world.setGravity({0, -35, 0});
  RigidBody* fruit = s.body("Fruit", {0, 10, 0});
  RigidBody* half = s.body("Half", {1, 10, 0}, &fruit->object());
  half->setUseGravity(false);
  half->setVelocity({0, 0, 2});
  s.steps(25);
  // In 25 steps the fruit falls 35 * 0.0004 * 25 * 26 / 2 = 4.55, to 5.45. The bound asks for nine
  // tenths of the continuous 4.375, so y must be below about 6.06.
  EXPECT_LT(fruit->transform().position().y, 10 - 35 * 0.25f * 0.5f * 0.9f);
  // Half a second at 2 along z gives 1; x and y stay although the parent fell.
  expectNear(half->transform().position(), {1, 10, 1}, 1e-4f, "half");
}

TEST(BodyTest, LeavingTheWorldForgetsMotionAndTimeScaleZeroStopsIt) {
  Space s;
  s.world.setGravity({0, -35, 0});
  RigidBody* rb = s.body("Bomb");
  rb->setVelocity({0, 20, 0});
  // No fixed step runs at scale zero, yet the velocity is kept: the first step afterwards still
  // moves the body up, at 20 - 0.7 = 19.3.
  s.engine.setTimeScale(0);
  s.steps(20);
  EXPECT_EQ(rb->transform().position(), Vec3{});
  EXPECT_EQ(s.world.stepCount(), 0u);
  s.engine.setTimeScale(1);
  s.steps(1);
  EXPECT_GT(rb->transform().position().y, 0);
  rb->object().setActive(false);
  EXPECT_EQ(s.world.bodyCount(), 0u);
  Vec3 at = rb->transform().position();
  s.steps(5);
  EXPECT_EQ(rb->transform().position(), at);
  rb->object().setActive(true);
  EXPECT_EQ(rb->velocity(), Vec3{});
  s.steps(1);
  // Had the old speed survived leaving the world, this would be 18.6 instead of -0.7.
  EXPECT_NEAR(rb->velocity().y, -35 * 0.02f, 1e-4f);
}

}  // namespace
}  // namespace tolvi::physics
