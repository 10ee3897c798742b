/*
 * Hands the testkit's server process its Slicewave arguments and gives tests ways to read what it
 * printed. Arguments pass through withPace() on their way to the base class. After that, events()
 * returns the parsed lines and count() their number, waitForCount() steps a world until that
 * number is reached, and push() is one more command().
 */
#pragma once
// The scripted Slicewave server for a test (fast pace, no launches and no bot scores unless asked):
// its stdout lines as JSON, stdin commands answered before the test goes on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "slicewave_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace Slicewave::testing {

class ScriptedServer : public tolvi::testkit::ScriptedGameServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args = {})
      : ScriptedGameServer("slicewave/server.js", withPace(std::move(args))) {}

  bool started() const { return node.started(); }

  std::vector<nlohmann::json> events(std::string_view event, std::string_view name = {}) const {
    std::vector<nlohmann::json> out;
    for (nlohmann::json& line : lines(std::string(event))) {
      if (name.empty() || line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  std::size_t count(std::string_view event, std::string_view name = {}) const {
    if (name.empty()) return ScriptedGameServer::count(std::string(event));
    // The text searched for has name right after event, so it depends on the server's key order
    // and spacing, unlike events(), which looks the name up in the parsed JSON.
    return node.countLines(R"({"event":")" + std::string(event) + R"(","name":")" + std::string(name) + "\"");
  }
  bool waitForCount(SlicewaveWorld& world, std::string_view event, std::string_view name, std::size_t n) {
    return world.waitFor([&] { return count(event, name) >= n; });
  }
  nlohmann::json command(const nlohmann::json& cmd) { return ScriptedGameServer::command(cmd, std::chrono::seconds(10)); }
  void push(const std::string& name, const nlohmann::json& data) {
    command({{"cmd", "push"}, {"message", {{"EVENT", name}, {"data", data}}}});
  }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    bool paced = false;
    for (const auto& a : args) paced = paced || a == "--pace" || a == "--demo";
    // A caller's own --pace or --demo drops this whole set, so launches and botPlays then keep the
    // server's defaults unless the caller sets them as well.
    if (!paced) args.insert(args.end(), {"--pace", "fast", "--set", "launches=false,botPlays=false"});
    args.insert(args.end(), {"--timer", "pingInterval=200,pingTimeout=120000"});
    return args;
  }
};

}  // namespace Slicewave::testing
