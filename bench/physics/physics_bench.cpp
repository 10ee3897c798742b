// One fixed step of the physics world in the two scenes that use it.
//   SlicewaveStep: ten fruit and bombs in flight under (0, -35, 0), each pushed by a torque every
//                  step, their halves waiting inactive; a blade of two triggers moved by its
//                  transform through them; the boundaries. Target: under 50 us.
//   SolitaireDragStep: a run of three cards dragged over the board of 13 piles and 52 cards,
//                  every card and pile with a hit area and a drop-check listener. Target: under
//                  50 us.
//   SolitaireIdleStep: the same board with nothing moving, for reference.
//   WorldMade: a physics world made and destroyed, as every scene does (its collision pools).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/physics/collider.h"
#include "tolvi/physics/hit_area.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/physics/rigid_body.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/ui_system.h"

namespace {

using namespace tolvi;
using core::Vec2;
using core::Vec3;

constexpr double kStep = 0.02;

// Counts contacts and looks at what touched, as the games' handlers do.
class TriggerCount : public core::Component, public physics::TriggerListener {
 public:
  int contacts = 0;
  void onTriggerEnter(physics::Collider& other) override {
    if (other.object().compareTag("Blade") || other.root().compareTag("Fruit")) ++contacts;
  }
  void onTriggerExit(physics::Collider&) override { ++contacts; }
};

struct Slicewave {
  core::Engine engine;
  physics::PhysicsWorld world{engine};
  std::vector<physics::RigidBody*> flying;
  core::Object* blade = nullptr;
  int launched = 0;

  Slicewave() {
    world.setGravity({0, -35, 0});
    // The boundaries of a 16 x 9 view: left, right, down, the extra one (off) and the top.
    auto boundary = [](const char* name, Vec3 at, Vec3 size, bool on) {
      core::Object* o = core::Object::create(name);
      o->transform().setPosition(at);
      o->setTag("DownCol");
      o->addComponent<TriggerCount>();
      auto* box = o->addComponent<physics::BoxCollider>();
      box->setSize(size);
      box->setEnabled(on);
    };
    boundary("LeftCol", {-10, 0, 0}, {1, 30, 4}, true);
    boundary("RightCol", {10, 0, 0}, {1, 30, 4}, true);
    boundary("DownCol", {0, -7, 0}, {30, 1, 4}, true);
    boundary("TempCol", {0, -4.5f, 0}, {30, 1, 4}, false);
    boundary("TempUpCol", {0, 4.5f, 0}, {30, 1, 4}, true);
    blade = core::Object::create("Touch 0");
    blade->setTag("Blade");
    blade->addComponent<physics::SphereCollider>()->setRadius(0.2f);
    blade->addComponent<physics::BoxCollider>()->setSize({1, 0.1f, 0.1f});
    blade->addComponent<TriggerCount>();
    for (int i = 0; i < 10; ++i) {
      core::Object* fruit = core::Object::create("Fruit" + std::to_string(i));
      fruit->setTag(i % 4 == 3 ? "Bomb" : "Fruit");
      auto* body = fruit->addComponent<physics::RigidBody>();
      fruit->addComponent<TriggerCount>();
      core::Object* whole = core::Object::create("Whole", fruit);
      whole->addComponent<physics::SphereCollider>()->setRadius(0.6f);
      core::Object* sliced = core::Object::create("Sliced", fruit, false);
      for (int h = 0; h < 2; ++h) {
        core::Object* half = core::Object::create("Half", sliced);
        half->addComponent<physics::RigidBody>()->setAngularDrag(5);
        half->addComponent<physics::SphereCollider>()->setRadius(0.5f);
      }
      flying.push_back(body);
      launch(body);
      for (int s = 0; s < i * 7; ++s) world.step(kStep);  // spread them over the flight
    }
  }
  void launch(physics::RigidBody* body) {
    float x = -6 + static_cast<float>(launched % 7) * 2;
    body->transform().setPosition({x, -6.5f, 0});
    body->setVelocity({});
    float tilt = static_cast<float>(launched % 5 - 2) * 6;
    Vec3 up = core::Quat::euler(0, 0, tilt).rotate({0, 1, 0});
    body->addForce(up * (26 + static_cast<float>(launched % 5)), physics::ForceMode::Impulse);
    ++launched;
  }
  void step(int n) {
    // The blade sweeps a circle through the flight.
    float a = static_cast<float>(n) * 0.15f;
    blade->transform().setPosition({5 * std::cos(a), 2 * std::sin(a), 0});
    for (physics::RigidBody* body : flying) {
      if (body->transform().position().y < -8) launch(body);
      body->addTorque(body->object().compareTag("Bomb") ? Vec3{5, 0, 5} : Vec3{7, 0, 7});
    }
    world.step(kStep);
  }
};

void SlicewaveStep(benchmark::State& state) {
  Slicewave scene;
  int n = 0;
  for (auto _ : state) scene.step(n++);
  state.counters["bodies"] = static_cast<double>(scene.world.bodyCount());
  state.counters["colliders"] = static_cast<double>(scene.world.colliderCount());
}
BENCHMARK(SlicewaveStep)->Unit(benchmark::kMicrosecond);

// The drop check's look at what a dragged card touched: tag, name, rank.
class DropCheck : public core::Component, public physics::HitAreaListener {
 public:
  bool dragged = false;
  core::Object* candidate = nullptr;
  void onTouchBegin(physics::HitArea& other) override {
    if (!dragged) return;
    const core::Object& o = other.object();
    if (candidate == nullptr && (o.compareTag("Column") || o.compareTag("RedCard") || o.compareTag("BlackCard"))) {
      candidate = &other.object();
    }
  }
  void onTouchEnd(physics::HitArea& other) override {
    if (dragged && candidate == &other.object()) candidate = nullptr;
  }
};

struct Solitaire {
  core::Engine engine;
  ui::UiSystem ui{engine};
  physics::PhysicsWorld world{engine};
  std::vector<core::Object*> run;
  Vec2 runStart;

  static core::Object* rectObject(const std::string& name, core::Object* parent, Vec2 at, Vec2 size) {
    core::Object* o = core::Object::create(name, parent);
    ui::RectTransform* rt = ui::rectOf(o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o;
  }
  static core::Object* pile(const std::string& name, core::Object* parent, Vec2 at, const char* tag) {
    core::Object* o = rectObject(name, parent, at, {100, 143});
    o->setTag(tag);
    o->addComponent<physics::HitArea>();
    return o;
  }
  static core::Object* card(const std::string& name, core::Object* pile, int index, float spacing) {
    core::Object* o = rectObject(name, pile, {0, -spacing * static_cast<float>(index)}, {100, 143});
    o->setTag(index % 2 == 0 ? "RedCard" : "BlackCard");
    o->addComponent<physics::HitArea>();
    o->addComponent<DropCheck>();
    return o;
  }

  Solitaire() {
    core::Object* canvas = core::Object::create("Canvas");
    ui::rectOf(canvas);
    canvas->addComponent<ui::Canvas>();
    canvas->addComponent<ui::CanvasScaler>()->setMatchWidthOrHeight(0.5f);
    core::Object* board = rectObject("Board", canvas, {0, 0}, {1920, 1080});
    core::Object* columns = rectObject("Colums", board, {0, -120}, {760, 600});
    core::Object* foundations = rectObject("Foundation Cards", board, {300, 380}, {460, 143});
    pile("stock", board, {-700, 380}, "");
    core::Object* waste = pile("waste", board, {-560, 380}, "");
    const char* suits[] = {"Spade", "Heart", "Club", "Diamond"};
    for (int f = 0; f < 4; ++f) pile(suits[f], foundations, {-165 + 110.0f * static_cast<float>(f), 0}, "Column");
    int dealt = 0;
    auto name = [&dealt, &suits] {
      int n = dealt++;
      return std::string(suits[n % 4]) + "-" + std::to_string(n / 4 + 1);
    };
    for (int c = 0; c < 7; ++c) {
      core::Object* column = pile("Column_" + std::to_string(c + 1), columns, {-330 + 110.0f * static_cast<float>(c), 200}, "Column");
      for (int j = 0; j <= c; ++j) card(name(), column, j, 30);
    }
    core::Object* stock = board->findChild("stock");
    for (int i = 0; i < 21; ++i) card(name(), stock, 0, 0);
    for (int i = 0; i < 3; ++i) card(name(), waste, 0, 0)->transform().setLocalPosition({-50.0f + 50 * static_cast<float>(i), 0, 0});
    core::Object* last = columns->findChild("Column_7");
    for (int k = 4; k < 7; ++k) {
      core::Object* c = last->child(k);
      c->getComponent<DropCheck>()->dragged = true;
      run.push_back(c);
    }
    runStart = ui::rectOf(run[0])->anchoredPosition();
    world.step(kStep);  // the first step reports the board as it lies
  }
  // The run follows the pointer back and forth over the seven columns, 55 units apart.
  void step(int n) {
    float phase = static_cast<float>(n % 120) / 60.0f;
    float dx = -(phase < 1 ? phase : 2 - phase) * 700;
    Vec2 at = runStart + Vec2{dx, 40 * std::sin(static_cast<float>(n) * 0.1f)};
    for (std::size_t k = 0; k < run.size(); ++k) {
      ui::rectOf(run[k])->setAnchoredPosition(at - Vec2{0, 55.0f * static_cast<float>(k)});
    }
    world.step(kStep);
  }
};

void SolitaireDragStep(benchmark::State& state) {
  Solitaire scene;
  int n = 0;
  for (auto _ : state) scene.step(n++);
  state.counters["areas"] = static_cast<double>(scene.world.hitAreaCount());
}
BENCHMARK(SolitaireDragStep)->Unit(benchmark::kMicrosecond);

void SolitaireIdleStep(benchmark::State& state) {
  Solitaire scene;
  for (auto _ : state) scene.world.step(kStep);
}
BENCHMARK(SolitaireIdleStep)->Unit(benchmark::kMicrosecond);

void WorldMade(benchmark::State& state) {
  core::Engine engine;
  for (auto _ : state) {
    physics::PhysicsWorld world{engine};
    benchmark::DoNotOptimize(&world);
  }
}
BENCHMARK(WorldMade)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
