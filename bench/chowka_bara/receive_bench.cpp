// One DICE_ANIMATION_STARTED message as the game connection hands it over from "res" to the end of
// its handler: logged, its name read, its text read into the record with the case-insensitive
// member reader, the record kept and the table called. The table records nothing, so only the
// network side is measured; stderr printing is off, as in the player (the log stream still
// redacts). Target: under 5 us.

#include <benchmark/benchmark.h>

#include "chowka_socket_event_manager.h"
#include "chowka_socket_event_receiver.h"
#include "chowka_socket_handler.h"
#include "counted.h"
#include "recording_table.h"
#include "sample_configuration.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/testkit/world_scope.h"

namespace {

using namespace Quelvar::Chowka_Bara;

// The server's spelling, with members in another case than the record's.
const char* kMessage =
    R"({"en":"DICE_ANIMATION_STARTED","Data":{"CurrentTurn":2,"diseNumberArr":[4,3,0],"DiseRolledCount":2,)"
    R"("isExtraTurn":false,"numberFour":false,"numberEight":false,"tableId":"CB0000001001"}})";

struct Network {
  Network() {
    tolvi::core::Log::setStderrLevel(static_cast<int>(tolvi::core::LogLevel::Exception) + 1);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    testing::sampleConfiguration(bridge->sdkConfig.data, 1);
    bridge->sdkConfig.data.lobbyData.IsFTUE = true;  // no connection is opened
    tolvi::core::Object* object = tolvi::core::Object::create("ChowkaBara_Network");
    tolvi::core::Engine::ConstructionScope construction(engine);
    handler = object->addComponent<SocketHandler>("req");
    auto* builder = object->addComponent<SocketEventManager>();
    receiver = object->addComponent<SocketEventReceiver>();
    handler->socketEventManager = builder;
    handler->socketEventReceiver = receiver;
    handler->table = &table;
    builder->socketHandler = handler;
    builder->table = &table;
    receiver->socketHandler = handler;
    receiver->socketEventManager = builder;
    receiver->table = &table;
  }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine};
  testing::RecordingTable table;
  TolviSDK::TolviGameManager* bridge = nullptr;
  SocketHandler* handler = nullptr;
  SocketEventReceiver* receiver = nullptr;
};

void BM_ReceiveDiceAnimationStarted(benchmark::State& state) {
  Network network;
  network.engine.stepFrame(0);
  const std::string text = kMessage;
  for (auto _ : state) {
    tolvi::bench::Counted counted;
    network.handler->SocketReciever(text);
    network.table.calls.clear();
  }
  const auto& record = network.receiver->diceAnimationResponse.Data;
  if (record.currentTurn != 2 || record.diseRolledCount != 2 || record.diseNumberArr.size() != 3) {
    state.SkipWithError("the message was not dispatched");
  }
}
BENCHMARK(BM_ReceiveDiceAnimationStarted);

}  // namespace

BENCHMARK_MAIN();
