// tolvi-player playing Swapfire against the scripted server: the sign-up, the match-making, the
// versus splash, the countdown and a whole match of five rounds whose own turns end in the
// server's automatic moves, the board on the winner screen as the server has it, then the winner
// screen's Home, tapped through the control channel; the module ends in the host quit, whose
// result the player reports. A second match uses every tool on the first own turn (a hint, the
// hammer on a cell, the reshuffle, the charged play booster) before it plays on to Home.

#include <gtest/gtest.h>

#include <chrono>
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

// The server's answer to one stdin command (the first answer line after it is sent).
nlohmann::json serverCommand(testkit::NodeServer& server, const std::string& command, const std::string& name) {
  const std::size_t from = server.lines().size();
  server.send(command);
  const std::string fragment = R"("cmd":")" + name + "\"";
  for (int k = 0; k < 500; ++k) {
    for (const std::string& line : server.linesFrom(from)) {
      if (line.find(fragment) != std::string::npos) return nlohmann::json::parse(line, nullptr, false);
    }
    server.waitForLine([](const std::string&) { return false; }, std::chrono::milliseconds(20));
  }
  return {};
}

// Steps until the winner screen shows.
bool stepUntilTheWinner(testing::PlayerChild& player) {
  for (int round = 0; round < 2000; ++round) {
    if (!step(player, 30)) return false;
    if (ask(player, "state Swapfire/Winner").find(R"("activeInHierarchy":true)") != std::string::npos) return true;
  }
  return false;
}

// On the winner screen: the pictures on the board are the server's final board (no cell mended),
// then Home ends the run in the host quit with its result line, exit code 0 and no token logged.
void expectTheServersBoardThenTheHostQuit(testing::PlayerChild& player, testkit::NodeServer& server) {
  const Board expected = serverCommand(server, R"({"cmd":"state"})", "state")["state"]["board"].get<Board>();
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
  EXPECT_EQ(player.err().find("sample-swapfire-token-for-the-local-demo"), std::string::npos);
}

TEST(SwapfirePlayer, AWholeMatchEndsWithTheServersBoardAndItsHomeInTheHostQuit) {
  testkit::NodeServer server("swapfire/server.js", {"--pace", "fast", "--timer", "turn=50,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("swapfire.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(stepUntilTheWinner(player)) << testing::runReport(player, server);
  EXPECT_EQ(server.countLines(R"("event":"table","what":"turn","id")"), 10u) << "five rounds of two turns";
  expectTheServersBoardThenTheHostQuit(player, server);
  EXPECT_GE(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"WINNER_DECLARE")"), 1u);
}

// Steps until the server has `n` requests of `name` (each round 10 frames).
bool stepUntilRequested(testing::PlayerChild& player, testkit::NodeServer& server, const std::string& name, std::size_t n) {
  const std::string line = R"("event":"request","name":")" + name + "\"";
  for (int round = 0; round < 300; ++round) {
    if (server.countLines(line) >= n) return true;
    if (!step(player, 10)) return false;
  }
  return server.countLines(line) >= n;
}

// Taps the object once it is shown and takes taps (each try 10 frames apart).
bool tapWhenReady(testing::PlayerChild& player, const std::string& path) {
  for (int round = 0; round < 300; ++round) {
    const std::string state = ask(player, "state " + path);
    if (state.find(R"("activeInHierarchy":true)") != std::string::npos && state.find(R"("interactable":true)") != std::string::npos) {
      return player.ask("tap " + path).rfind("ok", 0) == 0;
    }
    if (!step(player, 10)) return false;
  }
  return false;
}

TEST(SwapfirePlayer, AMatchUsingEveryToolOnTheFirstOwnTurnPlaysOnToHome) {
  // At the fast pace the countdown comes before the versus splash's delayed opening; the splash
  // must stay closed, or it would stand over the board and take the taps.
  testkit::NodeServer server("swapfire/server.js", {"--pace", "fast", "--timer", "turn=50,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  // The first own turn waits for the tools; the later ones run out.
  server.send(R"({"cmd":"hold","timer":"turn"})");
  ASSERT_TRUE(server.waitForLine(R"("cmd":"hold")").has_value());
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("swapfire.json", server, folder);
  ASSERT_TRUE(player.started());

  // The first own turn, its shake over (the tools are the turn's).
  for (int round = 0; round < 2000 && server.countLines(R"("event":"table","what":"turn","id")") == 0; ++round) {
    ASSERT_TRUE(step(player, 10)) << testing::runReport(player, server);
  }
  ASSERT_TRUE(step(player, 200));
  ASSERT_TRUE(tapWhenReady(player, "Swapfire/Game/HintButton")) << testing::runReport(player, server);
  ASSERT_TRUE(stepUntilRequested(player, server, "HINTS", 1)) << testing::runReport(player, server);
  ASSERT_TRUE(step(player, 60));
  // Charged before the strike: its answer offers the booster.
  EXPECT_TRUE(serverCommand(server, R"({"cmd":"charge","client":10})", "charge").value("ok", false));
  ASSERT_TRUE(tapWhenReady(player, "Swapfire/Game/SelfPanelTools/HammerButton")) << testing::runReport(player, server);
  ASSERT_TRUE(stepUntilRequested(player, server, "PRE_HAMMER_CLICK", 1));
  ASSERT_TRUE(step(player, 30));
  const std::string struck = player.ask(R"cmd(tap "Swapfire/Game/AllBoxHolderBg/AllBoxHolder/ Box (3 , 3)")cmd");
  EXPECT_EQ(struck.rfind("ok", 0), 0u) << struck;
  ASSERT_TRUE(stepUntilRequested(player, server, "HAMMER", 1)) << testing::runReport(player, server);
  ASSERT_TRUE(step(player, 150));
  ASSERT_TRUE(tapWhenReady(player, "Swapfire/Game/SelfPanelTools/ShuffleButton")) << testing::runReport(player, server);
  ASSERT_TRUE(stepUntilRequested(player, server, "RESHUFFLE", 1));
  ASSERT_TRUE(step(player, 150));
  ASSERT_TRUE(tapWhenReady(player, "Swapfire/Game/SelfPanelTools/BoosterButton")) << testing::runReport(player, server);
  ASSERT_TRUE(stepUntilRequested(player, server, "BOOSTER_ACTIVATES", 1));
  ASSERT_TRUE(step(player, 150));
  for (const char* name : {"HINTS", "PRE_HAMMER_CLICK", "HAMMER", "RESHUFFLE", "BOOSTER_ACTIVATES"}) {
    EXPECT_EQ(server.countLines(R"("event":"sent","name":")" + std::string(name) + "\""), 1u) << name << " answered once";
    EXPECT_EQ(server.countLines(R"("event":"request","name":")" + std::string(name) + "\""), 1u) << name << " asked once";
  }
  EXPECT_EQ(server.countLines(R"("what":"refused tool")"), 0u);
  server.send(R"({"cmd":"release","timer":"turn"})");
  ASSERT_TRUE(stepUntilTheWinner(player)) << testing::runReport(player, server);
  expectTheServersBoardThenTheHostQuit(player, server);
}

}  // namespace
}  // namespace tolvi::player
