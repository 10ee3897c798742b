#pragma once
// The scripted online Teen Patti server at the fast pace and a network-side scene whose
// configuration names it, with the server's lines read by event and request name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tolvi/testkit/scripted_game_server.h"
#include "trivella_world.h"

namespace TeenPatti::testing {

using json = nlohmann::json;

class ServerScene {
 public:
  explicit ServerScene(std::vector<std::string> args = {})
      : server("teen_patti_online/server.js", withPace(std::move(args))), world(server.port()) {}

  std::vector<json> events(const std::string& event, const std::string& name = {}) const {
    std::vector<json> out;
    for (json& line : server.lines(event)) {
      if (name.empty() || line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  std::size_t count(const std::string& event, const std::string& name = {}) const { return events(event, name).size(); }
  bool waitForCount(const std::string& event, const std::string& name, std::size_t n,
                    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return world.waitFor([&] { return count(event, name) >= n; }, limit);
  }
  // A stdin command, once the server has answered it.
  void command(const json& cmd) { EXPECT_TRUE(server.command(cmd).value("ok", false)) << cmd.dump(); }
  // Waits for the seat: the buy-in's snapshot and the join.
  bool seated() {
    return world.waitFor([&] {
      return world.table.has("SelectChipsSlider") && world.table.has("SetJoinTableDataForPlayer(p-user-asha,false)");
    });
  }

  tolvi::testkit::ScriptedGameServer server;
  TrivellaWorld world;
};

}  // namespace TeenPatti::testing
