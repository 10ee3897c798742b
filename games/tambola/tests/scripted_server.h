#pragma once
// The scripted Tambola server for a test (fast pace unless asked otherwise): its stdout lines as
// JSON, stdin commands answered before the test goes on.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tambola_world.h"
#include "tolvi/testkit/node_server.h"

namespace Tambola::testing {

class ScriptedServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args = {}) : server("tambola/server.js", withPace(std::move(args))) {}

  int port() const { return server.port(); }
  bool started() const { return server.started(); }

  // The server's JSON lines of one event kind (and request or message name).
  std::vector<nlohmann::json> events(std::string_view event, std::string_view name = {}) const {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& value : parsed()) {
      if (value.value("event", "") != event) continue;
      if (!name.empty() && value.value("name", "") != name) continue;
      out.push_back(value);
    }
    return out;
  }
  std::size_t count(std::string_view event, std::string_view name = {}) const {
    parsed();
    auto found = counts_.find(std::string(event) + "|" + std::string(name));
    return found == counts_.end() ? 0 : found->second;
  }
  bool waitForCount(TambolaWorld& world, std::string_view event, std::string_view name, std::size_t n, double dt = 1.0 / 60.0) {
    return world.waitFor([&] { return count(event, name) >= n; }, dt);
  }
  // A stdin command, once the server has answered it.
  nlohmann::json command(const nlohmann::json& cmd) {
    const std::string name = cmd["cmd"];
    const std::size_t before = answers(name).size();
    server.send(cmd.dump());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers(name).size() <= before && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    auto all = answers(name);
    EXPECT_GT(all.size(), before) << "no answer to " << cmd.dump();
    return all.size() > before ? all.back() : nlohmann::json{};
  }

  tolvi::testkit::NodeServer server;

 private:
  // The manual clock runs far ahead of the server's: the server pings often and the client
  // waits long for a ping (both counted from the handshake's values), so no wait ends the link.
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    bool paced = false;
    for (const auto& a : args) paced = paced || a == "--pace" || a == "--demo";
    if (!paced) args.insert(args.end(), {"--pace", "fast"});
    args.insert(args.end(), {"--timer", "pingInterval=200,pingTimeout=120000"});
    return args;
  }
  std::vector<nlohmann::json> answers(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& value : parsed()) {
      if (value.contains("ok") && value.value("cmd", "") == name) out.push_back(value);
    }
    return out;
  }
  // Every object line so far, each parsed once.
  const std::vector<nlohmann::json>& parsed() const {
    for (std::string& line : server.linesFrom(taken_)) {
      ++taken_;
      auto value = nlohmann::json::parse(line, nullptr, false);
      if (!value.is_object()) continue;
      if (value.contains("event")) {
        const std::string event = value.value("event", "");
        ++counts_[event + "|"];
        if (value.contains("name")) ++counts_[event + "|" + value.value("name", "")];
      }
      parsed_.push_back(std::move(value));
    }
    return parsed_;
  }
  mutable std::vector<nlohmann::json> parsed_;
  mutable std::map<std::string, std::size_t> counts_;
  mutable std::size_t taken_ = 0;
};

}  // namespace Tambola::testing
