#pragma once
// The scripted server of the table for a test, on the testkit's scripted game server: the fast
// pace, and its lines by event and name.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tolvi/testkit/scripted_game_server.h"

namespace OfflineTeenPatti::testing {

class ScriptedServer : public tolvi::testkit::ScriptedGameServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args = {})
      : ScriptedGameServer("teen_patti_offline/server.js", paced(std::move(args))) {}

  bool started() const { return node.started(); }
  std::string portText() const { return std::to_string(port()); }

  // The server's JSON lines of one event kind (and request or message name).
  std::vector<nlohmann::json> events(const std::string& event, const std::string& name = {}) const {
    std::vector<nlohmann::json> out;
    for (nlohmann::json& line : lines(event)) {
      if (name.empty() || line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  std::size_t count(const std::string& event, const std::string& name = {}) const { return events(event, name).size(); }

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

}  // namespace OfflineTeenPatti::testing
