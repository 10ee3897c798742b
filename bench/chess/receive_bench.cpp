// One CHECK_MOVE from the Socket.IO event as the client hands it to the main loop (its one text
// argument already decoded from the packet) to the end of its handler: the text taken out of the
// event, logged with its arrival time, dispatched on "en", read into its record, the game
// manager's state read and the table interface called. BM_ReceiveCheckMove's table counts the
// move's eight calls (the client's own cost); the others use the tests' recording one, which
// writes each call out as text and is cleared outside the timing now and then. stderr printing
// is off, as in the player (the log stream still redacts). Target: under 5 µs.

#include <benchmark/benchmark.h>

#include <string>

#include "chess_messages.h"
#include "chess_network.h"
#include "counted.h"
#include "counting_table.h"
#include "headless_scene.h"
#include "recording_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/socketio/args.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Quick_Classic;

template <class Table>
struct Scene : tolvi::bench::HeadlessScene {
  Scene() {
    load("Chess", [this](tolvi::core::SceneContext&) {
      network = buildChessNetwork(ChessSceneSettings{});
      network.attachTable(table);
      network.connection->isFirstBackground = true;  // no connection is opened
    });
    network.gameManager->selfUserId = "user-asha";
    network.gameManager->selectedMode = "quick";
  }
  ~Scene() { network.attachTable(ChessTable::none()); }

  Table table;
  ChessNetwork network;
};

void BM_ReceiveCheckMove(benchmark::State& state) {
  Scene<testing::CountingTable> scene;
  const std::string text = testing::checkMove("bot-kabir", 1, 2, 0, 2, 5,
                                              {{"isKill", true},
                                               {"peiceKilled", testing::piece(0, 0, 2, 2, 5)},
                                               {"WhiteKillCount", {{"Pawn", 1}}}});
  SocketConnection& connection = *scene.network.connection;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    connection.SocketResponse(text);
  }
  if (!scene.network.receiver->CheckMoveResponse.data.isKill ||
      scene.table.moveCalls != 8 * static_cast<std::size_t>(state.iterations())) {
    state.SkipWithError("the message was not dispatched");
  }
}

// A plain move from the Socket.IO event, its argument taken out by the connection, into the
// recording table.
void BM_ReceiveCheckMoveEvent(benchmark::State& state) {
  Scene<testing::RecordingTable> scene;
  const std::string text = testing::checkMove("bot-kabir", 1, 2, 0, 2, 5);
  const tolvi::socketio::Event event("CHECK_MOVE", nlohmann::json::array({text}));
  auto& link = scene.network.connection->manager;
  long received = 0;
  for (auto _ : state) {
    {
      tolvi::bench::Counted counted;
      if (link.on_message) link.on_message(event);
    }
    if (++received % 256 == 0) {
      state.PauseTiming();
      scene.table.calls.clear();
      state.ResumeTiming();
    }
  }
  if (scene.table.calls.empty()) state.SkipWithError("the message was not dispatched");
}

}  // namespace

BENCHMARK(BM_ReceiveCheckMove);
BENCHMARK(BM_ReceiveCheckMoveEvent);
BENCHMARK_MAIN();
