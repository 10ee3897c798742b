// One Tambola message from the Socket.IO event as the client hands it to the main loop (its one
// JSON text argument) to the end of its handler: the text read, logged, dispatched on "en", its
// record read, the state written and the play screen called. stderr printing is off, as in the
// player (the log stream still redacts). The messages are written as the scripted server writes
// them (its key order: a JSON library's dump would sort the keys). Target for each: under 5 us.
//   ReceiveJoinTable:  the waiting screen refreshed (nine labels, the fill and the count restarted).
//   ReceiveRandomBall: a ball made at the centre, named, numbered, called out and scaled in;
//                      between two balls (outside the timing) the scene runs the ball's 5 s at
//                      90 frames a second, so the strip holds four balls and the centre one, as
//                      mid-game, and the ball meets caches cooled by 450 frames. The counters
//                      ball_median_ns and ball_p90_ns are of each ball's own wall time.
//   ReceiveRandomBallSteady: the same balls one after another with no frame between them, so each
//                      finds the code and data the one before left warm; every eight balls the
//                      scene runs their 10 s in 20 frames and the table puts its balls aside
//                      (outside the timing), so every ball is drawn from the kept ones. Its
//                      counters are of each ball's own wall time, the median the warm figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "counted.h"
#include "play_scene.h"
#include "tambola_ball_generate.h"
#include "tolvi/core/log.h"
#include "tolvi/socketio/args.h"

namespace {

using namespace Tambola;
using namespace Tambola::testing;
using json = nlohmann::json;

void quiet() { tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1); }

void ReceiveJoinTable(benchmark::State& state) {
  quiet();
  PlayScene scene;
  scene.send("JOIN_TABLE", json::object());
  const tolvi::socketio::Event event(
      "JOIN_TABLE", json::array({R"({"en":"JOIN_TABLE","data":{"remaining_Time":27.5,"total_Time":60,"total_Player":4,)"
                                 R"("tickets_Cost":10,"total_Tickets":11,"early_Five":8,"top_Line":12,"middle_line":12,)"
                                 R"("bottom_Line":12,"corners":9.25,"full_House":40.5},"message":""})"}));
  auto& receiver = scene.world.receiver();
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    receiver.ReceiveEvent(event);
  }
  if (GameManager::state() != GameState::WAITING || receiver.joinTableResponse.data.total_Tickets != 11) {
    state.SkipWithError("the message was not dispatched");
  }
}
BENCHMARK(ReceiveJoinTable);

// A table whose countdown is over, and the ball both ball benchmarks receive.
struct BallTable {
  BallTable() {
    scene.selectTable();
    scene.send("GAME_START", {{"timer", 0}});
  }
  // One ball received (counted), its wall time kept.
  void receive() {
    const auto start = std::chrono::steady_clock::now();
    {
      tolvi::bench::Counted counted;
      receiver.ReceiveEvent(event);
    }
    balls.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  // Each ball's own time too: the mean of cold balls swings with whatever else the machine runs;
  // their median and 90th percentile are steadier.
  void report(benchmark::State& state) {
    if (!balls.empty()) {
      std::sort(balls.begin(), balls.end());
      state.counters["ball_median_ns"] = balls[balls.size() / 2];
      state.counters["ball_p90_ns"] = balls[balls.size() * 9 / 10];
    }
    if (GameManager::state() != GameState::RUN || receiver.randomBallResponse.data.ballNumber != 43) {
      state.SkipWithError("the message was not dispatched");
    }
  }

  PlayScene scene;
  SocketEventReceiver& receiver = scene.world.receiver();
  const tolvi::socketio::Event event{
      "RANDOM_BALL", json::array({R"({"en":"RANDOM_BALL","data":{"timer":5,"ballNumber":43,"color":"blue"},"message":""})"})};
  std::vector<double> balls;
};

void ReceiveRandomBall(benchmark::State& state) {
  quiet();
  BallTable table;
  table.balls.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    table.receive();
    // The ball's 5 s on screen, as in a game: its ring empties, it goes into the strip, the
    // call-out ends and the older balls' centre animations run out. Frame by frame at the
    // game's 90 a second, so the next ball finds the caches as a game leaves them.
    state.PauseTiming();
    table.scene.world.run(5.0, 1.0 / 90.0);
    state.ResumeTiming();
  }
  table.report(state);
}
// A fixed count: each iteration runs 450 frames outside the timing.
BENCHMARK(ReceiveRandomBall)->Iterations(200);

void ReceiveRandomBallSteady(benchmark::State& state) {
  quiet();
  BallTable table;
  BallGenerate& balls = *BallGenerate::instance();
  constexpr int kBatch = 8;
  auto clearTable = [&] {
    table.scene.world.run(10.0, 0.5);
    balls.DestroyAllBalls();
    balls.EmptyList();
  };
  // A batch's balls made once, then kept.
  for (int i = 0; i < kBatch; ++i) table.receiver.ReceiveEvent(table.event);
  clearTable();
  table.balls.reserve(static_cast<std::size_t>(state.max_iterations));
  int inBatch = 0;
  for (auto _ : state) {
    table.receive();
    if (++inBatch == kBatch) {
      state.PauseTiming();
      clearTable();
      inBatch = 0;
      state.ResumeTiming();
    }
  }
  table.report(state);
}
// A fixed count: every eighth iteration runs 20 frames outside the timing.
BENCHMARK(ReceiveRandomBallSteady)->Iterations(4000);

}  // namespace

BENCHMARK_MAIN();
