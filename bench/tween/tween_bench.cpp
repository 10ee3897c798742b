// The tween share of a headless frame: 300 running tweens on a scene of 2,000 objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"

namespace {

using namespace tolvi;
using core::Vec3;

constexpr int kPanels = 20;
constexpr int kPerPanel = 100;  // 2,000 objects
constexpr int kTweens = 300;
constexpr double kFrame = 1.0 / 60;

struct Scene {
  core::Engine engine;
  tween::TweenManager tweens{engine};
  std::vector<core::Object*> nodes;
  std::vector<float> alphas = std::vector<float>(kTweens, 1.0f);

  explicit Scene(bool withTweens) {
    for (int p = 0; p < kPanels; ++p) {
      auto* panel = core::Object::create("Panel");
      panel->transform().setLocalPosition({p * 10.0f, 0, 0});
      for (int i = 0; i < kPerPanel; ++i) nodes.push_back(core::Object::create("Node", panel));
    }
    if (!withTweens) return;
    // A mix like a busy table: moves, scales, turns, fades, punches and small sequences, all
    // endless so that every frame updates 300 of them.
    for (int i = 0; i < kTweens; ++i) {
      auto& t = nodes[static_cast<std::size_t>(i * 6)]->transform();
      float* alpha = &alphas[static_cast<std::size_t>(i)];
      switch (i % 6) {
        case 0: tween::move(t, {100, 50, 0}, 1.5).setLoops(-1, tween::LoopType::Yoyo); break;
        case 1: tween::scale(t, 1.2f, 0.25).setEase(tween::Ease::InOutSine).setLoops(-1, tween::LoopType::Yoyo); break;
        case 2: tween::spin(t, {0, 0, 1}, -360); break;
        case 3:
          tween::to<float>([alpha] { return *alpha; }, [alpha](const float& a) { *alpha = a; }, 0, 0.8)
              .setLoops(-1, tween::LoopType::Yoyo);
          break;
        case 4: tween::punchScale(t, {0.2f, 0.2f, 0.2f}, 0.4, 20, 0.8f).setLoops(-1); break;
        case 5:
          tween::sequence(t)
              .append(tween::localMove(t, {0, 30, 0}, 0.3).setEase(tween::Ease::OutBack))
              .append(tween::localRotate(t, {0, 0, 90}, 0.3))
              .setLoops(-1, tween::LoopType::Yoyo);
          break;
      }
    }
    engine.stepFrame(kFrame);
  }
};

void BM_FrameWith300Tweens(benchmark::State& state) {
  Scene scene(true);
  for (auto _ : state) scene.engine.stepFrame(kFrame);
  state.counters["tweens"] = static_cast<double>(scene.tweens.liveCount());
}
BENCHMARK(BM_FrameWith300Tweens)->Unit(benchmark::kMicrosecond);

// The same scene without tweens: the difference is the tween phase.
void BM_FrameWithoutTweens(benchmark::State& state) {
  Scene scene(false);
  for (auto _ : state) scene.engine.stepFrame(kFrame);
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

// Making and finishing tweens: a burst of 300 short moves each frame.
void BM_Start300ShortTweens(benchmark::State& state) {
  Scene scene(false);
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      tween::move(scene.nodes[static_cast<std::size_t>(i)]->transform(), {1, 1, 0}, kFrame / 2);
    }
    scene.engine.stepFrame(kFrame);
  }
}
BENCHMARK(BM_Start300ShortTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
