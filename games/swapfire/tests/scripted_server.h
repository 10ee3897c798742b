#pragma once
// The scripted Swapfire server for a test (fast pace unless asked otherwise): its stdout lines as
// JSON, stdin commands answered before the test goes on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "swapfire_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace Swapfire::testing {

class ScriptedServer : public tolvi::testkit::ScriptedGameServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args = {})
      : ScriptedGameServer("swapfire/server.js", withPace(std::move(args))) {}

  bool started() const { return node.started(); }

  std::vector<nlohmann::json> events(std::string_view event, std::string_view name = {}) const {
    std::vector<nlohmann::json> out;
    for (nlohmann::json& line : lines(std::string(event))) {
      if (name.empty() || line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  std::size_t count(std::string_view event, std::string_view name = {}) const {
    if (name.empty()) return ScriptedGameServer::count(std::string(event));
    return node.countLines(R"({"event":")" + std::string(event) + R"(","name":")" + std::string(name) + "\"");
  }
  nlohmann::json command(const nlohmann::json& cmd) { return ScriptedGameServer::command(cmd, std::chrono::seconds(10)); }
  void push(const nlohmann::json& message) { command({{"cmd", "push"}, {"message", message}}); }

 private:
  // The manual clock runs far ahead of the server's: the server pings often and the client waits
  // long for a ping, so no wait ends the link.
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    bool paced = false;
    for (const auto& a : args) paced = paced || a == "--pace" || a == "--demo";
    if (!paced) args.insert(args.end(), {"--pace", "fast"});
    args.insert(args.end(), {"--timer", "pingInterval=200,pingTimeout=120000"});
    return args;
  }
};

}  // namespace Swapfire::testing
