#pragma once
// The scripted server at the fast pace and a whole table scene whose configuration names it,
// with the server's request lines read by name (every request for an empty name), and the test
// driver on the scene's screen: a button pressed with `tap` is pressed as a player would, so one
// that is hidden or covered is not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace TeenPatti::testing {

class TableServerScene {
 public:
  explicit TableServerScene(std::vector<std::string> args = {}, const std::function<void(nlohmann::json&)>& editSettings = {})
      : server("teen_patti_online/server.js", withPace(std::move(args))), world(server.port()) {
    world.load(editSettings);
  }
  std::vector<nlohmann::json> requests(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (nlohmann::json& line : server.lines("request")) {
      if (name.empty() || line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  bool requested(const std::string& name, std::size_t n = 1) {
    return world.waitFor([&] { return requests(name).size() >= n; });
  }
  void command(const nlohmann::json& cmd) { EXPECT_TRUE(server.command(cmd).value("ok", false)) << cmd.dump(); }
  // The own seat and the first bot's.
  bool seated() {
    return world.waitFor([&] { return !world.seats().own()->playerId.empty() && world.slot(1).isPlayerActive; });
  }

  // A tap at the centre of the control's screen rectangle; false when it is not on the screen.
  bool tap(const tolvi::core::Object& control) { return driver.tap(control.path()); }
  bool tap(const tolvi::core::Component& control) { return tap(control.object()); }

  tolvi::testkit::ScriptedGameServer server;
  TableWorld world;
  tolvi::ui::UiSystem ui{world.engine, tolvi::ui::Orientation::Portrait};
  tolvi::ui::Driver driver{ui};
};

}  // namespace TeenPatti::testing
