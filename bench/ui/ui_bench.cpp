// The UI frame costs: a scene of 2,000 nodes (panels under layout groups, images, texts,
// buttons) with 300 of them moving every frame (standing in for running tweens).
//   HeadlessFrame: one engine frame headless (layout, late effects, draw order and hit-test
//                  structure). Target: under 300 us.
//   SoftwareRenderedFrame: the same frame drawn at 1920x1080 by the SDL software renderer.
//                  Target: under 8 ms.
//   Capture: the software rasteriser of PNG captures, for reference.
//   QuietFrame: the same scene with nothing moving (a table waiting for a turn).
//   PopupShownOrHidden: nothing moving, and each frame a popup (its own canvas, sorted over
//                  the rest, 40 nodes) shown or hidden: the tree's shape changes every frame.
//   ComponentMadeElsewhere: nothing moving, and each frame a text made under one panel and the
//                  one made before destroyed (a card dealt, a chat line): UI components come and go.

#include <benchmark/benchmark.h>

#include <cmath>

#include "counted.h"
#include "tolvi/core/engine.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/display.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/ui_system.h"
#include "tolvi/ui/widgets.h"

namespace {
using namespace tolvi;
using namespace tolvi::ui;

struct Scene {
  core::Engine engine;
  UiSystem ui{engine};
  std::vector<core::Object*> movers;
  core::Object* popup = nullptr;
  int nodes = 0;

  explicit Scene(bool moving = true) {
    core::Object* canvas = core::Object::create("Canvas");
    rectOf(canvas);
    canvas->addComponent<Canvas>();
    canvas->addComponent<TouchReceiver>();
    canvas->addComponent<CanvasScaler>()->setMatchWidthOrHeight(0.5f);
    nodes = 1;
    // 20 panels x (1 + 99) = 2,000 nodes with the canvas and the movers' layer.
    for (int p = 0; p < 20; ++p) {
      core::Object* panel = core::Object::create("Panel" + std::to_string(p), canvas);
      RectTransform* prt = rectOf(panel);
      prt->setSizeDelta({360, 200});
      prt->setAnchoredPosition({-760.0f + static_cast<float>(p % 5) * 380, -320.0f + static_cast<float>(p / 5) * 220});
      panel->addComponent<Image>()->setColor(Color::rgb8(30, 40, 80));
      auto* grid = panel->addComponent<GridLayoutGroup>();
      grid->cellSize = {34, 34};
      grid->spacing = {2, 2};
      ++nodes;
      for (int i = 0; i < 99; ++i) {
        core::Object* cell = core::Object::create("Cell" + std::to_string(i), panel);
        rectOf(cell);
        if (i % 10 == 0) {
          auto* t = cell->addComponent<Text>();
          t->setText(std::to_string(i));
          t->setFontSize(18);
        } else {
          auto* img = cell->addComponent<Image>();
          img->setColor(Color::rgb8(40 + i, 120, 200 - i));
          if (i % 7 == 0) cell->addComponent<Button>();
        }
        ++nodes;
      }
    }
    if (moving) {
      for (int p = 0; p < 20; ++p) {
        for (int i = 1; i <= 15; ++i) movers.push_back(canvas->child(p)->child(i * 6));
      }
    } else {
      addPopup(canvas);
    }
    engine.addPhaseHook(core::Phase::Tweens, [this](const core::FrameTime& t) {
      float k = static_cast<float>(std::sin(t.realTime * 3));
      for (std::size_t i = 0; i < movers.size(); ++i) {
        movers[i]->transform().setLocalScale({1 + 0.2f * k, 1 + 0.2f * k, 1});
        movers[i]->transform().setLocalEulerAngles({0, 0, 10 * k});
      }
    });
    engine.stepFrame(1.0 / 60);
  }

  // Hidden at first, as a game's popups are.
  void addPopup(core::Object* canvas) {
    popup = core::Object::create("Popup", canvas, false);
    rectOf(popup)->setSizeDelta({900, 600});
    auto* own = popup->addComponent<Canvas>();
    own->setOverrideSorting(true);
    own->setSortingOrder(5);
    popup->addComponent<TouchReceiver>();
    popup->addComponent<Image>()->setColor(Color::rgb8(10, 10, 10));
    popup->addComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 39; ++i) {
      core::Object* line = core::Object::create("Line" + std::to_string(i), popup);
      rectOf(line);
      line->addComponent<Text>()->setText("line " + std::to_string(i));
    }
    nodes += 40;
  }
};

void HeadlessFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    scene.engine.stepFrame(1.0 / 60);
  }
  state.counters["nodes"] = scene.nodes;
  state.counters["moving"] = static_cast<double>(scene.movers.size());
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond);

void QuietFrame(benchmark::State& state) {
  Scene scene(false);
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    scene.engine.stepFrame(1.0 / 60);
  }
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);

void PopupShownOrHidden(benchmark::State& state) {
  Scene scene(false);
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    scene.popup->setActive(!scene.popup->activeSelf());
    scene.engine.stepFrame(1.0 / 60);
  }
}
BENCHMARK(PopupShownOrHidden)->Unit(benchmark::kMicrosecond);

void ComponentMadeElsewhere(benchmark::State& state) {
  Scene scene(false);
  core::Object* panel = scene.engine.roots().front()->child(0);
  core::Object* made = nullptr;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    if (made != nullptr) core::destroy(made);
    made = core::Object::create("Made", panel);
    rectOf(made);
    made->addComponent<Text>()->setText("new");
    scene.engine.stepFrame(1.0 / 60);
  }
}
BENCHMARK(ComponentMadeElsewhere)->Unit(benchmark::kMicrosecond);

void SoftwareRenderedFrame(benchmark::State& state) {
  Scene scene;
  DisplayOptions options;
  options.offscreen = true;
  options.softwareRenderer = true;
  Display display(scene.engine, scene.ui, options);
  if (!display.open()) {
    state.SkipWithError("no SDL software renderer");
    return;
  }
  scene.engine.stepFrame(1.0 / 60);
  for (auto _ : state) scene.engine.stepFrame(1.0 / 60);
}
BENCHMARK(SoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

void Capture(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.ui.capture());
}
BENCHMARK(Capture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
