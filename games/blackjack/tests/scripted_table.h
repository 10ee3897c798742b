#pragma once
// The scripted Blackjack server for the table's tests, and the test's hand at the own seat: it
// picks the card to show on the card-selection screen and hits below 17, stands otherwise, with
// the test driver, the way a player taps them.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "blackjack_world.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/ui/node_state.h"

namespace Blackjack::testing {

// The client's manual clock runs ahead of the wall clock, so the server pings every second: the
// client's ping timeout (counted on its own clock) never runs out between two pings.
inline std::vector<std::string> withQuickPings(std::vector<std::string> args) {
  args.insert(args.end(), {"--timer", "pingInterval=1000"});
  return args;
}

class ScriptedServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args) : node("blackjack/server.js", withQuickPings(std::move(args))) {}

  int port() const { return node.port(); }
  std::vector<nlohmann::json> lines(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : node.lines()) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("event", "") == event) out.push_back(std::move(j));
    }
    return out;
  }
  std::vector<nlohmann::json> requests(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (auto& line : lines("request")) {
      if (line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  std::vector<nlohmann::json> sent(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (auto& line : lines("sent")) {
      if (line.value("name", "") == name) out.push_back(line["message"]);
    }
    return out;
  }
  // Counts without reading the lines as JSON, cheap enough to poll every frame.
  std::size_t requestCount(const std::string& name) const {
    return node.countLines(R"("event":"request","name":")" + name + "\"");
  }
  std::size_t sentCount(const std::string& name) const { return node.countLines(R"("event":"sent","name":")" + name + "\""); }
  nlohmann::json command(nlohmann::json cmd) {
    const std::string name = cmd.value("cmd", "");
    const std::size_t before = node.lines().size();
    node.send(cmd.dump());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto all = node.lines();
      for (std::size_t i = before; i < all.size(); ++i) {
        auto j = nlohmann::json::parse(all[i], nullptr, false);
        if (j.is_object() && j.contains("ok") && j.value("cmd", "") == name) return j;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no answer to " << cmd.dump();
    return {};
  }
  // The table as the server sees it (null without one).
  nlohmann::json state() { return command({{"cmd", "state"}}).value("state", nlohmann::json()); }
  // The own player of the server's table.
  nlohmann::json own() {
    const nlohmann::json table = state();
    if (!table.is_object()) return {};
    for (const auto& p : table["players"]) {
      if (p.value("seat", -1) == table.value("ownSeat", -2)) return p;
    }
    return {};
  }

  tolvi::testkit::NodeServer node;
};

class OwnSeat {
 public:
  OwnSeat(BlackjackWorld& world, ScriptedServer& server) : w(world), s(server) {}

  int choices = 0;
  int hits = 0;
  int stands = 0;

  // One move when the table asks for one: the second dealt card when the choice is open, a hit or
  // a stand when the actions are offered. True when it moved.
  bool step() {
    if (w.panel(GameScreens::CardSelection)) return choose();
    if (w.shown("Blackjack/Hud/Actions/Hit") && *w.driver.state("Blackjack/Hud/Actions/Hit")->interactable) return act();
    return false;
  }

  bool playUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return w.waitFor([&] { return done() || (step() && done()); }, limit);
  }

 private:
  bool choose() {
    const nlohmann::json own = s.own();
    if (!own.is_object() || own.value("shown", "") != "" || own["cards"].size() < 2) return false;
    const std::string key = own["cards"][1];
    tolvi::core::Object* picture = &w.table().selectedCard_2->object();
    if (picture->name() != key) return false;  // the deal is still running
    const auto centre = tolvi::ui::screenCentre(picture);
    if (!centre) return false;
    w.driver.tapAt(*centre);
    ++choices;
    return true;
  }

  bool act() {
    const nlohmann::json own = s.own();
    if (!own.is_object() || own.value("acted", true) || own.value("out", true)) return false;
    const bool hit = own.value("total", 0) < 17;
    EXPECT_TRUE(w.driver.tap(hit ? "Blackjack/Hud/Actions/Hit" : "Blackjack/Hud/Actions/Stand"));
    ++(hit ? hits : stands);
    return true;
  }

  BlackjackWorld& w;
  ScriptedServer& s;
};

}  // namespace Blackjack::testing
