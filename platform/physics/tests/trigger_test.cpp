/*
 * Checks when trigger colliders report entering and leaving each other, by stepping small scenes
 * without gravity and comparing journals. TriggerSpace builds the objects, fruits with a body on
 * the root and blades without one; a test moves or switches them and calls steps, and the ears
 * record entries such as "Box+Ball@11", heard by Box about the collider on Ball in step 11.
 * Handlers set on an ear act in the middle of a step, which is how the tests reach contacts that
 * are still waiting to be told. Several cases depend on creation order and on exact distances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ear.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/ref.h"
#include "tolvi/physics/collider.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/physics/rigid_body.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::physics {
namespace {

using core::Vec3;
using testing::Ear;
using testing::Journal;

struct TriggerSpace {
  core::Engine engine;
  PhysicsWorld world{engine};
  Journal journal;

  // Without gravity a body moves only by the velocity a test gives it, so positions can be worked
  // out by hand.
  TriggerSpace() { world.setGravity({0, 0, 0}); }
  core::Object* object(const std::string& name, Vec3 at = {}, core::Object* parent = nullptr, bool ear = true) {
    core::Object* o = core::Object::create(name, parent);
    o->transform().setPosition(at);
    if (ear) o->addComponent<Ear>(journal, world);
    return o;
  }
  static SphereCollider* sphere(core::Object* o, float radius) {
    auto* c = o->addComponent<SphereCollider>();
    c->setRadius(radius);
    return c;
  }
  static BoxCollider* box(core::Object* o, Vec3 size) {
    auto* c = o->addComponent<BoxCollider>();
    c->setSize(size);
    return c;
  }
  // A fruit: a body on the root, its trigger on the child "Whole" (the model hidden by a cut).
  core::Object* fruit(const std::string& name, Vec3 at) {
    core::Object* root = object(name, at);
    root->setTag("Fruit");
    root->addComponent<RigidBody>();
    sphere(object("Whole", {}, root, false), 0.5f);
    // object() placed the child at the world's origin. For a fruit at x = 1.2 that is 1.2 away
    // from its root; clearing the local position brings the collider back onto the body.
    root->child(0)->transform().setLocalPosition({});
    return root;
  }
  // A blade moved by its transform: a sphere and a box trigger, no body.
  core::Object* blade(Vec3 at) {
    core::Object* o = object("Blade", at);
    o->setTag("Blade");
    // Two colliders on one object make two separate contacts with the same fruit, so a full touch
    // is reported twice to each side.
    sphere(o, 0.2f);
    box(o, {1, 0.1f, 0.1f});
    return o;
  }
  static void setColliders(core::Object* o, bool on) {
    for (Collider* c : o->getComponents<Collider>()) c->setEnabled(on);
  }
  void steps(int n = 1) {
    for (int i = 0; i < n; ++i) engine.stepFrame(0.02);
  }
};

TEST(TriggerTest, ASpherePassingABoxEntersAndExitsOnce) {
  // A ball of radius 0.5 flies along x at 10 units a second from x = -3.05; after step n it is at
  // -3.05 + 0.2 n.
  struct Case {
    const char* name;
    Vec3 boxSize;
    float turn;  // about z, degrees
    float pathY;
    Journal expected;
  };
  // Against the unit box the ball touches while its centre is within 0.5 + 0.5 = 1: at -1.05 in
  // step 10 not yet, at -0.85 in step 11 it does, and at 1.15 in step 21 it has left. Turned 45
  // degrees, the box reaches about 0.707, so the limit becomes 1.207, which -1.05 already meets.
  // The upright box is 0.2 deep on each side, a limit of 0.7: in at -0.65 in step 12, out at 0.75
  // in step 19.
  const Case cases[] = {
      {"a unit box", {1, 1, 1}, 0, 0, {"Box+Ball@11", "Ball+Box@11", "Box-Ball@21", "Ball-Box@21"}},
      {"a unit box turned 45 degrees reaches further with its corners", {1, 1, 1}, 45, 0,
       {"Box+Ball@10", "Ball+Box@10", "Box-Ball@22", "Ball-Box@22"}},
      {"a long box lying flat is passed above", {3, 0.4f, 1}, 0, 1.2f, {}},
      {"the same box turned upright is met", {3, 0.4f, 1}, 90, 1.2f,
       {"Box+Ball@12", "Ball+Box@12", "Box-Ball@19", "Ball-Box@19"}},
  };
  for (const Case& c : cases) {
    TriggerSpace s;
    core::Object* boxObject = s.object("Box");
    boxObject->transform().setLocalEulerAngles({0, 0, c.turn});
    TriggerSpace::box(boxObject, c.boxSize);
    // The extra 0.05 keeps the ball off the exact limits. From -3 it would stand at -1 after step
    // 10, where rounding would decide the result.
    core::Object* ball = s.object("Ball", {-3.05f, c.pathY, 0});
    TriggerSpace::sphere(ball, 0.5f);
    ball->addComponent<RigidBody>()->setVelocity({10, 0, 0});
    // Thirty steps take the ball to 2.95, well past the box, so a second enter or exit would be
    // recorded too.
    s.steps(30);
    EXPECT_EQ(s.journal, c.expected) << c.name;
  }
}

TEST(TriggerTest, ABladeMovedByItsTransformCutsARestingFruitOnce) {
  for (bool cut : {true, false}) {
    SCOPED_TRACE(cut ? "the fruit hides its model at the first contact" : "the fruit stays whole");
    TriggerSpace s;
    core::Object* fruit = s.fruit("Fruit", {0, 0, 0});
    core::Object* blade = s.blade({5, 0, 0});
    fruit->getComponent<Ear>()->onTrigger = [&](Collider& other, bool enter) {
      EXPECT_EQ(other.object().tag(), "Blade");
      // other.object() is the object carrying the collider, here "Whole" for the fruit; root() and
      // attachedBody() lead from there to the fruit itself. The blade has no body, hence the null.
      EXPECT_EQ(&other.root(), blade);
      EXPECT_EQ(other.attachedBody(), nullptr);
      // Hiding the model during the first report withdraws the fruit's collider at once: the blade
      // is not told of this contact, the blade's second collider reports nothing, and no exit
      // follows.
      if (enter && cut) fruit->child(0)->setActive(false);
    };
    blade->getComponent<Ear>()->onTrigger = [&](Collider& other, bool) {
      EXPECT_EQ(&other.root(), fruit);
      EXPECT_EQ(other.attachedBody(), fruit->getComponent<RigidBody>());
    };
    // This step runs with the blade far away, so the contact falls in step 2.
    s.steps();
    // The blade jumps here in one go. At 0.3 its sphere is within 0.2 + 0.5 = 0.7 of the fruit's
    // centre, and its box reaches into the fruit as well.
    blade->transform().setPosition({0.3f, 0, 0});
    s.steps();
    blade->transform().setPosition({5, 0, 0});
    s.steps();
    // Both blade colliders touch the fruit's; a cut takes the fruit's collider out at the first.
    const Journal once{"Fruit+Blade@2"};
    const Journal whole{"Fruit+Blade@2", "Blade+Whole@2", "Fruit+Blade@2", "Blade+Whole@2",
                        "Fruit-Blade@3", "Blade-Whole@3", "Fruit-Blade@3", "Blade-Whole@3"};
    EXPECT_EQ(s.journal, cut ? once : whole);
  }
}

TEST(TriggerTest, ADisabledColliderReportsNothing) {
  struct Case {
    const char* name;
    std::function<void(TriggerSpace&, core::Object* a, core::Object* b, core::Object* blade)> play;
    Journal expected;
  };
  const Case cases[] = {
      {"off before it moves in",
       [](TriggerSpace& s, core::Object*, core::Object*, core::Object* blade) {
         TriggerSpace::setColliders(blade, false);
         blade->transform().setPosition({0, 0, 0});
         s.steps(3);
       },
       {}},
      {"off while it rests on a fruit: no exit; on again: a new enter",
       [](TriggerSpace& s, core::Object*, core::Object*, core::Object* blade) {
         TriggerSpace::box(blade, {1, 1, 1})->setEnabled(false);  // a third collider, off from the start
         // With both boxes off, the sphere is the blade's one live collider, so each enter gives
         // one pair of entries.
         for (BoxCollider* box : blade->getComponents<BoxCollider>()) box->setEnabled(false);
         blade->transform().setPosition({0, 0, 0});
         s.steps();
         TriggerSpace::setColliders(blade, false);
         s.steps(2);
         // Only the sphere comes back. Steps 2 and 3 passed with it off, so the new enter is in
         // step 4.
         blade->getComponent<SphereCollider>()->setEnabled(true);
         s.steps();
       },
       {"A+Blade@1", "Blade+Whole@1", "A+Blade@4", "Blade+Whole@4"}},
      {"switched off by a listener of an earlier contact in the same step",
       [](TriggerSpace& s, core::Object* a, core::Object*, core::Object* blade) {
         blade->getComponent<BoxCollider>()->setEnabled(false);
         // The first report switches the blade off before the blade hears its own side and before
         // the contact with B is told, so a single entry remains.
         a->getComponent<Ear>()->onTrigger = [blade](Collider&, bool) { TriggerSpace::setColliders(blade, false); };
         // At 0.6 the sphere is 0.6 from both fruits, inside the limit of 0.7, so two contacts are
         // found in the step.
         blade->transform().setPosition({0.6f, 0, 0});  // between the two fruits
         s.steps(2);
       },
       {"A+Blade@1"}},
      {"a disabled listener hears nothing, the other side does",
       [](TriggerSpace& s, core::Object* a, core::Object*, core::Object* blade) {
         blade->getComponent<BoxCollider>()->setEnabled(false);
         // Only the ear is disabled; the fruit's collider still takes part, and the blade hears of
         // it.
         a->getComponent<Ear>()->setEnabled(false);
         blade->transform().setPosition({0, 0, 0});
         s.steps();
       },
       {"Blade+Whole@1"}},
  };
  for (const Case& c : cases) {
    TriggerSpace s;
    core::Object* a = s.fruit("A", {0, 0, 0});
    core::Object* b = s.fruit("B", {1.2f, 0, 0});
    core::Object* blade = s.blade({5, 0, 0});
    c.play(s, a, b, blade);
    EXPECT_EQ(s.journal, c.expected) << c.name;
  }
}

TEST(TriggerTest, OnlyCollidersOfDifferentOwnersWithABodyBetweenThemTouch) {
  struct Case {
    const char* name;
    std::function<void(TriggerSpace&)> build;
    Journal expected;
  };
  // The shapes overlap from the start in these scenes, so ownership and bodies alone decide
  // whether anything is reported.
  const Case cases[] = {
      {"two colliders without a body",
       [](TriggerSpace& s) {
         TriggerSpace::sphere(s.object("P"), 1);
         TriggerSpace::box(s.object("Q", {0.5f, 0, 0}), {1, 1, 1});
       },
       {}},
      {"two colliders of one body",
       [](TriggerSpace& s) {
         core::Object* p = s.object("P");
         p->addComponent<RigidBody>();
         TriggerSpace::sphere(p, 1);
         TriggerSpace::box(s.object("Q", {0.5f, 0, 0}, p), {1, 1, 1});
       },
       {}},
      {"a kinematic body's collider and a collider without a body",
       [](TriggerSpace& s) {
         core::Object* p = s.object("P");
         p->addComponent<RigidBody>()->setKinematic(true);
         TriggerSpace::sphere(p, 1);
         TriggerSpace::box(s.object("Q", {0.5f, 0, 0}), {1, 1, 1});
       },
       {"P+Q@1", "Q+P@1"}},
      {"a collider two levels below its body tells both objects",
       [](TriggerSpace& s) {
         core::Object* body = s.object("Body");
         body->addComponent<RigidBody>();
         // This middle object has no ear and hears nothing. The report goes to the collider's own
         // object and then to the body's, while the wall hears once, about the part.
         core::Object* model = s.object("Model", {}, body, false);
         TriggerSpace::sphere(s.object("Part", {}, model), 0.5f);
         TriggerSpace::box(s.object("Wall", {0.5f, 0, 0}), {1, 1, 1});
       },
       {"Part+Wall@1", "Body+Wall@1", "Wall+Part@1"}},
      {"a body added later makes a collider its own",
       [](TriggerSpace& s) {
         core::Object* p = s.object("P");
         TriggerSpace::sphere(p, 1);
         TriggerSpace::box(s.object("Q", {0.5f, 0, 0}), {1, 1, 1});
         // In step 1 neither collider has a body, so the overlap stays silent. The body added
         // afterwards takes over the collider already on its object, and step 2 reports the enter.
         s.steps();
         p->addComponent<RigidBody>();
       },
       {"P+Q@2", "Q+P@2"}},
  };
  for (const Case& c : cases) {
    TriggerSpace s;
    c.build(s);
    s.steps(2);
    EXPECT_EQ(s.journal, c.expected) << c.name;
  }
}

TEST(TriggerTest, ADestroyedObjectIsNeverNamedAgain) {
  // The boundary (a collider without a body) destroys the root object of what touched it, as
  // the games' boundaries do; the blade touches the fruit in the same step.
  struct Case {
    const char* name;
    double delay;
    int steps;
    Journal expected;
  };
  const Case cases[] = {
      {"destroyed in the frame", 0, 10, {"DownCol+Half@1"}},
      {"destroyed a second later: it reports until then, and no exits",
       1.0,
       60,
       {"DownCol+Half@1", "Half+DownCol@1", "Blade+Half@1", "Half+Blade@1"}},
  };
  for (const Case& c : cases) {
    TriggerSpace s;
    // The boundary is created first, so its contact is told before the blade's. Its top is at y =
    // -0.5; the half, centred at -0.3 with radius 0.4, reaches down to -0.7. The blade's sphere
    // ends at -0.3 and stays clear of the boundary.
    core::Object* boundary = s.object("DownCol", {0, -1, 0});
    TriggerSpace::box(boundary, {10, 1, 1});
    core::Object* blade = s.object("Blade", {0, 0, 0});
    TriggerSpace::sphere(blade, 0.3f);
    core::Object* fruit = s.object("Fruit", {0, 0, 0}, nullptr, false);
    core::Object* sliced = s.object("Sliced", {}, fruit, false);
    core::Object* half = s.object("Half", {0, -0.3f, 0}, sliced);
    half->addComponent<RigidBody>();
    TriggerSpace::sphere(half, 0.4f);
    // The reference turns false once the fruit is gone, which shows that the destruction happened
    // and was not merely a silence in the journal.
    core::Ref<core::Object> watch(fruit);
    boundary->getComponent<Ear>()->onTrigger = [&](Collider& other, bool enter) {
      EXPECT_EQ(&other.root(), fruit);
      // With no delay the half is silenced within the same step, before it hears its own side.
      // With a delay of one second it goes on reporting; 60 steps of 0.02 make 1.2 seconds, enough
      // to see it vanish without exits.
      if (enter) core::destroy(&other.root(), c.delay);
    };
    s.steps(c.steps);
    EXPECT_FALSE(watch) << c.name;
    // The colliders of the boundary and the blade are left; the half's must have gone with its
    // root.
    EXPECT_EQ(s.world.colliderCount(), 2u) << c.name;
    EXPECT_EQ(s.journal, c.expected) << c.name;
  }
}

TEST(TriggerTest, TimeScaleZeroStopsTriggers) {
  TriggerSpace s;
  core::Object* fruit = s.fruit("Fruit", {0, 0, 0});
  fruit->getComponent<RigidBody>()->setVelocity({0, 3, 0});
  core::Object* blade = s.blade({5, 0, 0});
  s.engine.setTimeScale(0);
  blade->transform().setPosition({0, 0, 0});
  s.steps(5);
  EXPECT_TRUE(s.journal.empty());
  EXPECT_EQ(fruit->transform().position(), Vec3{});
  s.engine.setTimeScale(1);
  s.steps();
  // Two blade colliders against one fruit make two contacts, each told to both sides. In this
  // single step the fruit has risen by just 0.06 and is still in reach.
  EXPECT_EQ(s.journal.size(), 4u);
}

TEST(TriggerTest, ValuesThatAreNotNumbersStayOutOfTheWorld) {
  // Declared before the space, the capture is active during the whole life of the scene.
  testkit::LogCapture log;
  TriggerSpace s;
  core::Object* fruit = s.fruit("Fruit", {0, 0, 0});
  auto* body = fruit->getComponent<RigidBody>();
  body->setVelocity({1, 0, 0});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  body->setVelocity({nan, 0, 0});
  body->addForce({0, nan, 0}, ForceMode::Impulse);
  // A refused call leaves the earlier velocity whole. Had a NaN got in, this comparison would
  // fail, since NaN equals nothing.
  EXPECT_EQ(body->velocity(), (Vec3{1, 0, 0}));
  EXPECT_EQ(log.count("not a finite value"), 2u);
  core::Object* blade = s.blade({nan, 0, 0});
  s.steps();
  EXPECT_TRUE(s.journal.empty());
  // The blade was left out of contacts while its position was not a number; a finite position
  // brings both of its colliders back.
  blade->transform().setPosition({0.02f, 0, 0});
  s.steps();
  EXPECT_EQ(s.journal.size(), 4u);
}

TEST(TriggerTest, HundredsOfPairsTouchingAtOnceAllEnterAndExit) {
  // 24 fruits on one spot: 276 touching pairs, more than the contact pools hold.
  const int n = 24;
  const std::size_t pairs = n * (n - 1) / 2;
  TriggerSpace s;
  std::vector<core::Object*> fruits;
  for (int i = 0; i < n; ++i) fruits.push_back(s.fruit("F" + std::to_string(i), {0, 0, 0}));
  auto count = [&](char sign, int step) {
    const std::string tail = std::string(1, sign) + "Whole@" + std::to_string(step);
    return static_cast<std::size_t>(std::count_if(s.journal.begin(), s.journal.end(), [&](const std::string& e) {
      // The size check comes first because the subtraction is unsigned and would wrap for an entry
      // shorter than the tail.
      return e.size() > tail.size() && e.compare(e.size() - tail.size(), tail.size(), tail) == 0;
    }));
  };
  s.steps();
  // Each of the 276 pairs is told to both fruits, 552 entries. The ears sit on the roots and name
  // the other collider's object, so each entry ends in "+Whole@1".
  EXPECT_EQ(count('+', 1), 2 * pairs);
  s.steps();
  // Resting in contact adds nothing, so the total is unchanged after step 2.
  EXPECT_EQ(s.journal.size(), 2 * pairs);
  // Spacing of 3 is far more than the 1 at which two spheres of radius 0.5 meet, so every pair
  // separates in a single step.
  for (int i = 0; i < n; ++i) fruits[i]->transform().setPosition({3.0f * i, 0, 0});
  s.steps();
  EXPECT_EQ(count('-', 3), 2 * pairs);
  EXPECT_EQ(s.journal.size(), 4 * pairs);
}

}  // namespace
}  // namespace tolvi::physics
