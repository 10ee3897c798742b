// The single-device table's speed targets, headless, with the scene the game's tests build:
//   ReceiveHeartBeat: one HEART_BEAT message from the Socket.IO event as the client hands it to
//                     the main loop (its one JSON text argument) to the end of its handling: the
//                     text unwrapped, its "en" read, dispatched, the reply timed, kept and graded.
//                     Target: under 5 us.
//   MidHandFrame:     one engine frame (1/60 s) mid-hand: fifteen cards dealt, a seat's timer
//                     running, a coin in flight to the pot. Target: under 0.5 ms.
// stderr printing is off, as in the player (the log stream still redacts).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "offline_world.h"
#include "tolvi/core/log.h"
#include "tolvi/socketio/args.h"

namespace {

using namespace OfflineTeenPatti;
using namespace OfflineTeenPatti::testing;

void quiet() { tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1); }

void ReceiveHeartBeat(benchmark::State& state) {
  quiet();
  OfflineWorld w;
  w.load();
  const tolvi::socketio::Event event(
      "HEART_BEAT", nlohmann::json::array({R"({"en":"HEART_BEAT","data":{"heartBeat":"pong"}})"}));
  auto& link = w.connection().Manager;
  auto& monitor = w.monitor();
  long replies = 0;
  for (auto _ : state) {
    monitor.pingTime = w.engine.unixMillis() - 120;
    tolvi::bench::Counted counted;
    link.on_message(event);
    ++replies;
  }
  if (!InterNetHandler::isPongReceived || monitor.timeDelay != 120 || replies == 0) {
    state.SkipWithError("the reply was not handled");
  }
}
BENCHMARK(ReceiveHeartBeat);

void MidHandFrame(benchmark::State& state) {
  quiet();
  OfflineWorld w;
  w.load();
  w.deal();
  // Long hands: no pot limit and balances that never run out.
  w.amounts().PotLimit = 1e12f;
  for (Player* seat : w.turns().AllPlayer) seat->setCoin(1e9f);
  long frames = 0;
  bool midHand = true;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      w.engine.stepFrame(1.0 / 60.0);
    }
    // Every half second (outside the timing) the seat whose turn it is plays: a new coin flies
    // and the next seat's timer starts.
    if (++frames % 30 == 0) {
      state.PauseTiming();
      w.log.clear();
      Player* seat = w.current();
      if (seat == &w.local()) {
        w.panel().ChallButtonClick();
      } else if (seat != nullptr) {
        seat->OnThisPlayerClick();
      }
      midHand = midHand && w.manager().isplay && w.current() != nullptr && w.current()->timerRunning();
      state.ResumeTiming();
    }
  }
  if (!midHand) state.SkipWithError("the hand did not stay mid-hand");
}
BENCHMARK(MidHandFrame);

}  // namespace

BENCHMARK_MAIN();
