#pragma once
// The scripted Bingo server for a test (fast pace unless asked otherwise): its stdout lines as
// JSON, stdin commands answered before the test goes on.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bingo_world.h"
#include "tolvi/testkit/node_server.h"

namespace Bingo::testing {

class ScriptedServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args = {}) : server("bingo/server.js", withPace(std::move(args))) {}

  int port() const { return server.port(); }
  bool started() const { return server.started(); }

  // The server's JSON lines of one event kind (and request or message name).
  std::vector<nlohmann::json> events(std::string_view event, std::string_view name = {}) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : server.lines()) {
      auto value = nlohmann::json::parse(line, nullptr, false);
      if (!value.is_object() || value.value("event", "") != event) continue;
      if (!name.empty() && value.value("name", "") != name) continue;
      out.push_back(std::move(value));
    }
    return out;
  }
  std::size_t count(std::string_view event, std::string_view name = {}) const { return events(event, name).size(); }
  bool waitForCount(BingoWorld& world, std::string_view event, std::string_view name, std::size_t n, double dt = 1.0 / 60.0) {
    return world.waitFor([&] { return count(event, name) >= n; }, dt);
  }
  // A stdin command, once the server has answered it.
  nlohmann::json command(const nlohmann::json& cmd) {
    const std::string name = cmd["cmd"];
    const std::size_t before = answers(name).size();
    server.send(cmd.dump());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers(name).size() <= before && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    auto all = answers(name);
    EXPECT_GT(all.size(), before) << "no answer to " << cmd.dump();
    return all.size() > before ? all.back() : nlohmann::json{};
  }
  // A message pushed to the client on its own event.
  void push(const nlohmann::json& message) { command({{"cmd", "push"}, {"message", message}}); }

  tolvi::testkit::NodeServer server;

 private:
  // The manual clock runs far ahead of the server's: the server pings often and the client
  // waits long for a ping, so no wait ends the link.
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    bool paced = false;
    for (const auto& a : args) paced = paced || a == "--pace" || a == "--demo";
    if (!paced) args.insert(args.end(), {"--pace", "fast"});
    args.insert(args.end(), {"--timer", "pingInterval=200,pingTimeout=120000"});
    return args;
  }
  std::vector<nlohmann::json> answers(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : server.lines()) {
      auto value = nlohmann::json::parse(line, nullptr, false);
      if (value.is_object() && value.contains("ok") && value.value("cmd", "") == name) out.push_back(std::move(value));
    }
    return out;
  }
};

}  // namespace Bingo::testing
