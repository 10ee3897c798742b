// A headless frame of a busy table on the scene's own components: twenty tiles on the board (the
// opponent's throws replayed through the receiver), the board's layout tweens running (a new
// layout every 15 frames, each running `Speed`, 0.3 s) and a deal flight of a hand tile in the air
// (a new one every 30 frames, each 0.55 s), the hand of seven and the boneyard panel on screen.
// The connection keeps trying a port nothing listens on; stderr printing and the log file are
// off, as in the player. Target: under 0.5 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dominoes_game_manager.h"
#include "headless_scene.h"
#include "dominoes_generate_and_reset_piles_manager.h"
#include "dominoes_pattern_manager.h"
#include "dominoes_players.h"
#include "dominoes_scene_builder.h"
#include "dominoes_socket_event_receiver.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/ui_system.h"

namespace {

using namespace Dominoes;

constexpr double kFrame = 1.0 / 60.0;

// Twenty throws that fit, in order (oldPile, newPile, position), as the server's rules lay them.
constexpr std::array<std::array<const char*, 3>, 20> kThrows = {{
    {"5-1", "5-1", "Middle"}, {"5-1", "4-1", "right"}, {"4-1", "4-0", "right"}, {"4-0", "1-0", "right"},
    {"1-0", "2-1", "right"},  {"2-1", "4-2", "right"}, {"4-2", "4-4", "right"}, {"5-1", "6-5", "left"},
    {"6-5", "6-0", "left"},   {"6-0", "2-0", "left"},  {"2-0", "2-2", "left"},  {"4-4", "5-4", "right"},
    {"5-4", "5-5", "right"},  {"5-5", "5-3", "right"}, {"5-3", "3-3", "right"}, {"3-3", "3-1", "right"},
    {"3-1", "6-1", "right"},  {"6-1", "6-6", "right"}, {"2-2", "3-2", "left"},  {"6-6", "6-4", "right"},
}};
// Seven of the eight tiles not on that board.
const std::vector<std::string> kHand = {"0-0", "3-0", "6-2", "5-2", "4-3", "6-3", "5-0"};

struct Scene : tolvi::bench::HeadlessScene {
  Scene() : HeadlessScene({.reachability = tolvi::device::Reachability::LAN}) {
    bridge->sdkConfig.data.socketDetails.hostURL = "http://127.0.0.1";
    bridge->sdkConfig.data.socketDetails.portNumber = "1";
    useSettings(R"({"writeLogFile":false})");
    load("Dominoes", [](tolvi::core::SceneContext& context) { buildDominoesScene(context, nullptr); });
    auto& gm = *DominoesGameManager::Inst();
    gm.DominoesPlayer->playerInfo.ID = "user-asha";
    gm.OpponentPlayer->playerInfo.ID = "bot-kabir";
    receive("SHOW_MY_PILES", {{"piles", kHand}, {"userId", "user-asha"}, {"seatIndex", 0}, {"currentRound", 1}});
    run(5);
    for (const auto& [oldPile, newPile, position] : kThrows) {
      receive("USER_THROW_PILE", {{"oldPile", oldPile}, {"newPile", newPile}, {"position", position}, {"userId", "bot-kabir"}});
      run(0.1);
    }
    run(1);
  }
  void receive(std::string_view event, const nlohmann::json& data) {
    DominoesSocketEventReceiver::instance()->ReceiveData(data.dump(), event);
  }
  void run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine.stepFrame(kFrame);
  }
  std::size_t onBoard() {
    auto* chain = DominoesPatternManager::Inst();
    return chain->Dominoes.size() + chain->DominoesSpinner.size();
  }

  tolvi::tween::TweenManager tweens{engine};
  tolvi::audio::AudioSystem audio{tolvi::audio::makeSilentBackend()};
  tolvi::ui::UiSystem ui{engine, tolvi::ui::Orientation::Portrait};
};

void BM_BusyTableFrame(benchmark::State& state) {
  Scene scene;
  if (scene.onBoard() != kThrows.size()) {
    state.SkipWithError("the board does not hold the twenty throws");
    return;
  }
  auto& chain = *DominoesPatternManager::Inst();
  auto& deal = *DominoesGenerateAndResetPilesManager::Inst();
  auto& hand = DominoesGameManager::Inst()->DominoesPlayer->Dominoes;
  std::size_t n = 0;
  for (auto _ : state) {
    if (n % 15 == 0) {
      state.PauseTiming();
      chain.SetTwoPlayer();
      if (n % 30 == 0) {
        DominoesDiceController& tile = *hand[(n / 30) % hand.size()];
        deal.CreatePlayerpilesAnimation(deal.pilesPositions.get(), &tile.object(), tile, 60, 100);
      }
      state.ResumeTiming();
    }
    ++n;
    scene.engine.stepFrame(kFrame);
  }
  if (scene.onBoard() != kThrows.size() || hand.size() != kHand.size()) state.SkipWithError("the table changed");
}

}  // namespace

BENCHMARK(BM_BusyTableFrame);
BENCHMARK_MAIN();
