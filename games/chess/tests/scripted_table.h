#pragma once
// The whole scene against the scripted server, and the own side played through the test driver:
// a tap on an own piece, the MOVE reply awaited, a tap on a marked square.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chess_game_panel.h"
#include "chess_game_start_panel.h"
#include "chess_messages.h"
#include "chess_promotion_panel.h"
#include "server_scene.h"
#include "table_world.h"
#include "tolvi/testkit/node_server.h"

namespace Quick_Classic::testing {

// The server at the fast pace (the client's own turns keep their human length).
class ScriptedServer {
 public:
  explicit ScriptedServer(std::vector<std::string> args = {}) : node("chess/server.js", withPace(std::move(args))) {
    EXPECT_TRUE(node.started()) << "the server did not start";
  }

  int port() const { return node.port(); }
  std::vector<json> lines(std::string_view event, std::string_view name = {}) const { return serverLines(node, event, name); }
  std::vector<json> requests(std::string_view name) const { return lines("request", name); }
  std::size_t requestCount(std::string_view name) const { return requests(name).size(); }
  std::vector<json> sent(std::string_view name) const { return lines("sent", name); }
  // A stdin command and its answer line.
  json command(const json& cmd, TableWorld& w) {
    const std::size_t before = answers().size();
    node.send(cmd.dump());
    json answer;
    w.waitFor([&] {
      auto all = answers();
      if (all.size() <= before) return false;
      answer = all.back();
      return true;
    });
    return answer;
  }
  json state(TableWorld& w) { return command({{"cmd", "state"}}, w).value("state", json()); }

  tolvi::testkit::NodeServer node;

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    // The start countdown a real second, as the client counts it down on its own clock. The server
    // waits for the client's ACTION as long as it takes: its own 5 s of wall time could run out
    // while a loaded machine's client still slides the pieces, and the turn would move on.
    args.insert(args.end(), {"--pace", "fast", "--timer", "pingInterval=300,startCountdown=1000,actionWait=600000"});
    return args;
  }
  std::vector<json> answers() const {
    std::vector<json> out;
    for (const std::string& line : node.lines()) {
      auto value = json::parse(line, nullptr, false);
      if (value.is_object() && value.contains("ok")) out.push_back(std::move(value));
    }
    return out;
  }
};

// The own side: plays its turns through the driver.
class OwnSide {
 public:
  OwnSide(TableWorld& w, ScriptedServer& server) : w_(w), server_(server) {}

  // Messages of that name the client has received.
  std::size_t received(const std::string& name) const {
    std::size_t n = 0;
    const std::string fragment = "{\"en\":\"" + name + "\"";
    for (const std::string& text : w_.log.texts()) n += text.rfind("SocketEventReceiver || ", 0) == 0 && text.find(fragment) != std::string::npos;
    return n;
  }
  std::size_t moveReplies() const { return received("MOVE"); }
  // Frames until the client has had `n` TURN_INFOs and the turn is its own (a turn that is still
  // the own one just after a move is not taken for the next), then the opponent's slide played out.
  bool ownTurnNumber(std::size_t n, std::chrono::seconds limit = std::chrono::seconds(10)) {
    if (!w_.waitFor([&] { return received("TURN_INFO") >= n && ownTurn(); }, limit, 1.0 / 60.0)) return false;
    w_.run(0.6);
    return true;
  }
  bool ownTurn() {
    const ChessGameManager& gm = w_.gm();
    return !gm.selfUserId.empty() && gm.selfUserId == gm.rejoinCurrentTurn && gm.currentTeamColor == gm.selfUserColor;
  }

  // Taps the piece on (x, y) and waits for the MOVE reply; the marked squares.
  std::vector<PositionXY> select(int x, int y) {
    const std::size_t before = moveReplies();
    EXPECT_TRUE(w_.tapPiece(x, y)) << "no piece to tap at " << x << "," << y;
    EXPECT_TRUE(w_.waitFor([&] { return moveReplies() > before; }));
    w_.frame();
    std::vector<PositionXY> out;
    for (ChessBoxProperties* box : w_.gm().showPosition) {
      if (box->isGreen) out.push_back(box->positionXY);
    }
    return out;
  }
  // A move of the piece on (fromX, fromY) to (toX, toY), its slide played out.
  void move(int fromX, int fromY, int toX, int toY) {
    const std::size_t checks = server_.requestCount("CHECK_MOVE");
    select(fromX, fromY);
    EXPECT_TRUE(w_.tapSquare(toX, toY));
    EXPECT_TRUE(w_.waitFor([&] { return server_.requestCount("CHECK_MOVE") > checks; }));
    EXPECT_TRUE(w_.waitFor([&] { return received("CHECK_MOVE") > checksSeen_; }));
    checksSeen_ = received("CHECK_MOVE");
    w_.run(0.6);
  }
  // The first own piece with a marked square, moved there; false when none moves.
  bool playAnyMove() {
    for (ChessPlayerController* piece : std::vector<ChessPlayerController*>(w_.gm().allPlayer)) {
      if (piece->teamColor != w_.gm().selfUserColor || piece->square() == nullptr) continue;
      const PositionXY from = piece->playerPositionXY;
      const std::vector<PositionXY> targets = select(from.x, from.y);
      if (targets.empty()) continue;
      const std::size_t checks = server_.requestCount("CHECK_MOVE");
      EXPECT_TRUE(w_.tapSquare(targets.front().x, targets.front().y));
      EXPECT_TRUE(w_.waitFor([&] { return server_.requestCount("CHECK_MOVE") > checks; }));
      w_.run(0.6);
      return true;
    }
    return false;
  }
  // Plays own turns (and promotes to the first choice) until `done`.
  bool playUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(40)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      if (w_.shown("Chess/Panels/PromotionPanel")) {
        w_.driver.tap(w_.gm().promotionPanel->promotionPopUp->path() + "/Choice0");
        w_.run(0.1);
        continue;
      }
      // The board takes taps once the start countdown is over.
      if (w_.gm().gameStartPanel->shown()) {
        w_.run(0.1);
        continue;
      }
      const std::size_t turns = received("TURN_INFO");
      if (ownTurn() && !w_.gm().promotionPanel->shown() && turns != playedTurn_) {
        playedTurn_ = turns;
        playAnyMove();
        continue;
      }
      w_.waitFor([&] { return done() || received("TURN_INFO") != turns; }, std::chrono::milliseconds(500), 1.0 / 60.0);
    }
    return true;
  }

 private:
  TableWorld& w_;
  ScriptedServer& server_;
  std::size_t checksSeen_ = 0;
  std::size_t playedTurn_ = 0;
};

}  // namespace Quick_Classic::testing
