// One MOVE message as the client's "res" listener gets it (the Socket.IO argument already decoded
// from the packet, one more pair of outer quotes around it) to its walk started: the quotes
// stripped, the name read, the payload read into its record, the seat and pawn found, the turn
// counted, the scores updated and the walk's first frame run (the pawn leaves its cell on every
// cell's broadcast, takes its first cell and turns to its tilt). Target: under 5 us.
//   ReceiveMove:       the scene's log switch off (no debug lines, no log file)
//   ReceiveMoveLogged: the switch on: the message's debug line, redacted, and its entry appended
//                      to the log file

#include <benchmark/benchmark.h>

#include "counted.h"
#include "table_messages.h"
#include "tolvi/socketio/args.h"

namespace {

using namespace DUZ_MARLO_TOLVI::testing;

void receive(benchmark::State& state, bool logged) {
  tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
  SnakesWorld w;
  w.load([logged](nlohmann::json& s) { s["isGameLogsEnable"] = logged; });
  w.run(0.3);  // the log file starts (with the switch on)
  TableMessages m(w);
  m.fourSeats();
  m.place(2, 1, 40);
  m.turn(2, 5);
  const std::string text = "\"" + m.move(2, 1, 45, {{"allUserScore", {{{"seatIndex", 2}, {"score", 45}}, {{"seatIndex", -1}, {"score", 0}}}}}).dump() + "\"";
  const tolvi::socketio::Event event("res", nlohmann::json::array({text}));
  auto& socket = w.socket();
  auto* pawn = w.pawn(2, 1);
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    socket.OnResponse(event);
  }
  if (!pawn->walking() || pawn->moveStep != 5) state.SkipWithError("the move did not start its walk");
}

void ReceiveMove(benchmark::State& state) { receive(state, false); }
void ReceiveMoveLogged(benchmark::State& state) { receive(state, true); }

}  // namespace

BENCHMARK(ReceiveMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReceiveMoveLogged)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
