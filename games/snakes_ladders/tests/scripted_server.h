#pragma once
// The scripted Snakes and Ladders server for the scene's tests, and the test's hand at the own
// seat: at every own turn it taps a pawn the turn offers, through the test driver.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "snakes_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace DUZ_MARLO_TOLVI::testing {

// The client's manual clock runs ahead of the wall clock: the server pings often and waits long
// for the pong, so the client's ping timeout (counted on its own clock) never runs out.
inline std::vector<std::string> withQuickPings(std::vector<std::string> args) {
  args.insert(args.end(), {"--timer", "pingInterval=1000,pingTimeout=60000"});
  return args;
}

// The fast pace with walks short enough for the client's quick clock.
inline std::vector<std::string> fastTable(std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--pace", "fast", "--timer", "stepTime=60"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class ScriptedServer : public tolvi::testkit::ScriptedGameServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args)
      : ScriptedGameServer("snakes_ladders/server.js", withQuickPings(std::move(args))) {}

  std::size_t sentCount(const std::string& en) const {
    return node.countLines(R"("event":"sent","name":"res","message":{"en":")" + en + "\"");
  }
  // The request lines that differ from the client's protocol.
  std::vector<nlohmann::json> problems() const {
    std::vector<nlohmann::json> out;
    for (auto& line : lines("request")) {
      if (line.contains("problems")) out.push_back(line);
    }
    return out;
  }
};

// Plays the own seat: at each own turn the first pawn the turn offers is tapped.
struct OwnSeat {
  OwnSeat(SnakesWorld& world) : w(world) {}

  // One frame's look at the table: taps when the own turn waits for a pick.
  void play() {
    auto& gm = w.gm();
    if (gm.gamePlayStatus != GamePlayStatus::PlayerMovement || gm.currentTurnSeatIndex != gm.thisPlayerSeatIndex) return;
    auto* seat = gm.ReturnPlayerFromSeatIndex(gm.thisPlayerSeatIndex);
    if (seat == nullptr) return;
    for (auto* pawn : seat->allTokensForThisPlayer) {
      if (pawn == nullptr || !pawn->isMovementAble || pawn->walking()) continue;
      auto centre = w.driver.centreOf(pawn->tokenUI->path());
      if (!centre) continue;
      w.driver.tapAt(*centre);
      if (gm.gamePlayStatus == GamePlayStatus::PassTurn) ++picks;
      return;
    }
  }
  bool playUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(40)) {
    return w.waitFor([&] {
      play();
      return done();
    }, limit);
  }

  SnakesWorld& w;
  int picks = 0;
};

}  // namespace DUZ_MARLO_TOLVI::testing
