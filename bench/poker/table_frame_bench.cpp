// One frame of the table mid-hand: six seats, a flop on the board, a turn ring running, a bet chip
// in flight and pot markers, fed through the receiver as the server sends them; each iteration is
// one engine frame of 1/60 s (routines, delayed calls, the rings' tick). `BM_TableFrameMidHand`
// runs the table alone; `BM_DrawnTableFrameMidHand` the scene as the player builds it: the views
// drawing the table from the scene bundle's pictures (the chip flying on the movement pool), the
// tweens and the UI system's frame, headless. Target: under 0.5 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "poker/poker_scene.h"
#include "poker_network.h"
#include "poker_scene_views.h"
#include "poker_socket_event_receiver.h"
#include "poker_table_state.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/ui_system.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Merge_Poker;
using json = nlohmann::json;

struct Scene {
  explicit Scene(bool drawn = false) {
    tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
    auto* bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    bridge->sdkConfig.data.lobbyData.IsFTUE = true;  // the tutorial flag holds the connection
    if (drawn) {
      tweens = std::make_unique<tolvi::tween::TweenManager>(engine);
      audio = std::make_unique<tolvi::audio::AudioSystem>(tolvi::audio::makeSilentBackend());
      ui = std::make_unique<tolvi::ui::UiSystem>(engine, tolvi::ui::Orientation::Landscape);
      bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/poker.bundle");
      registerPokerScenes(engine.scenes());
      engine.scenes().load("Poker_Texas");
      engine.stepFrame(0);
      table = engine.findByName("Poker_Table")->getComponent<Poker_TableState>();
      receiver = Poker_SocketEventReceiver::instance();
      Poker_GS::instance()->userinfo.ID = "u0";
    } else {
      engine.scenes().registerScene("Poker_Texas", [this](tolvi::core::SceneContext&) {
        network = buildPokerNetwork(PokerSceneSettings{});
        table = tolvi::core::Object::create("Poker_Table")->addComponent<Poker_TableState>();
        network.attachTable(*table);
      });
      engine.scenes().load("Poker_Texas");
      engine.stepFrame(0);
      receiver = network.receiver.get();
      network.state->userinfo.ID = "u0";
    }
    json seats = json::array();
    for (int s = 0; s < 6; ++s) {
      seats.push_back({{"seatIndex", s}, {"userId", "u" + std::to_string(s)}, {"username", "P"}, {"userStatus", "playing"},
                       {"balance", 1000}});
    }
    receive({{"data", {{"en", "GAME_TABLE_INFO"}, {"isRejoin", false}, {"tableId", "t"}, {"maxPlayers", 6},
                       {"seatIndex", 0}, {"seats", seats}}}});
    receive(event("SHOW_COMMUNITY_CARD", {{"boardCard", {"AS", "KD", "7C"}}, {"boardCardIndex", {0, 1, 2}}}));
    receive(event("COLLECT_POT", {{"totalPot", 60}, {"sidePotList", {{{"id", "1"}, {"amount", 40}}, {{"id", "2"}, {"amount", 20}}}}}));
    for (int k = 0; k < 60; ++k) engine.stepFrame(1.0 / 60);
    receive(event("USER_TURN_STARTED", {{"seatIndex", 3}, {"time", "3600"}}));
  }
  ~Scene() {
    if (network.receiver) network.attachTable(PokerTable::none());
    if (bundle) tolvi::bundle::releaseAllNow();
  }

  static json event(const std::string& name, const json& record) { return {{"data", {{"en", name}, {"data", record}}}}; }
  void receive(const json& message) { receiver->SocketResponse(message.dump()); }
  // A bet whose chip is in the air for the next 0.4 s, and the next seat's turn.
  void bet() {
    receive(event("SHOW_MY_PLAY_ACTION", {{"playAction", "CALL"}, {"seatIndex", 4}, {"callAmount", 10},
                                          {"totalCallAmount", 10}, {"remainingBalance", 990}, {"tempCollectedAmount", 70}}));
    receive(event("USER_TURN_STARTED", {{"seatIndex", 3}, {"time", "3600"}}));
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine};
  std::unique_ptr<tolvi::tween::TweenManager> tweens;
  std::unique_ptr<tolvi::audio::AudioSystem> audio;
  std::unique_ptr<tolvi::ui::UiSystem> ui;
  std::shared_ptr<tolvi::bundle::Bundle> bundle;
  PokerNetwork network;
  Poker_TableState* table = nullptr;
  Poker_SocketEventReceiver* receiver = nullptr;
};

void frames(benchmark::State& state, bool drawn) {
  Scene scene(drawn);
  long frames = 0;
  for (auto _ : state) {
    if (frames++ % 20 == 0) {
      state.PauseTiming();
      scene.bet();
      state.ResumeTiming();
    }
    scene.engine.stepFrame(1.0 / 60);
  }
  if (scene.table->CardsPlaced.size() != 3 || !scene.table->playerList[3].ring.startCountDown ||
      scene.table->motions.empty()) {
    state.SkipWithError("the table is not mid-hand");
  }
}

void BM_TableFrameMidHand(benchmark::State& state) { frames(state, false); }
void BM_DrawnTableFrameMidHand(benchmark::State& state) { frames(state, true); }

}  // namespace

BENCHMARK(BM_TableFrameMidHand);
BENCHMARK(BM_DrawnTableFrameMidHand);
BENCHMARK_MAIN();
