#pragma once
// A game's scripted server as its tests read it: the JSON lines it prints ({"event": ...}), the
// requests it received by name, and stdin commands ({"cmd": ...}) with their answer line
// ({"cmd": ..., "ok": ...}). `ScriptedScene` pairs a server with the game's test world, which
// takes the server's port and steps frames in `waitFor`. Header-only: a missing answer is a test
// failure.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tolvi/testkit/node_server.h"

namespace tolvi::testkit {

// The server's JSON lines of one event (and one "name", when given), in order.
inline std::vector<nlohmann::json> eventLines(const NodeServer& server, std::string_view event,
                                              std::string_view name = {}) {
  std::vector<nlohmann::json> out;
  for (const std::string& line : server.lines()) {
    auto value = nlohmann::json::parse(line, nullptr, false);
    if (!value.is_object() || value.value("event", "") != event) continue;
    if (!name.empty() && value.value("name", "") != name) continue;
    out.push_back(std::move(value));
  }
  return out;
}

class ScriptedGameServer {
 public:
  ScriptedGameServer(std::string script, std::vector<std::string> args) : node(std::move(script), std::move(args)) {}

  int port() const { return node.port(); }
  std::vector<nlohmann::json> lines(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : node.lines()) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("event", "") == event) out.push_back(std::move(j));
    }
    return out;
  }
  // The requests of one name, in order.
  std::vector<nlohmann::json> requests(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (auto& line : lines("request")) {
      if (line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  // Counts without reading the lines as JSON, cheap enough to poll every frame.
  std::size_t requestCount(const std::string& name) const {
    return node.countLines(R"("event":"request","name":")" + name + "\"");
  }
  std::size_t count(const std::string& event) const { return node.countLines(R"({"event":")" + event + "\""); }
  // A stdin command and its answer (null, and a test failure, when none comes in time).
  nlohmann::json command(nlohmann::json cmd, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const std::string name = cmd.value("cmd", "");
    const std::size_t before = node.lines().size();
    node.send(cmd.dump());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const std::string& line : node.linesFrom(before)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("ok") && j.value("cmd", "") == name) return j;
      }
      // Waits for the server process to answer, not for a timer of the client.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no answer to " << cmd.dump();
    return {};
  }
  // The table as the server sees it (null without one).
  nlohmann::json state() { return command({{"cmd", "state"}}).value("state", nlohmann::json()); }

  NodeServer node;
};

template <class World>
class ScriptedScene {
 public:
  template <class... WorldArgs>
  ScriptedScene(std::string script, std::vector<std::string> args, WorldArgs&&... worldArgs)
      : server(std::move(script), std::move(args)), world(server.port(), std::forward<WorldArgs>(worldArgs)...) {}

  std::vector<nlohmann::json> events(std::string_view event, std::string_view name = {}) const {
    return eventLines(server, event, name);
  }
  std::size_t count(std::string_view event, std::string_view name = {}) const { return events(event, name).size(); }
  bool waitForCount(std::string_view event, std::string_view name, std::size_t n,
                    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return world.waitFor([&] { return count(event, name) >= n; }, limit);
  }
  // A stdin command, once the server has taken it.
  void command(const nlohmann::json& cmd) {
    const std::size_t before = answers(cmd["cmd"]);
    server.send(cmd.dump());
    ASSERT_TRUE(world.waitFor([&] { return answers(cmd["cmd"]) > before; })) << cmd.dump();
  }

  NodeServer server;
  World world;

 private:
  std::size_t answers(const std::string& name) const {
    std::size_t n = 0;
    for (const std::string& line : server.lines()) {
      auto value = nlohmann::json::parse(line, nullptr, false);
      n += value.is_object() && value.contains("ok") && value.value("cmd", "") == name;
    }
    return n;
  }
};

}  // namespace tolvi::testkit
