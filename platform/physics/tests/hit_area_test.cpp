/*
 * Runs small scenes of hit areas frame by frame and compares what their listeners heard with an
 * expected journal. A Board owns the engine, UI, world and canvas; a test places areas on it,
 * moves or switches them, then calls step. An entry such as "A+D@4" says that A heard its touch
 * with D begin in step 4; a minus sign marks an end. The order of entries is part of the
 * expectation. The random scene uses ContactSet and a test of every pair instead of the journal,
 * and Watcher serves to place contacts within a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "ear.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/routine.h"
#include "tolvi/physics/hit_area.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::physics {
namespace {

using core::Vec2;
using testing::Ear;
using testing::Journal;

// A screen-space canvas with hit areas on it; every frame is one fixed step.
struct Board {
  // The engine stays the first member: ui and world are constructed from it, and members are built
  // in declaration order and destroyed in reverse.
  core::Engine engine;
  ui::UiSystem ui{engine};
  PhysicsWorld world{engine};
  Journal journal;
  core::Object* canvas = nullptr;

  Board() {
    canvas = core::Object::create("Canvas");
    ui::rectOf(canvas);
    canvas->addComponent<ui::Canvas>();
    canvas->addComponent<ui::TouchReceiver>();
  }
  // An area of `size` centred `centre` canvas units from the centre of the screen.
  core::Object* area(const std::string& name, Vec2 centre, Vec2 size = {100, 140}, core::Object* parent = nullptr) {
    core::Object* o = core::Object::create(name, parent != nullptr ? parent : canvas);
    ui::RectTransform* rt = ui::rectOf(o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    // Creation order matters to the journals: of two touching areas, the one that entered the
    // world earlier is told first, so A made before D gives "A+D" and then "D+A".
    o->addComponent<HitArea>();
    o->addComponent<Ear>(journal, world);
    return o;
  }
  static void moveTo(core::Object* o, Vec2 p) { ui::rectOf(o)->setAnchoredPosition(p); }
  static HitArea* hitArea(core::Object* o) { return o->getComponent<HitArea>(); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.stepFrame(0.02);
  }
};

TEST(HitAreaTest, DraggedAreaBeginsAndEndsTouchingInOrder) {
  // Piles A, B, C of 100 x 140 at x = -200, 0, 200; the card D moves one point per step.
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    Journal expected;
  };
  std::vector<Vec2> across;
  // Step n puts D at x = -400 + 50 (n - 1). Both areas are 100 wide, so D touches A (x = -200)
  // while the centres are less than 100 apart: from -250 in step 4 to -150 in step 6. At -100 in
  // step 7 the edges just meet, which counts as an end.
  for (float x = -400; x <= 400; x += 50) across.push_back({x, 0});
  // Vertically the limit is the height, 140. In the case that goes down across B, D at y = 150 is
  // still clear in step 2, touches at 0 in step 3 and has left at -150 in step 4.
  const Case cases[] = {
      {"across the three piles in steps of 50",
       across,
       {"A+D@4", "D+A@4", "A-D@7", "D-A@7", "B+D@8", "D+B@8", "B-D@11", "D-B@11", "C+D@12", "D+C@12", "C-D@15",
        "D-C@15"}},
      {"a jump from A onto C: the end comes first",
       {{-200, 0}, {200, 0}},
       {"A+D@1", "D+A@1", "A-D@2", "D-A@2", "C+D@2", "D+C@2"}},
      {"edges that only meet do not touch", {{-300, 0}, {-100, 0}, {100, 0}, {300, 0}}, {}},
      {"down across B", {{0, 300}, {0, 150}, {0, 0}, {0, -150}}, {"B+D@3", "D+B@3", "B-D@4", "D-B@4"}},
      {"resting on B from the start: one begin", {{0, 10}, {0, 10}, {0, 10}}, {"B+D@1", "D+B@1"}},
  };
  for (const Case& c : cases) {
    // A new board for each case starts the step count and the journal afresh.
    Board b;
    b.area("A", {-200, 0});
    b.area("B", {0, 0});
    b.area("C", {200, 0});
    core::Object* d = b.area("D", c.path.front());
    // The first point is also where D was created, so step n sees point n of the path, and a case
    // may begin already in contact.
    for (Vec2 p : c.path) {
      Board::moveTo(d, p);
      b.step();
    }
    EXPECT_EQ(b.journal, c.expected) << c.name;
  }
}

// Leaving the world by being disabled or hidden sends no end to either side. Coming back counts as
// a new entry, so whatever still overlaps begins again.
TEST(HitAreaTest, SwitchingOffDropsContactsAndSwitchingOnReportsThemAgain) {
  // A (-60) and B (60) do not touch each other; D (0) touches both from the first step.
  struct Case {
    const char* name;
    std::function<void(Board&, core::Object* a, core::Object* bPile, core::Object* d)> act;  // after step 1
    Journal expected;
  };
  // No step runs between the two calls, yet the contacts still have to be reported again: the
  // switch itself drops them, not a step that finds the area off.
  auto toggle = [](core::Object* o) {
    Board::hitArea(o)->setEnabled(false);
    Board::hitArea(o)->setEnabled(true);
  };
  // All areas are 100 wide: A and B are 120 apart and stay clear of each other, while D is 60 from
  // both. These four entries open every case's journal.
  const Journal first{"A+D@1", "D+A@1", "B+D@1", "D+B@1"};
  auto then = [&first](Journal more) {
    Journal all = first;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"off for a step, then on",
       [](Board& b, core::Object*, core::Object*, core::Object* d) {
         Board::hitArea(d)->setEnabled(false);
         // This is step 2, run with D off, so the new begins carry step 3.
         b.step();
         Board::hitArea(d)->setEnabled(true);
       },
       then({"A+D@3", "D+A@3", "B+D@3", "D+B@3"})},
      {"off and on between two steps", [&](Board&, core::Object*, core::Object*, core::Object* d) { toggle(d); },
       then({"A+D@2", "D+A@2", "B+D@2", "D+B@2"})},
      {"the object hidden for a step and shown again",
       [](Board& b, core::Object*, core::Object*, core::Object* d) {
         d->setActive(false);
         b.step();
         d->setActive(true);
       },
       then({"A+D@3", "D+A@3", "B+D@3", "D+B@3"})},
      {"the other side switched off and on: it now entered after D",
       [&](Board&, core::Object*, core::Object* bPile, core::Object*) { toggle(bPile); },
       then({"D+B@2", "B+D@2"})},
      {"off and on from the end handler (the drop check) re-reports what still touches",
       [&](Board& b, core::Object*, core::Object*, core::Object* d) {
         d->getComponent<Ear>()->onTouch = [&toggle, d](HitArea& other, bool begin) {
           // D hears A's end during step 2, and the toggle there drops D's contact with B as well.
           // The new begin with B waits for step 3, without an end before it. Testing for an end
           // of A keeps that later begin from toggling D again.
           if (!begin && other.object().name() == "A") toggle(d);
         };
         // At 40, D is exactly 100 from A, so their edges only meet, and 20 from B.
         Board::moveTo(d, {40, 0});  // leaves A, still on B
         b.step();
       },
       then({"A-D@2", "D-A@2", "B+D@3", "D+B@3"})},
  };
  for (const Case& c : cases) {
    Board b;
    core::Object* a = b.area("A", {-60, 0});
    core::Object* bPile = b.area("B", {60, 0});
    core::Object* d = b.area("D", {0, 0});
    b.step();
    c.act(b, a, bPile, d);
    // The first of these steps can report what is due; the second would reveal a contact reported
    // twice.
    b.step(2);
    EXPECT_EQ(b.journal, c.expected) << c.name;
  }
}

TEST(HitAreaTest, AnObjectDestroyedOrHiddenMidContactIsNeverNamedAgain) {
  // D touches B and C; D's begin with B removes C before C's own begin of the same step is sent.
  struct Case {
    const char* name;
    std::function<void(core::Object* c, core::Object* holder)> remove;
  };
  const Case cases[] = {
      {"destroy asked for", [](core::Object* c, core::Object*) { core::destroy(c); }},
      {"destroyed at once", [](core::Object* c, core::Object*) { core::destroyImmediate(c); }},
      {"its parent destroyed", [](core::Object*, core::Object* holder) { core::destroy(holder); }},
      {"hidden", [](core::Object* c, core::Object*) { c->setActive(false); }},
  };
  for (const Case& k : cases) {
    Board b;
    core::Object* pile = b.area("B", {0, 0});
    // The holder gives C a parent of its own, so one case can remove C by destroying something
    // above it.
    core::Object* holder = core::Object::create("Holder", b.canvas);
    ui::rectOf(holder);
    core::Object* c = b.area("C", {30, 0}, {100, 140}, holder);
    core::Object* d = b.area("D", {10, 0});
    // Areas entered in the order B, C, D, so the pair B and C is told first, then B and D. This
    // handler therefore runs before the pair C and D has its turn, and that pair must stay silent.
    d->getComponent<Ear>()->onTouch = [&](HitArea& other, bool begin) {
      if (begin && &other.object() == pile) k.remove(c, holder);
    };
    b.step();
    // D now moves clear of both places. A contact with C that was still remembered would show up
    // here as an end.
    Board::moveTo(d, {400, 0});
    b.step(2);
    // B and C touched before; C leaves without an end on either side.
    EXPECT_EQ(b.journal, (Journal{"B+C@1", "C+B@1", "B+D@1", "D+B@1", "B-D@2", "D-B@2"})) << k.name;
  }
}

TEST(HitAreaTest, OnlyEnabledListenersHear) {
  Board b;
  core::Object* pile = b.area("B", {0, 0});
  // Only the listener is off; the hit area of B stays in the world, so D still hears about it.
  pile->getComponent<Ear>()->setEnabled(false);
  core::Object* d = b.area("D", {0, 0});
  // A second ear on the same object: both are told, which gives the same entry twice.
  d->addComponent<Ear>(b.journal, b.world);
  b.step();
  EXPECT_EQ(b.journal, (Journal{"D+B@1", "D+B@1"}));
}

TEST(HitAreaTest, TimeScaleZeroStopsTheWorld) {
  Board b;
  b.area("B", {0, 0});
  core::Object* d = b.area("D", {400, 0});
  b.engine.setTimeScale(0);
  Board::moveTo(d, {0, 0});
  b.step(10);
  EXPECT_EQ(b.world.stepCount(), 0u);
  EXPECT_TRUE(b.journal.empty());
  b.engine.setTimeScale(1);
  // The frames at time scale zero did not count as steps, so the contact made while the world
  // stood still is reported in step 1.
  b.step();
  EXPECT_EQ(b.journal, (Journal{"B+D@1", "D+B@1"}));
}

// Keeps the set of areas its object touches from the events, failing on an event that does not
// fit what it knew.
class ContactSet : public core::Component, public HitAreaListener {
 public:
  // Names are the keys here, so the areas of a scene using this need distinct names.
  std::set<std::string> touching;
  void onTouchBegin(HitArea& other) override {
    EXPECT_TRUE(touching.insert(other.object().name()).second) << object().name() << " began twice with " << other.object().name();
  }
  void onTouchEnd(HitArea& other) override {
    EXPECT_EQ(touching.erase(other.object().name()), 1u) << object().name() << " ended unknown " << other.object().name();
  }
};

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  // Strict comparisons keep rects that share only an edge apart. The emptiness checks are needed
  // as well: a rect of no height at y = 50 inside one from 0 to 100 would pass both vertical
  // comparisons (50 < 100 and 0 < 50).
  return !a.empty() && !b.empty() && a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(HitAreaTest, TheBroadPhaseFindsWhatTestingEveryPairFinds) {
  Board b;
  // The fixed seed makes a failure repeatable with the same standard library. Adding or removing a
  // draw changes everything that follows it.
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<float> px(-900, 900), py(-500, 500), size(10, 260), nudge(-40, 40);
  std::uniform_int_distribution<int> pick(0, 59), percent(0, 99);
  core::Object* turned = core::Object::create("Turned", b.canvas);
  ui::rectOf(turned);
  turned->transform().setLocalEulerAngles({0, 0, 30});
  turned->transform().setLocalScale({0.5f, 1.5f, 1});
  std::vector<core::Object*> areas;
  for (int i = 0; i < 60; ++i) {
    // Every fifth area, 12 of the 60, starts under the turned and unevenly scaled parent, so its
    // screen rect depends on more than its own values.
    core::Object* o = core::Object::create("R" + std::to_string(i), i % 5 == 0 ? turned : b.canvas);
    ui::RectTransform* rt = ui::rectOf(o);
    rt->setSizeDelta({size(rng), size(rng)});
    rt->setAnchoredPosition({px(rng), py(rng)});
    o->addComponent<HitArea>();
    o->addComponent<ContactSet>();
    areas.push_back(o);
  }
  // Switching an area off brings no end events, so the record is cleared by hand on both sides.
  // Without this, the next begin would fail as a repeated one.
  auto forget = [&](core::Object* o) {
    o->getComponent<ContactSet>()->touching.clear();
    for (core::Object* other : areas) other->getComponent<ContactSet>()->touching.erase(o->name());
  };
  for (int s = 0; s < 150; ++s) {
    for (core::Object* o : areas) {
      // Out of 100 rolls, 30 nudge the area, 3 send it anywhere, 1 resizes it and 66 leave it
      // alone. About a tenth of the resizes give it no height, which must end its contacts.
      int roll = percent(rng);
      ui::RectTransform* rt = ui::rectOf(o);
      if (roll < 30) rt->setAnchoredPosition(rt->anchoredPosition() + Vec2{nudge(rng), nudge(rng)});
      else if (roll < 33) rt->setAnchoredPosition({px(rng), py(rng)});
      else if (roll < 34) rt->setSizeDelta({size(rng), percent(rng) < 10 ? 0.0f : size(rng)});
    }
    // Moves the areas' rects see only through their parents.
    int roll = percent(rng);
    if (roll < 10) {
      ui::rectOf(turned)->setAnchoredPosition({nudge(rng), nudge(rng)});
    } else if (roll < 15) {
      turned->transform().setLocalEulerAngles({0, 0, px(rng)});
    } else if (roll < 20) {
      core::Object* o = areas[static_cast<std::size_t>(pick(rng))];
      o->setParent(o->parent() == turned ? b.canvas : turned, percent(rng) < 50);
    }
    // The two picks may hit the same area, which then goes off and on, or on and off, between two
    // steps.
    for (int t = 0; t < 2; ++t) {
      HitArea* h = Board::hitArea(areas[static_cast<std::size_t>(pick(rng))]);
      if (h->enabled()) forget(&h->object());
      h->setEnabled(!h->enabled());
    }
    b.step();
    std::size_t pairs = 0;
    for (core::Object* o : areas) {
      std::set<std::string> expected;
      for (core::Object* other : areas) {
        HitArea* mine = Board::hitArea(o);
        HitArea* theirs = Board::hitArea(other);
        // The rects as the UI gives them now, not as the world last read them.
        if (o != other && mine->inWorld() && theirs->inWorld() &&
            overlap(ui::rectOf(o)->screenRect(), ui::rectOf(other)->screenRect())) {
          expected.insert(other->name());
        }
      }
      // Each overlapping pair is counted from both sides. The sum only serves to show that the
      // comparison was not made between empty sets.
      pairs += expected.size();
      ASSERT_EQ(o->getComponent<ContactSet>()->touching, expected) << o->name() << " after step " << s;
    }
    ASSERT_GT(pairs, 0u) << "the scene should overlap somewhere";
  }
}

// Records the frame's update and routine after the contacts of that frame.
class Watcher : public core::Component {
 public:
  Watcher(Journal& journal, const PhysicsWorld& world) : journal_(journal), world_(world) {}

 protected:
  void onStart() override {
    // The watcher is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures of this temporary lambda would be gone by the time it resumes.
    startRoutine([](Watcher* self) -> core::Routine {
      co_await core::wait::until([self] { return !self->journal_.empty(); });
      self->journal_.push_back("routine@" + std::to_string(self->world_.stepCount()));
    }(this));
  }
  void onUpdate(const core::FrameTime&) override {
    // The contact leaves two entries, so this adds a third and then stays quiet; the routine adds
    // the fourth.
    if (!journal_.empty() && journal_.size() <= 2) journal_.push_back("update@" + std::to_string(world_.stepCount()));
  }

 private:
  Journal& journal_;
  const PhysicsWorld& world_;
};

TEST(HitAreaTest, ContactsOfAStepComeBeforeTheUpdatesAndRoutinesOfItsFrame) {
  Board b;
  b.area("B", {0, 0});
  core::Object* d = b.area("D", {-300, 0});
  d->addComponent<ui::Image>();
  auto* pointer = d->addComponent<ui::PointerEvents>();
  pointer->drag = [d](ui::PointerEvent& e) { ui::rectOf(d)->setAnchoredPosition(ui::rectOf(d)->anchoredPosition() + e.delta); };
  b.canvas->addComponent<Watcher>(b.journal, b.world);
  b.step();
  b.ui.input().touchDown(0, {660, 540});
  // The press gets a frame of its own before the pointer starts to move.
  b.step();
  for (float x = 680; x <= 960; x += 20) {
    b.ui.input().touchMove(0, {x, 540});
    b.step();
    // Stopping at the first frame with entries leaves the journal holding that frame alone, so an
    // update or routine that came a frame late would be missing.
    if (!b.journal.empty()) break;
  }
  ASSERT_GE(b.journal.size(), 4u);
  // The step of first contact is read from the journal, not fixed in the test; what matters is
  // that all four entries share it.
  std::string at = b.journal[0].substr(b.journal[0].find('@'));
  EXPECT_EQ(b.journal, (Journal{"B+D" + at, "D+B" + at, "update" + at, "routine" + at}));
}

}  // namespace
}  // namespace tolvi::physics
