#pragma once
// The whole Solitaire scene against the scripted server, and the own board played through the
// test driver: taps on cards, the stock and the buttons, each answer awaited and its animations
// run out, and the board compared with the server's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "table_world.h"
#include "tolvi/testkit/scripted_game_server.h"

namespace Solitaire::testing {

using json = nlohmann::json;

class TableScene : public tolvi::testkit::ScriptedScene<TableWorld> {
 public:
  explicit TableScene(std::vector<std::string> args = {})
      : ScriptedScene("solitaire/server.js", withPace(std::move(args))) {}

  // The server's answer to a stdin command.
  json ask(const json& cmd) {
    const std::string name = cmd.value("cmd", "");
    const std::size_t before = server.lines().size();
    server.send(cmd.dump());
    json answer;
    world.waitFor([&] {
      for (const std::string& line : server.linesFrom(before)) {
        auto value = json::parse(line, nullptr, false);
        if (value.is_object() && value.contains("ok") && value.value("cmd", "") == name) {
          answer = value;
          return true;
        }
      }
      return false;
    }, std::chrono::seconds(10), 0);
    return answer;
  }
  json serverBoard() { return ask({{"cmd", "state"}})["state"]["board"]; }

  std::size_t sentCount(const std::string& name) const { return count("sent", name); }

  // Cards on the board now (0 before the board is there).
  std::size_t cards() const {
    auto* board = SolitaireBoard::Inst();
    return board != nullptr ? board->cardObjectList.size() : 0;
  }
  // A deal of `count` cards has landed and the board is unlocked.
  bool dealtCards(std::size_t count) {
    const bool unlocked = world.waitFor([&] { return cards() == count && world.idle(); });
    world.run(0.5);
    return unlocked;
  }

  // The deal has landed: every card on the board and the board unlocked.
  // The deal has landed: every card on the board, the board unlocked and the last column's top
  // card turned (which ends after the unlock).
  bool dealt() {
    const bool unlocked = world.waitFor([&] {
      auto* board = SolitaireBoard::Inst();
      return board != nullptr && board->cardObjectList.size() == 52 && world.idle();
    });
    world.run(0.5);
    return unlocked;
  }
  // After an input that the server answers with `answer`: the answer arrived, the board is
  // unlocked and its animations have run out.
  // The game clock stands while the server is awaited, so the match clock only counts the time
  // the board's animations take.
  bool answered(const std::string& answer, std::size_t before) {
    if (!world.waitFor([&] { return sentCount(answer) > before; }, std::chrono::seconds(20), 0)) return false;
    if (!world.waitFor([&] { return world.idle(); })) return false;
    world.run(0.8);
    return world.idle();
  }

  // The client's piles as the server lists them.
  static json wire(const std::vector<std::string>& pile) {
    json out = json::array();
    for (const std::string& card : pile) {
      const bool down = !card.empty() && card.back() == '*';
      out.push_back({{"cardName", down ? card.substr(0, card.size() - 1) : card}, {"isFaceup", !down}});
    }
    return out;
  }
  json clientBoard() {
    json out;
    out["stock"] = wire(world.stock());
    out["waste"] = wire(world.waste());
    for (const char* suit : {"Spade", "Heart", "Diamond", "Club"}) out["foundationCards"][suit] = wire(world.foundation(suit));
    out["tab"] = json::array();
    for (int c = 1; c <= 7; ++c) out["tab"].push_back(wire(world.column(c)));
    return out;
  }
  // The board as the server has it; the stock's faces are not compared (the client keeps them
  // down, the server's recycle too).
  void expectBoardsAgree() {
    json server = serverBoard();
    json client = clientBoard();
    EXPECT_EQ(client["tab"], server["tab"]);
    EXPECT_EQ(client["waste"], server["waste"]);
    EXPECT_EQ(client["foundationCards"], server["foundationCards"]);
    ASSERT_EQ(client["stock"].size(), server["stock"].size());
    for (std::size_t i = 0; i < client["stock"].size(); ++i) {
      EXPECT_EQ(client["stock"][i]["cardName"], server["stock"][i]["cardName"]) << "stock card " << i;
    }
  }

  bool tap(tolvi::core::Object* object) { return object != nullptr && world.driver.tap(object->path()); }
  bool tapButton(const std::string& name) { return world.driver.tap("Solitaire/MainGamePanel/" + name); }
  bool tapStock() { return world.driver.tap("Solitaire/MainGamePanel/Board/StockButton"); }

 private:
  static std::vector<std::string> withPace(std::vector<std::string> args) {
    // The server pings often: the client's clock runs ahead of the wall clock.
    args.insert(args.end(), {"--pace", "fast", "--timer", "pingInterval=300"});
    return args;
  }
};

}  // namespace Solitaire::testing
