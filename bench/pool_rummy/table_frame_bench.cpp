// The Pool Rummy table's frame cost, headless:
//   MidTurnFrame: one engine frame (1/60 s) of the whole scene as the player builds it, on the own
//                 turn after a pick: 14 cards in four labelled groups, a card rising or settling as
//                 a selection moves it, the decks, the buttons and popups built (hidden or shown),
//                 four seats with two turn rings ticking, the log saver writing. Target: under 0.5 ms.
// A new selection move starts every 20 frames, outside the timing.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "pool_rummy_table_setting.h"
#include "table_world.h"
#include "tolvi/ui/tweens.h"

namespace {

using namespace PoolRummy;
using namespace PoolRummy::testing;
using json = nlohmann::json;

json group(std::vector<std::string> ids, const std::string& type, int points) {
  return {{"group", std::move(ids)}, {"groupType", type}, {"cardPoints", points}};
}

void MidTurnFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  w.load(false);
  w.gm().playerUniqueId = kUserId;
  w.gm().rummyType = "POINT_RUMMY";
  w.gm().currentgameStatus = PoolRummy_GameManager::GameStaus::gamePlayStart;
  const std::vector<std::string> dealt = {"S_3_0_1", "S_4_0_1", "S_5_0_2", "H_5_J_2", "D_9_0_1", "D_10_0_1", "C_11_0_2",
                                          "C_12_0_1", "C_13_0_1", "J_J_J_1", "H_14_0_1", "D_2_0_2", "S_7_0_1"};
  w.receive(json{{"en", "PROVIDED_CARDS"},
                 {"data", {{"trumpCard", {"H_5_0_1"}}, {"openDeckCard", {"S_2_0_1", "C_9_0_2"}}, {"totalPoint", 80},
                           {"cards", {group(dealt, "Invalid", 80)}}}}}
                .dump());
  w.run(3.5);
  const json groups = json::array({group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Pure Sequence", 0),
                                   group({"D_9_0_1", "D_10_0_1", "H_5_J_2", "C_11_0_2"}, "Impure Sequence", 0),
                                   group({"C_12_0_1", "C_13_0_1", "H_14_0_1", "S_8_0_2"}, "Invalid", 30),
                                   group({"J_J_J_1", "D_2_0_2", "S_7_0_1"}, "Set", 9)});
  w.receive(json{{"en", "PICK_CARD_FROM_CLOSE_DECK"},
                 {"data", {{"userId", kUserId}, {"tableId", "t"}, {"seatIndex", 0}, {"totalPoints", 39}, {"cards", groups},
                           {"pickUpCard", "S_8_0_2"}}}}
                .dump());
  w.run(0.6);
  if (w.handCards().size() != 14 || w.hand().groupTypeList.size() != 4) {
    state.SkipWithError("the hand is not 14 cards in four labelled groups");
    return;
  }
  auto& seats = *PoolRummy_TableSetting::Inst();
  w.gm().rummyType = "POOL_RUMMY";
  seats.TableSetting(4, 4);
  const char* names[] = {"Asha", "Kabir", "Meera", "Arjun"};
  for (int i = 0; i < 4; ++i) seats.playerList[static_cast<std::size_t>(i)]->SetUserInformation("", names[i], i, 12, "PLAYING");
  // Rings long enough never to run out while measured: the own one and another player's.
  seats.playerList[0]->SetPlayerTurn(100000, 100000, false, true);
  seats.playerList[2]->SetPlayerTurn(100000, 60000, true, true);
  w.gm().rummyType = "POINT_RUMMY";
  w.run(0.2);
  long frames = 0;
  bool up = false;
  for (auto _ : state) {
    if (frames % 20 == 0) {
      state.PauseTiming();
      w.log.clear();
      up = !up;
      tolvi::ui::tweenAnchoredY(*w.handCards()[5]->cardRectTransfrom, up ? 25.0f : 0.0f, 0.2);
      state.ResumeTiming();
    }
    ++frames;
    tolvi::bench::Counted counted;
    w.engine.stepFrame(1.0 / 60.0);
  }
}
BENCHMARK(MidTurnFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
