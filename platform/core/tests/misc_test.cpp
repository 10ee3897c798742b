/*
 * Covers several small parts of the core that do not depend on each other: random ranges, the
 * policies for components that may exist once, the object tree with its transforms, the record of
 * moved transforms, and rotation and colour maths. Tests that need objects build an Engine first
 * and step it where a deferred destroy or a start has to happen. The single-instance slots are
 * shared by type, so those tests rely on the teardown of an object or engine to empty them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/moved_transforms.h"
#include "tolvi/core/random.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/single_instance.h"

namespace tolvi::core {
namespace {

TEST(Random, RangesIncludeTheirStartAndExcludeTheirEndInEitherOrder) {
  Random r(42);
  std::set<int> up, down;
  // 2000 draws over four or five values make a missing one practically impossible, and the fixed
  // seed keeps the result repeatable.
  for (int i = 0; i < 2000; ++i) {
    up.insert(r.intRange(0, 4));
    down.insert(r.intRange(-90, -95));
    float f = r.floatRange(2.0f, 1.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(up, (std::set<int>{0, 1, 2, 3}));
  // With the bounds reversed the first argument is still the one included: -90 appears and -95
  // does not.
  EXPECT_EQ(down, (std::set<int>{-90, -91, -92, -93, -94}));
  EXPECT_EQ(r.intRange(5, 5), 5);
  // The pattern fixes the version digit at 4 and limits the variant digit to 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(r.uuid4(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  Random a(7), b(7);
  EXPECT_EQ(a.next(), b.next());
}

struct Solo : Component {
  InstancePolicy policy;
  explicit Solo(InstancePolicy p) : policy(p) {}
  // Claims during wake, which runs inside addComponent on an active object, so the policy has
  // already decided when that call returns.
  void onWake() override { SingleInstance<Solo>::claim(this, policy); }
};

TEST(SingleInstance, PoliciesDecideWhoStays) {
  struct Case {
    InstancePolicy policy;
    bool secondIsInstance;
    bool firstObjectSurvives;
    bool secondObjectSurvives;
    bool secondComponentSurvives;
  };
  const Case cases[] = {
      {InstancePolicy::FirstWinsDestroyObject, false, true, false, false},
      {InstancePolicy::FirstWinsRemoveComponent, false, true, true, false},
      {InstancePolicy::LastWins, true, true, true, true},
      {InstancePolicy::SetIfEmpty, false, true, true, true},
      {InstancePolicy::NewestWinsDestroyOlder, true, false, true, true},
  };
  for (const auto& c : cases) {
    // A new engine for each policy: its teardown empties the shared slot, without which the next
    // case's First would meet an old instance.
    Engine engine;
    Object* first = Object::create("First");
    first->addComponent<Solo>(c.policy);
    Object* second = Object::create("Second");
    Solo* s2 = second->addComponent<Solo>(c.policy);
    // Asked before the frame, because the claim takes effect at once while the objects it turns
    // away are destroyed only in stepFrame.
    EXPECT_EQ(SingleInstance<Solo>::get() == s2, c.secondIsInstance);
    engine.stepFrame(0.016);
    EXPECT_EQ(engine.find("First") != nullptr, c.firstObjectSurvives);
    EXPECT_EQ(engine.find("Second") != nullptr, c.secondObjectSurvives);
    // second may be touched only if its object survived; otherwise the pointer dangles after the
    // frame.
    if (c.secondObjectSurvives) {
      EXPECT_EQ(second->getComponent<Solo>() != nullptr, c.secondComponentSurvives);
    }
  }
  EXPECT_EQ(SingleInstance<Solo>::get(), nullptr) << "cleared when its engine took it down";
}

struct Keeper : SingleComponent<Keeper, InstancePolicy::FirstWinsDestroyObject> {
  int wakes = 0;
  // Static, so that the test can read it after the component is gone.
  static inline bool currentInDestroy = false;
  void onWake() override { ++wakes; }
  void onDestroy() override { currentInDestroy = current() == this; }
};
struct LateClaimer : SingleComponent<LateClaimer, InstancePolicy::LastWins, ClaimAt::Start> {};

TEST(SingleComponent, ClaimsAroundTheHooksAndNamesItsType) {
  Engine engine;
  Keeper* first = Object::create("First")->addComponent<Keeper>();
  Keeper* second = Object::create("Second")->addComponent<Keeper>();
  EXPECT_EQ(Keeper::current(), first);
  EXPECT_EQ(first->wakes, 1);
  EXPECT_EQ(second->wakes, 0) << "a refused claim skips the wake hook";
  EXPECT_EQ(first->typeName(), "Keeper");

  LateClaimer* late = Object::create("Late")->addComponent<LateClaimer>();
  EXPECT_EQ(LateClaimer::current(), nullptr) << "claims at start, not at wake";
  engine.stepFrame(0.016);
  EXPECT_EQ(LateClaimer::current(), late);
  EXPECT_EQ(engine.find("Second"), nullptr);

  destroyImmediate(&first->object());
  EXPECT_TRUE(Keeper::currentInDestroy) << "the destroy hook still finds itself the instance";
  EXPECT_EQ(Keeper::current(), nullptr) << "released after the destroy hook";
}

TEST(Tree, PathsSiblingsAndReparenting) {
  Engine engine;
  Object* canvas = Object::create("Canvas");
  Object* panel = Object::create("Panel", canvas);
  // The three children share a name, so their tags are what tells them apart after lookups and
  // reordering.
  for (int i = 0; i < 3; ++i) Object::create("Button", panel)->setTag("b" + std::to_string(i));
  // The index counts from 0 among siblings of the same name; a path without one finds the first,
  // and one past the end finds nothing.
  EXPECT_EQ(engine.find("Canvas/Panel/Button[2]")->tag(), "b2");
  EXPECT_EQ(engine.find("Canvas/Panel/Button")->tag(), "b0");
  EXPECT_EQ(engine.find("Canvas/Panel/Button[3]"), nullptr);
  EXPECT_EQ(engine.findByName("Panel"), panel);
  panel->child(2)->setAsFirstSibling();
  EXPECT_EQ(panel->child(0)->tag(), "b2");
  EXPECT_EQ(panel->child(1)->siblingIndex(), 1);

  panel->transform().setLocalPosition({100, 0, 0});
  panel->transform().setLocalScale({2, 2, 1});
  Object* card = panel->child(0);
  card->transform().setLocalPosition({10, 5, 0});
  // The parent's scale applies before its offset: 100 + 2 * 10 = 120 and 0 + 2 * 5 = 10.
  EXPECT_EQ(card->transform().position(), Vec3(120, 10, 0));
  Object* other = Object::create("Other");
  other->transform().setLocalPosition({-50, 0, 0});
  card->setParent(other, true);
  EXPECT_EQ(card->transform().position(), Vec3(120, 10, 0));
  // Keeping the world position under a parent at -50 needs a local x of 120 + 50 = 170. The
  // panel's scale of 2 moves into the card's own scale, as the new parent has none.
  EXPECT_EQ(card->transform().localPosition(), Vec3(170, 10, 0));
  EXPECT_EQ(card->transform().localScale(), Vec3(2, 2, 1));
  card->setParent(panel, false);
  // With false the local values stay as they are, so the card's world position changes, and it
  // joins the end of the child list.
  EXPECT_EQ(card->transform().localPosition(), Vec3(170, 10, 0));
  EXPECT_EQ(panel->child(panel->childCount() - 1), card);
  panel->setParent(card);  // a cycle is refused
  EXPECT_EQ(panel->parent(), canvas);
}

TEST(MovedTransforms, EachChangeIsListedInOrderUntilTheRecordNoLongerHoldsThemAll) {
  Engine engine;
  Transform& a = Object::create("A")->transform();
  Transform& b = Object::create("B")->transform();
  const std::uint64_t from = Transform::changes();
  std::vector<const Transform*> moved;
  EXPECT_TRUE(moved_transforms::since(from, moved));
  EXPECT_TRUE(moved.empty());
  a.setLocalPosition({1, 0, 0});
  b.setLocalEulerAngles({0, 0, 30});
  a.setLocalScale({2, 2, 1});
  EXPECT_TRUE(moved_transforms::since(from, moved));
  EXPECT_EQ(moved, (std::vector<const Transform*>{&a, &b, &a}));
  // Appended: the caller's list is kept.
  EXPECT_TRUE(moved_transforms::since(from + 2, moved));
  // Starting from + 2 skips the first two changes, so one entry joins the three already in the
  // list.
  EXPECT_EQ(moved.size(), 4u);
  EXPECT_EQ(moved.back(), &a);

  // Exactly as many changes as are kept still read; one more and the reader must look at all.
  const std::uint64_t start = Transform::changes();
  b.setLocalPosition({5, 0, 0});
  // Together with b's move this makes exactly kKept changes. The first value, 1, is where a
  // already stands, so setting an equal position has to be recorded too.
  for (std::size_t i = 1; i < moved_transforms::kKept; ++i) a.setLocalPosition({static_cast<float>(i), 0, 0});
  moved.clear();
  ASSERT_TRUE(moved_transforms::since(start, moved));
  ASSERT_EQ(moved.size(), moved_transforms::kKept);
  EXPECT_EQ(moved.front(), &b);
  EXPECT_EQ(moved.back(), &a);
  a.setLocalPosition({0, 0, 0});
  moved.clear();
  // The extra change pushed b's move out of the record. Reading from start + 1 still works,
  // because the kKept changes after it are all held.
  EXPECT_FALSE(moved_transforms::since(start, moved));
  EXPECT_TRUE(moved_transforms::since(start + 1, moved));
  EXPECT_EQ(moved.front(), &a);
  // A count from the future is no count the record knows.
  EXPECT_FALSE(moved_transforms::since(Transform::changes() + 1, moved));
}

TEST(Math, EulerRoundTripAndRotation) {
  Quat q = Quat::euler(0, 0, 90);
  Vec3 v = q.rotate({1, 0, 0});
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 1, 1e-5);
  Vec3 e = Quat::euler(30, 45, 60).eulerAngles();
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
  // Angles come back in the range from 0 up to 360, so -90 reads as 270.
  EXPECT_NEAR(Quat::euler(0, 0, -90).eulerAngles().z, 270, 1e-3);
  EXPECT_TRUE(Color::nearlyEqual(Color(1, 0, 0), Color(1, 0, 0.000001f)));
  EXPECT_FALSE(Color::nearlyEqual(Color(1, 0, 0), Color(1, 0, 0.01f)));
}

}  // namespace
}  // namespace tolvi::core
