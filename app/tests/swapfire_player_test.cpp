// tolvi-player playing Swapfire against the scripted server: the sign-up, the match-making, the
// versus splash, the countdown and a whole match of five rounds whose own turns end in the
// server's automatic moves, the board on the winner screen as the server has it, then the winner
// screen's Home, tapped through the control channel; the module ends in the host quit, whose
// result the player reports.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "player_control.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

using Board = std::vector<std::vector<int>>;

// Control commands that run no frames, and their answer: the lines up to a marker's.
std::string ask(testing::PlayerChild& player, const std::string& commands) {
  static int asked = 0;
  const std::size_t from = player.out().size();
  const std::string mark = "BoardMark" + std::to_string(++asked);
  player.write(commands + "\nfind " + mark + "\n");
  if (!player.readOutUntil("error no object " + mark + "\n")) return {};
  return player.out().substr(from);
}

bool step(testing::PlayerChild& player, int frames) {
  const std::size_t from = player.out().size();
  player.write("step " + std::to_string(frames) + "\n");
  while (player.out().find(" frame=", from) == std::string::npos) {
    if (!player.readOutLineAfter(player.out().size())) return false;
  }
  return true;
}

// The value each cell's piece shows (its picture "Piece<v>"), -1 for a cell without one.
Board shownBoard(testing::PlayerChild& player) {
  const std::string answer = ask(player, "tree Swapfire/Game/AllBoxHolderBg/AllBoxHolder");
  const std::size_t at = answer.find("ok {");
  Board board(7, std::vector<int>(7, -1));
  if (at == std::string::npos) return board;
  const auto tree = nlohmann::json::parse(answer.substr(at + 3, answer.find('\n', at) - at - 3), nullptr, false);
  std::function<int(const nlohmann::json&)> picture = [&](const nlohmann::json& node) {
    const std::string sprite = node.value("sprite", "");
    if (const std::size_t p = sprite.rfind("Piece"); p != std::string::npos) return std::atoi(sprite.c_str() + p + 5);
    for (const auto& child : node.value("children", nlohmann::json::array())) {
      if (int v = picture(child); v > 0) return v;
    }
    return -1;
  };
  for (const auto& cell : tree.value("children", nlohmann::json::array())) {
    int r = -1, c = -1;
    if (std::sscanf(cell.value("name", "").c_str(), " Box (%d , %d)", &r, &c) != 2 || r < 0 || r > 6 || c < 0 || c > 6) continue;
    board[r][c] = picture(cell);
  }
  return board;
}

TEST(SwapfirePlayer, AWholeMatchEndsWithTheServersBoardAndItsHomeInTheHostQuit) {
  testkit::NodeServer server("swapfire/server.js", {"--pace", "fast", "--timer", "turn=50,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("swapfire.json", server, folder);
  ASSERT_TRUE(player.started());
  bool shown = false;
  for (int round = 0; round < 2000 && !shown; ++round) {
    ASSERT_TRUE(step(player, 30)) << testing::runReport(player, server);
    shown = ask(player, "state Swapfire/Winner").find(R"("activeInHierarchy":true)") != std::string::npos;
  }
  ASSERT_TRUE(shown) << testing::runReport(player, server);
  EXPECT_EQ(server.countLines(R"("event":"table","what":"turn","id")"), 10u) << "five rounds of two turns";
  server.send(R"({"cmd":"state"})");
  const auto line = server.waitForLine(R"("cmd":"state")");
  ASSERT_TRUE(line.has_value());
  const Board expected = nlohmann::json::parse(*line)["state"]["board"].get<Board>();
  // At the fast pace the answers come quicker than their removals and refills play: the last ones
  // play out over the winner screen, each in turn.
  Board onScreen = shownBoard(player);
  for (int round = 0; round < 100 && onScreen != expected; ++round) {
    ASSERT_TRUE(step(player, 120));
    onScreen = shownBoard(player);
  }
  EXPECT_EQ(onScreen, expected) << "the pictures on the board are the server's values";
  EXPECT_EQ(player.err().find("differs from the server's"), std::string::npos) << "no cell was mended";

  ASSERT_TRUE(testing::tapUntilTheResult(player, "Swapfire/Winner/Home", 2000)) << testing::runReport(player, server);
  const std::string out = player.out();
  const std::string result = out.substr(out.find("{\"resultCode\""));
  EXPECT_EQ(result, std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNER_DECLARE")"), 1u);
  EXPECT_EQ(player.err().find("sample-swapfire-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
