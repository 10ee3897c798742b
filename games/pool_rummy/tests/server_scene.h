#pragma once
// The scripted Pool Rummy server at the fast pace and a network-side scene whose configuration names
// it, with helpers that read the server's JSON lines and send it commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rummy_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace PoolRummy::testing {

using json = nlohmann::json;

class ServerScene : public tolvi::testkit::ScriptedScene<RummyWorld> {
 public:
  explicit ServerScene(std::vector<std::string> args = {})
      : ScriptedScene("pool_rummy/server.js", withPace(std::move(args))) {}

  bool signedUp() {
    return world.waitFor([&] { return world.connection().isSignupRecived; });
  }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
};

}  // namespace PoolRummy::testing
