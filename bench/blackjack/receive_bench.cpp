// One HIT_ACTION from the Socket.IO event as the client hands it to the main loop to the end of
// its handler: the argument unwrapped, the message logged (two lines), its name dispatched on
// "eventName", its record read into the kept HIT record, and the table's HitDataSet run: the hit
// sound, a new card view under the seat with its move, turn, scale and flip tweens, the total
// counted on the badge. Target: under 5 us.
//   ReceiveHitAction:             the game's log saver off (a developer device);
//   ReceiveHitActionWithLogFile:  the saver on, which opens and closes its file for every line.
// A seat has eight card markers: every six hits the table is reset and seated again, outside
// the timing.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "six_seat_table.h"
#include "tolvi/socketio/args.h"

namespace {

using namespace Blackjack;
using namespace Blackjack::testing;

void receive(benchmark::State& state, bool logFile) {
  BlackjackWorld w;
  sixSeatTable(w, logFile);
  // In the scripted server's order of keys (the name first, the data's members as declared).
  const std::string text = nlohmann::ordered_json{{"eventName", "HIT_ACTION"},
                                                  {"data",
                                                   {{"userId", "bot-3"},
                                                    {"tableId", kTableId},
                                                    {"seatIndex", 3},
                                                    {"sumOfCard", 0},
                                                    {"status", "HIT"},
                                                    {"OneCard", "C-11"},
                                                    {"opponentSum", 14}}}}
                               .dump();
  const tolvi::socketio::Event event("HIT_ACTION", nlohmann::json::array({text}));
  SocketConnection& connection = w.connection();
  int hits = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      connection.OnProtocolEvent(event);
    }
    if (++hits % 6 == 0) {
      state.PauseTiming();
      if (w.receiver().hitResponse.data.OneCard != "C-11") state.SkipWithError("the message was not dispatched");
      GameMaster::ResetGame();
      seatSixAndDeal(w);
      w.log.clear();
      state.ResumeTiming();
    }
  }
}

void ReceiveHitAction(benchmark::State& state) { receive(state, false); }
void ReceiveHitActionWithLogFile(benchmark::State& state) { receive(state, true); }

}  // namespace

BENCHMARK(ReceiveHitAction)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReceiveHitActionWithLogFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
