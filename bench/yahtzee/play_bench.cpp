// The play's two costs: one CHECK_SCORE text decoded into its eighteen-key sheet record, and a
// headless frame of the table (layout and draw order included) with the five dice rolling and the
// upper bonus counting up. The
// scene opens no connection (it starts without a network; the roll requests are logged and lost),
// stderr printing is off as in the player.

#include <benchmark/benchmark.h>

#include <string>

#include "counted.h"
#include "headless_scene.h"
#include "yahtzee_bonus_board.h"
#include "yahtzee_dice_board.h"
#include "yahtzee_message_records.h"
#include "yahtzee_scene_builder.h"
#include "yahtzee_serialize_data.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/world_scope.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/ui_system.h"

namespace {

using namespace Yahtzee;

const std::string kSheet =
    R"({"score":{"ones":"3","twos":"8","threes":"9","fours":"","fives":"15","sixes":"24","upperSectionTotal":"59",)"
    R"("bonus":"0","threeOfAKind":"22","fourOfAKind":"","fullHouse":"25","smallStraight":"30","largeStraight":"",)"
    R"("yahtzee":"50","chance":"21","lowerSectionTotal":"148","total":"207","currentRound":"10"}})";

void BM_DecodeCheckScore(benchmark::State& state) {
  std::size_t keys = 0;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    auto read = tolvi::json::read<Score_Serialize::Data>(kSheet, kMessageReadOptions);
    benchmark::DoNotOptimize(read);
    keys += read && read->score && read->score->total == "207";
  }
  if (keys == 0) state.SkipWithError("the sheet did not read");
}

struct Scene : tolvi::bench::HeadlessScene {
  Scene() : HeadlessScene({.reachability = tolvi::device::Reachability::NotReachable}) {
    useSettings(R"({"writeLogToFile":false})");
    load("Yahtzee", [](tolvi::core::SceneContext& context) { buildYahtzeeScene(context); });
  }

  tolvi::tween::TweenManager tweens{engine};
  // The UI system lays the canvas out and orders its drawing every frame, as headless play does.
  tolvi::ui::UiSystem ui{engine, tolvi::ui::Orientation::Portrait};
};

void BM_FrameFiveDiceRollingAndBonusCount(benchmark::State& state) {
  Scene scene;
  auto& board = *Yahtzee_Dice_Board::instance();
  auto& bonus = *Yahtzee_Bonus_Board::instance();
  auto& data = *Yahtzee_Serialize_Data::instance();
  Score sheet;
  sheet.upperSectionTotal = "62";
  std::size_t frames = 0, rolling = 0;
  for (auto _ : state) {
    if (!board.rolling()) {
      state.PauseTiming();
      data.Self_bonusScore = 0;
      board.Roll_Dice();
      bonus.SelfBonus(sheet);
      state.ResumeTiming();
    }
    tolvi::bench::Counted counted;
    scene.engine.stepFrame(1.0 / 120.0);
    ++frames;
    rolling += board.rolling();
  }
  if (rolling == 0) state.SkipWithError("no die rolled");
  state.counters["rolling"] = static_cast<double>(rolling) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_DecodeCheckScore);
BENCHMARK(BM_FrameFiveDiceRollingAndBonusCount);
BENCHMARK_MAIN();
