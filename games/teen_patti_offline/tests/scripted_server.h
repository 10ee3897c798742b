#pragma once
// The scripted server of the table for a test: its stdout lines as JSON, stdin commands answered
// before the test goes on.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tolvi/testkit/node_server.h"

namespace TeenPatti::testing {

class ScriptedServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args = {}) : server("teen_patti_offline/server.js", paced(std::move(args))) {}

  int port() const { return server.port(); }
  std::string portText() const { return std::to_string(server.port()); }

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

  // A stdin command, once the server has answered it.
  nlohmann::json command(const nlohmann::json& cmd) {
    const std::string fragment = "\"cmd\":\"" + cmd["cmd"].get<std::string>() + "\"";
    const std::size_t before = server.countLines(fragment);
    server.send(cmd.dump());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.countLines(fragment) <= before && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(server.countLines(fragment), before) << "no answer to " << cmd.dump();
    return {};
  }

  tolvi::testkit::NodeServer server;

 private:
  // The Engine.IO pings come often and the client waits long for one: the manual clock runs far
  // ahead of the server's.
  static std::vector<std::string> paced(std::vector<std::string> args) {
    bool demo = false;
    for (const auto& a : args) demo = demo || a == "--demo";
    if (!demo) args.insert(args.end(), {"--pace", "fast"});
    args.insert(args.end(), {"--timer", "pingInterval=200,pingTimeout=120000"});
    return args;
  }
};

}  // namespace TeenPatti::testing
