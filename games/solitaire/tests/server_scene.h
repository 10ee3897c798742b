#pragma once
// The scripted Solitaire server at the fast pace and a network-side scene whose configuration names
// it, with helpers that read the server's JSON lines and send it commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "solitaire_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace Solitaire::testing {

using json = nlohmann::json;

class ServerScene : public tolvi::testkit::ScriptedScene<SolitaireWorld> {
 public:
  explicit ServerScene(std::vector<std::string> args = {}, bool realHttp = false)
      : ScriptedScene("solitaire/server.js", withPace(std::move(args)), realHttp) {}

  bool signedUp() {
    return world.waitFor([&] { return world.connection().isSignupReceived; });
  }
  // The table call `call` has been recorded.
  bool waitForCall(const std::string& call) {
    return world.waitFor([&] { return world.table.has(call); });
  }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
};

}  // namespace Solitaire::testing
