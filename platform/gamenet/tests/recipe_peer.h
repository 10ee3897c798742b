#pragma once
// The kit's test peer (servers/gamenet/recipe_peer.js) and what it printed, as JSON.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tolvi/core/engine.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/node_server.h"

namespace tolvi::gamenet::testing {

struct RecipePeer {
  testkit::NodeServer server{"gamenet/recipe_peer.js", {"--transports", "both"}};

  // Every line of a kind ("CONNECTION", "EVENT", "DISCONNECT", "ANSWER") as its JSON.
  std::vector<nlohmann::json> lines(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    const std::string prefix = kind + " ";
    for (const std::string& line : server.lines()) {
      if (line.rfind(prefix, 0) == 0) out.push_back(nlohmann::json::parse(line.substr(prefix.size()), nullptr, false));
    }
    return out;
  }
  std::size_t count(const std::string& kind) const { return lines(kind).size(); }
  // A command, once the peer has carried it out.
  void command(const std::string& line) {
    const std::string done = "DONE " + line.substr(0, line.find(' '));
    std::size_t before = 0;
    for (const std::string& l : server.lines()) before += l == done;
    server.send(line);
    std::size_t seen = 0;
    ASSERT_TRUE(server.waitForLine([&](const std::string& l) { return l == done && ++seen > before; })) << line;
  }
};

// Frames of `dt` (real time moves: the client's backoff and timeouts run) until `done`.
inline bool runUntil(core::Engine& engine, const std::function<bool()>& done, double dt = 0.02) {
  return testkit::runUntil(engine, done, std::chrono::seconds(10), dt);
}

}  // namespace tolvi::gamenet::testing
