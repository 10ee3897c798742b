#pragma once
// The scripted Poker server at the fast pace and a network-side scene whose configuration names
// it, with helpers that read the server's JSON lines and send it commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "poker_world.h"
#include "tolvi/testkit/node_server.h"

namespace Merge_Poker::testing {

using json = nlohmann::json;

class ServerScene {
 public:
  explicit ServerScene(std::vector<std::string> args = {})
      : server("poker/server.js", withPace(std::move(args))), world(server.port()) {}

  std::vector<json> events(std::string_view event, std::string_view name = {}) const {
    std::vector<json> out;
    for (const std::string& line : server.lines()) {
      auto value = json::parse(line, nullptr, false);
      if (!value.is_object() || value.value("event", "") != event) continue;
      if (!name.empty() && value.value("name", "") != name) continue;
      out.push_back(std::move(value));
    }
    return out;
  }
  std::size_t count(std::string_view event, std::string_view name = {}) const { return events(event, name).size(); }
  bool waitForCount(std::string_view event, std::string_view name, std::size_t n,
                    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return world.waitFor([&] { return count(event, name) >= n; }, limit);
  }
  // A stdin command, once the server has taken it.
  void command(const json& cmd) {
    const std::size_t before = answers(cmd["cmd"]);
    server.send(cmd.dump());
    ASSERT_TRUE(world.waitFor([&] { return answers(cmd["cmd"]) > before; })) << cmd.dump();
  }
  // The sign-up answered and the table snapshot applied.
  bool seated() {
    return world.waitFor([&] { return !world.receiver().getGameTableInfo.tableId.empty(); });
  }

  tolvi::testkit::NodeServer server;
  PokerWorld world;

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
  std::size_t answers(const json& name) const {
    std::size_t n = 0;
    for (const std::string& line : server.lines()) {
      auto value = json::parse(line, nullptr, false);
      if (value.is_object() && value.contains("ok") && value.value("cmd", "") == name) ++n;
    }
    return n;
  }
};

}  // namespace Merge_Poker::testing
