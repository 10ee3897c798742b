// One MOVE_TOKEN as the connection's listener gets it (the Socket.IO argument, the text
// {"data": inner}, already decoded from the packet) to the table interface: the state set, the
// envelope's "data" taken out, the name read, the record read and stored, and the table's
// `TokenMove` called (a table that only counts). Target: under 5 us.

#include <benchmark/benchmark.h>

#include "counted.h"
#include "ludo_world.h"
#include "recording_table.h"
#include "tolvi/socketio/args.h"

namespace {

using namespace LudoClassic::testing;

struct CountingTable : RecordingTable {
  long moves = 0;
  void TokenMove() override { ++moves; }
};

void ReceiveMoveToken(benchmark::State& state) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  LudoWorld w;
  w.load();
  CountingTable table;
  w.receiver().table = &table;
  const nlohmann::json inner = {
      {"en", "MOVE_TOKEN"},
      {"data",
       {{"tokenMove", 2}, {"movementValue", 5}, {"isCapturedToken", true}, {"capturedTokenIndex", 1}, {"capturedSeatIndex", 2},
        {"updatedScore", {{{"seatIndex", 0}, {"score", 45}}, {{"seatIndex", 2}, {"score", 31}}}}, {"isExtraScore", false},
        {"extraScorePlayerIndex", 0}, {"extraScore", 0}, {"captureTokenDecScore", 12}, {"killedTokenHomePosition", 0},
        {"playerFurthestTokenIndex", {{{"seatIndex", 0}, {"highestToken", 33}}, {{"seatIndex", 2}, {"highestToken", 20}}}}}}};
  const tolvi::socketio::Event event("MOVE_TOKEN", nlohmann::json::array({nlohmann::json{{"data", inner}}.dump()}));
  auto& connection = w.connection();
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    connection.OnMessage(event);
  }
  if (table.moves == 0 || w.receiver().moveToken.data.captureTokenDecScore != 12) state.SkipWithError("the move did not reach the table");
  w.receiver().table = nullptr;
}

}  // namespace

BENCHMARK(ReceiveMoveToken)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
