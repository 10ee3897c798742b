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
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/world_scope.h"

namespace Quelvar::Chowka_Bara::testing {

// The scripted server, with the lines and the commands a test reads and sends.
class ScriptedServer {
 public:
  // The client's manual clock runs ahead of the wall clock, so the server pings every second: the
  // client's ping timeout never runs out between two pings.
  explicit ScriptedServer(std::vector<std::string> args) : node("chowka_bara/server.js", withPings(std::move(args))) {}

  int port() const { return node.port(); }
  std::vector<nlohmann::json> lines(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : node.lines()) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("event", "") == event) out.push_back(std::move(j));
    }
    return out;
  }
  std::vector<nlohmann::json> requests(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (auto& line : lines("request")) {
      if (line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  std::size_t requestCount(const std::string& name) const {
    return node.countLines(R"("event":"request","name":")" + name + "\"");
  }
  std::size_t sentCount(const std::string& en) const { return node.countLines(R"("event":"sent","name":"res","message":{"en":")" + en + "\""); }
  nlohmann::json command(nlohmann::json cmd) {
    const std::string name = cmd.value("cmd", "");
    const std::size_t before = node.lines().size();
    node.send(cmd.dump());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto all = node.lines();
      for (std::size_t i = before; i < all.size(); ++i) {
        auto j = nlohmann::json::parse(all[i], nullptr, false);
        if (j.is_object() && j.contains("ok") && j.value("cmd", "") == name) return j;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no answer to " << cmd.dump();
    return {};
  }
  nlohmann::json state() { return command({{"cmd", "state"}}).value("state", nlohmann::json()); }

  tolvi::testkit::NodeServer node;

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
