// The Solitaire table's frame cost, headless:
//   DragFrame: one engine frame (1/60 s) of the whole scene as the player builds it, mid-match:
//              the 52 cards on the board (a rejoin snapshot with a face-up run of four), the match
//              clock running, the run dragged over the next column with the overlap pass of its
//              hit areas, the panels and popups built (hidden). Target: under 0.5 ms.
// The drag goes back and forth 8 units a frame, so the run keeps touching and leaving cards.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "solitaire_card_move_maker.h"
#include "table_world.h"

namespace {

using namespace Solitaire::testing;
using nlohmann::json;

json card(const std::string& name, bool up) { return {{"cardName", name}, {"isFaceup", up}}; }

// Every card once: columns of 1 to 7 with the last four of column 7 a run (K, Q, J, 10 of
// alternating colours), the rest in the stock.
json snapshot() {
  const char* suits[] = {"Spade", "Heart", "Club", "Diamond"};
  std::vector<std::string> deck;
  const std::vector<std::string> run = {"Spade-13", "Heart-12", "Club-11", "Diamond-10"};
  for (const char* suit : suits) {
    for (int rank = 1; rank <= 13; ++rank) {
      const std::string name = std::string(suit) + "-" + std::to_string(rank);
      if (std::find(run.begin(), run.end(), name) == run.end()) deck.push_back(name);
    }
  }
  json tab = json::array();
  std::size_t next = 0;
  for (int c = 1; c <= 7; ++c) {
    json column = json::array();
    const int down = c == 7 ? 3 : c - 1;
    for (int j = 0; j < down; ++j) column.push_back(card(deck[next++], false));
    if (c == 7) {
      for (const std::string& name : run) column.push_back(card(name, true));
    } else {
      column.push_back(card(deck[next++], true));
    }
    tab.push_back(column);
  }
  json stock = json::array();
  while (next < deck.size()) stock.push_back(card(deck[next++], false));
  json players = json::array({{{"profile", {{"userId", kUserId}, {"username", "Asha"}, {"profilePic", ""}}},
                               {"seatIndex", 0}, {"score", 0}, {"userStatus", "PLAYING"}},
                              {{"profile", {{"userId", "bot-meera"}, {"username", "Meera"}, {"profilePic", ""}}},
                               {"seatIndex", 1}, {"score", 0}, {"userStatus", "PLAYING"}}});
  return {{"rejoinData",
           {{"tableId", "table-solitaire-bench"}, {"seatIndex", 0}, {"remainingTimer", 100000},
            {"tableState", "ROUND_STARTED"}, {"playersDetail", players}, {"stock", stock}, {"waste", json::array()},
            {"foundationCards", {{"Spade", json::array()}, {"Heart", json::array()}, {"Diamond", json::array()}, {"Club", json::array()}}},
            {"tab", tab}, {"message", ""}, {"undoCard", false}, {"autoPlayButton", false}, {"reconnect", true},
            {"timeBonusPopUp", false}}}};
}

void DragFrame(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Error));
  TableWorld w;
  w.load({}, false);
  w.receive("SIGNUP", {{"_id", kUserId}, {"username", "Asha"}, {"profilePic", ""}, {"tableId", "table-solitaire-bench"}});
  w.receive("USER_GAME_REJOINED", snapshot());
  w.run(1.0);
  tolvi::core::Object* column = w.board().columeObjectsList[6];
  if (w.board().cardObjectList.size() != 52 || column->childCount() != 7) {
    state.SkipWithError("the snapshot did not build the board");
    return;
  }
  auto* king = column->child(3)->getComponent<Solitaire::SolitaireCardMOveMaker>();
  tolvi::ui::PointerEvent e;
  king->onPointerDown(e);
  king->onBeginDrag(e);
  if (!king->isBanchMovePossible) {
    state.SkipWithError("the run did not start dragging");
    return;
  }
  long frames = 0;
  for (auto _ : state) {
    e.delta = {(frames / 20) % 2 == 0 ? -8.0f : 8.0f, 0};
    ++frames;
    tolvi::bench::Counted counted;
    king->onDrag(e);
    w.engine.stepFrame(1.0 / 60.0);
    if (frames % 600 == 0) {
      state.PauseTiming();
      w.log.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
