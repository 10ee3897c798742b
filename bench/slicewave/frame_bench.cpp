// A headless mid-match frame of the table's own play: ten fruit and bombs in flight with their
// fixed steps (the air kept at ten by fresh launches outside the timing), a blade swept to and fro
// with its two trails, and two splashes fading. The scene opens no connection (no network, its
// poll stopped); stderr printing is off, as in the player.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "headless_scene.h"
#include "slicewave_all_action.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_scene_builder.h"
#include "slicewave_socket_master.h"
#include "slicewave_spawner.h"
#include "slicewave_ui_manager.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/physics/physics_world.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/ui_system.h"

namespace {

using namespace Slicewave;

constexpr double kFrame = 1.0 / 60.0;

struct Scene : tolvi::bench::HeadlessScene {
  Scene() : HeadlessScene({.reachability = tolvi::device::Reachability::NotReachable}) {
    useSettings(R"({"writeLogToFile":false})");
    load("Slicewave", [](tolvi::core::SceneContext& context) { buildSlicewaveScene(context); });
    SocketMaster::Instance()->StopPoll();
    UIManager::instance()->OnlyOnePanelOn(GamePanels::Gameplay);
    UIManager::instance()->isBladeShow = true;
    // Cuts would end the fruit early; the frame is of fruit in flight under a moving blade.
    BladeSpawn::instance()->isBlade = false;
    Spawner::instance()->CopyFruits({"Apple", "Banana", "Bomb", "Coconut", "Lemon", "Orange", "Peach", "Pear", "Strawberry",
                                     "Watermelon"});
  }
  void keepTen() {
    auto& spawner = *Spawner::instance();
    // The fruit fall through unmissed by a player: after three misses nothing would be thrown.
    BladeSpawn::instance()->lifeUpdate = 0;
    for (int guard = 0; guard < 10 && spawner.spawnedFruitsList.size() + spawner.spawnedBombList.size() < 10; ++guard) {
      const int n = static_cast<int>(spawner.spawnedFruitsList.size() + spawner.spawnedBombList.size());
      spawner.SpawnServerFruit({n % 10}, {n % 5});
    }
  }

  tolvi::tween::TweenManager tweens{engine};
  tolvi::audio::AudioSystem audio{tolvi::audio::makeSilentBackend()};
  tolvi::ui::UiSystem ui{engine, tolvi::ui::Orientation::Landscape};
  tolvi::physics::PhysicsWorld physics{engine};
};

void BM_MidMatchFrame(benchmark::State& state) {
  Scene scene;
  auto& input = scene.ui.input();
  input.touchDown(0, {400, 540});
  scene.keepTen();
  scene.engine.stepFrame(kFrame);
  std::size_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.keepTen();
    if (n % 30 == 0) {
      // Two splashes at a time: each fades within its half second.
      const auto& at = Spawner::instance()->spawnPoints.front()->transform();
      AllAction::SpawnSplash()(at, tolvi::core::Color::rgb8(230, 50, 70), 30);
      AllAction::SpawnSplash()(at, tolvi::core::Color::rgb8(245, 150, 30), 120);
    }
    const float x = 400 + static_cast<float>(n % 60) * 18;
    input.touchMove(0, {n % 120 < 60 ? x : 1480 - (x - 400), 540});
    ++n;
    state.ResumeTiming();
    scene.engine.stepFrame(kFrame);
  }
  if (BladeSpawn::instance()->touches.size() != 1) state.SkipWithError("no blade");
}

}  // namespace

BENCHMARK(BM_MidMatchFrame);
BENCHMARK_MAIN();
