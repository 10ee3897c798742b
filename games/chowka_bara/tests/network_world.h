#pragma once
// The network side of Chowka Bara for a test: a manual-clock engine, a device and a preference
// store on a temporary folder, the host bridge with a configuration that names the scripted
// server, and the game connection, the request builder and the event receiver with a recording
// table attached before they wake.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chowka_socket_event_manager.h"
#include "chowka_socket_event_receiver.h"
#include "chowka_socket_handler.h"
#include "recording_table.h"
#include "sample_configuration.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/tolvi_game_manager.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/scripted_game_server.h"
#include "tolvi/testkit/world_scope.h"

namespace Quelvar::Chowka_Bara::testing {

// The scripted server, with the lines and the commands a test reads and sends.
class ScriptedServer : public tolvi::testkit::ScriptedGameServer {
 public:
  // The client's manual clock runs ahead of the wall clock, so the server pings every second: the
  // client's ping timeout never runs out between two pings.
  explicit ScriptedServer(std::vector<std::string> args)
      : ScriptedGameServer("chowka_bara/server.js", withPings(std::move(args))) {}

  std::size_t sentCount(const std::string& en) const {
    return node.countLines(R"("event":"sent","name":"res","message":{"en":")" + en + "\"");
  }

 private:
  static std::vector<std::string> withPings(std::vector<std::string> args) {
    args.insert(args.end(), {"--timer", "pingInterval=1000"});
    return args;
  }
};

class NetworkWorld {
 public:
  explicit NetworkWorld(int port = 1, const std::function<void(TolviSDK::SDKConfigData&)>& edit = {}) {
    engine.setWallClock(1700000000000);
    bridge = tolvi::core::Object::create("TolviGameManager")->addComponent<TolviSDK::TolviGameManager>();
    sampleConfiguration(config(), port);
    if (edit) edit(config());
    tolvi::core::Object* network = tolvi::core::Object::create("ChowkaBara_Network");
    {
      tolvi::core::Engine::ConstructionScope scope(engine);
      handler = network->addComponent<SocketHandler>("req");
      builder = network->addComponent<SocketEventManager>();
      receiver = network->addComponent<SocketEventReceiver>();
      handler->socketEventManager = builder;
      handler->socketEventReceiver = receiver;
      handler->table = &table;
      builder->socketHandler = handler;
      builder->table = &table;
      receiver->socketHandler = handler;
      receiver->socketEventManager = builder;
      receiver->table = &table;
    }
  }

  TolviSDK::SDKConfigData& config() { return bridge->sdkConfig.data; }

  // Game time forward by `seconds`, then one frame that runs what fell due.
  void advanceGame(double seconds) {
    engine.advanceGame(seconds);
    engine.stepFrame(0);
  }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return tolvi::testkit::runUntil(engine, done, limit, 0);
  }
  void receive(const nlohmann::json& message) { receiver->SocketResponseHandling(message.dump()); }

  tolvi::core::Engine engine;
  tolvi::testkit::WorldScope scope{engine, {.reachability = tolvi::device::Reachability::LAN}};
  tolvi::testkit::LogCapture log;
  RecordingTable table;
  TolviSDK::TolviGameManager* bridge = nullptr;
  SocketHandler* handler = nullptr;
  SocketEventManager* builder = nullptr;
  SocketEventReceiver* receiver = nullptr;
};

}  // namespace Quelvar::Chowka_Bara::testing
