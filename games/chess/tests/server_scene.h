#pragma once
// The scripted Chess server at the fast pace and a network-side scene whose configuration names
// it, with helpers that read the server's JSON lines and send it commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chess_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace Quick_Classic::testing {

using json = nlohmann::json;

inline std::vector<json> serverLines(const tolvi::testkit::NodeServer& server, std::string_view event,
                                     std::string_view name = {}) {
  return tolvi::testkit::eventLines(server, event, name);
}

class ServerScene : public tolvi::testkit::ScriptedScene<ChessWorld> {
 public:
  explicit ServerScene(std::vector<std::string> args = {})
      : ScriptedScene("chess/server.js", withPace(std::move(args))) {}

  bool signedUp() {
    return world.waitFor([&] { return world.connection().isSignupReceived; });
  }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    args.insert(args.end(), {"--pace", "fast"});
    return args;
  }
};

}  // namespace Quick_Classic::testing
