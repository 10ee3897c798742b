#pragma once
// The scripted Dominoes server at the fast pace and a scene whose configuration names it.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dominoes_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace Dominoes::testing {

using json = nlohmann::json;

class ServerScene : public tolvi::testkit::ScriptedScene<DominoesWorld> {
 public:
  explicit ServerScene(std::vector<std::string> args = {}) : ScriptedScene("dominoes/server.js", withPace(std::move(args))) {}

  // The fromBack flags of the sign-ups so far, in order.
  std::vector<bool> fromBacks() const {
    std::vector<bool> out;
    for (const json& line : events("signup")) out.push_back(line.value("fromBack", false));
    return out;
  }
  bool signUps(std::size_t n) {
    return world.waitForReal([&] { return count("signup") >= n; });
  }
  // The first connection needs no real time: waiting with the clock still lets a test time the
  // client's own waits (heartbeat, sign-up guard) from the connect, however slow the server is.
  bool firstSignUp() {
    return world.waitFor([&] { return count("signup") >= 1; });
  }
  bool onScreen(std::string_view screen) {
    return world.waitFor([&] { return world.gm().CurrentScreen == screen; });
  }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
};

}  // namespace Dominoes::testing
