// tolvi-player playing Dominoes against the scripted server through the control channel: a server
// popup whose OK quits ends in the host quit and its result line; a whole game whose own tiles are
// dragged and boneyard buttons tapped, to the winner screen, play again onto a new table, and back
// to the lobby with the result line.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "player_control.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

constexpr const char* kDominoesToken = "sample-access-token-for-the-dominoes-demo";

std::string dominoesConfiguration(const testkit::TempFolder& folder, int port) {
  nlohmann::json config = testing::sampleConfiguration("dominoes.json", port);
  std::ofstream(folder.file("config.json")) << config.dump();
  return folder.file("config.json");
}

TEST(DominoesPlayer, TheServersQuitPopupsOkEndsInTheHostQuit) {
  testkit::NodeServer server("dominoes/server.js", {"--pace", "fast", "--set", "opponent=never", "--timer", "popupAfterSignUp=200"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  // The real clock: the sign-up's answer time counts real time against the server's.
  const std::vector<std::string> args = {"--control", "-", "--headless", "--data-file", dominoesConfiguration(folder, server.port()),
                                         "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir",
                                         folder.file("data"), "--seconds", "60"};
  testing::PlayerChild player(TOLVI_PLAYER, args, {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  // The popup's OK exists from the scene's start; it is tapped once the popup shows.
  const std::string ok = "Dominoes/Popups/CommonPopup/OK";
  bool shown = false;
  for (int attempt = 0; attempt < 600 && !shown; ++attempt) {
    std::size_t at = player.out().size();
    player.write("state " + ok + "\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
    shown = player.out().find("\"activeInHierarchy\":true", at) != std::string::npos;
    if (shown) break;
    at = player.out().size();
    player.write("step 6\n");
    ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
  }
  ASSERT_TRUE(shown) << player.out();
  const std::size_t at = player.out().size();
  player.write("tap " + ok + "\n");
  ASSERT_TRUE(player.readOutLineAfter(at)) << player.err();
  while (player.out().find("{\"resultCode\"") == std::string::npos) {
    ASSERT_TRUE(player.readOutLineAfter(player.out().size())) << player.err();
  }
  EXPECT_NE(player.out().find(testing::kGameEndLine), std::string::npos) << player.out();
  player.closeInput();
  EXPECT_EQ(player.wait(), 0);
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(player.err().find(kDominoesToken), std::string::npos);
}

// The messages the server sent, in order, as {name, data}.
std::vector<nlohmann::json> sent(const testkit::NodeServer& server) {
  std::vector<nlohmann::json> out;
  for (const std::string& line : server.lines()) {
    if (line.find(R"("event":"sent")") == std::string::npos) continue;
    const nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_object() && value.contains("message")) out.push_back(value["message"]);
  }
  return out;
}

// One own move when the latest message asks for one: the first playable tile dragged onto the
// board, or the first button of the boneyard still filled tapped. The step before lets the
// tiles in flight (the deal's, a draw's) land.
class OwnSeat {
 public:
  OwnSeat(testing::PlayerChild& player, testkit::NodeServer& server) : player_(player), server_(server) {}

  void step(int frames) {
    const std::string name = "Mark" + std::to_string(marker_++);
    player_.write("step " + std::to_string(frames) + "\nfind " + name + "\n");
    ASSERT_TRUE(player_.readOutUntil("no object " + name + "\n")) << player_.err() << "\n--- out:\n" << player_.out().substr(0, 3000);
  }
  // Acts on the messages so far; true when a move was sent to the player.
  bool act() {
    const std::vector<nlohmann::json> messages = sent(server_);
    std::string move;
    for (std::size_t i = seen_; i < messages.size(); ++i) {
      const nlohmann::json& m = messages[i];
      const std::string en = m.value("en", "");
      const nlohmann::json& d = m["data"];
      if (en == "SHOW_MY_PILES") {
        user_ = d.value("userId", "");
        drawn_.clear();
        move.clear();
        dealt_ = true;
      } else if (en == "USER_PICK_PILE") {
        drawn_.insert(d.value("pickPileIndex", -1));
        move.clear();
        if (d.value("userId", "") == user_) {
          if (d.value("isActive", false)) move = drag(d.value("pickPile", ""));
          else if (d.value("boneYard", 0) > 0) move = draw();
        }
      } else if (en == "USER_TURN_STARTED") {
        move.clear();
        for (const nlohmann::json& e : d["userTurnStartData"]) {
          if (e.value("userId", "") != user_ || e.value("currentTurn", "") != user_) continue;
          const auto list = e.value("movePiles", std::vector<std::string>{});
          if (!list.empty()) move = drag(list.front());
          else if (e.value("boneYard", 0) > 0) move = draw();
        }
      } else if (en == "USER_THROW_PILE" || en == "GAME_PAUSE_RESUME_TIMER" || en == "WINNER_DECLARE") {
        move.clear();
      }
    }
    seen_ = messages.size();
    if (!move.empty()) pending_ = move;
    if (pending_.empty()) return false;
    step(dealt_ ? 330 : 60);  // the deal's fourteen flights, or a draw's
    dealt_ = false;
    const std::size_t requests = server_.countLines(R"("event":"request","name":"USER_)");
    const std::string name = "Moved" + std::to_string(marker_++);
    player_.write(pending_ + "\nstep 2\nfind " + name + "\n");
    EXPECT_TRUE(player_.readOutUntil("no object " + name + "\n")) << player_.err();
    // Done once the server has the request (a drag on a tile still settling goes back: again).
    if (server_.waitForLine([&, n = std::size_t{0}](const std::string& line) mutable {
          return line.find(R"("event":"request","name":"USER_)") != std::string::npos && ++n > requests;
        }, std::chrono::seconds(2))) {
      pending_.clear();
      ++moves;
    }
    return true;
  }

  int moves = 0;

 private:
  static std::string drag(std::string tile) {
    if (tile.size() == 3 && tile[1] == ',') tile[1] = '-';
    return "drag Dominoes/Screens/GameBoard/LayOutofDice/" + tile + " 540 1100 6";
  }
  std::string draw() const {
    for (int i = 0; i < 14; ++i) {
      if (!drawn_.contains(i)) {
        return "tap Dominoes/Screens/GameBoard/Boneyard/PlayerDock/Panel/ExtraPileGrid/ExtraPile[" + std::to_string(i) + "]";
      }
    }
    return {};
  }

  testing::PlayerChild& player_;
  testkit::NodeServer& server_;
  std::size_t seen_ = 0;
  std::string user_;  // the id of the sample configuration's player, as the deal names it
  std::set<int> drawn_;
  std::string pending_;
  bool dealt_ = false;
  int marker_ = 0;
};

TEST(DominoesPlayer, AWholeGameToTheWinnerThenPlayAgainThenBackToTheLobby) {
  testkit::NodeServer server("dominoes/server.js", {"--pace", "fast", "--set", "opponent=seated,seed=3,winningScores=1", "--timer",
                                                    "pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  // The real clock, as the sign-up's answer time counts real time against the server's.
  const std::vector<std::string> args = {"--control", "-", "--headless", "--data-file", dominoesConfiguration(folder, server.port()),
                                         "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir",
                                         folder.file("data"), "--seconds", "300"};
  testing::PlayerChild player(TOLVI_PLAYER, args, {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  OwnSeat seat(player, server);
  // The first round's end is the game's (any points reach 1).
  for (int i = 0; i < 3000 && server.countLines(R"("event":"winner")") == 0; ++i) {
    if (!seat.act()) {
      seat.step(10);
      server.waitForLine([](const std::string&) { return false; }, std::chrono::milliseconds(5));
    }
  }
  ASSERT_EQ(server.countLines(R"("event":"winner")"), 1u) << testing::runReport(player, server);
  EXPECT_GT(seat.moves, 2);
  EXPECT_EQ(server.countLines(R"("event":"refused")"), 0u) << testing::runReport(player, server);

  // Play again once usable (6 s): a new table on a sign-up with fromBack false.
  // Usable after 6 s of game time, which runs with the wall clock here.
  bool again = false;
  for (int i = 0; i < 400 && !again; ++i) {
    seat.step(30);
    player.write("tap Dominoes/Popups/WinLossPanel/PlayAgain\n");
    seat.step(2);
    again = server.waitForLine(R"("event":"table","tableId":"dom-table-2")", std::chrono::milliseconds(50)).has_value();
  }
  ASSERT_TRUE(again) << testing::runReport(player, server);
  EXPECT_EQ(server.countLines(R"("event":"signup","fromBack":false)"), 2u);
  // The second game ended by the server; back to the lobby is the host quit and its result.
  ASSERT_TRUE(server.waitForLine([n = 0](const std::string& line) mutable {
    return line.find(R"("event":"deal")") != std::string::npos && ++n >= 2;
  }, std::chrono::seconds(20)));
  server.send(R"({"cmd":"winner"})");
  ASSERT_TRUE(server.waitForLine([n = 0](const std::string& line) mutable {
    return line.find(R"("event":"winner")") != std::string::npos && ++n >= 2;
  }, std::chrono::seconds(20)));
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Dominoes/Popups/WinLossPanel/BackToLobby", 600))
      << testing::runReport(player, server);
  EXPECT_NE(player.out().find(testing::kGameEndLine), std::string::npos);
  player.closeInput();
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(player.err().find(kDominoesToken), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
