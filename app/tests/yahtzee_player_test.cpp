// tolvi-player playing Yahtzee against the scripted server over long polling, tapped through the
// control channel: a search that finds no opponent and its back-to-lobby button, and a whole
// match of thirteen rounds to the result and back to lobby; the module ends in the host quit,
// whose result the player reports.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "player_control.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

TEST(YahtzeePlayer, AFailedSearchsBackToLobbyEndsInTheHostQuitAndItsResult) {
  testkit::NodeServer server("yahtzee/server.js", {"--pace", "fast", "--set", "opponent=false", "--timer",
                                                   "search=500,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  // The search is held until the client shows its searching screen: the test steps the player's
  // frames, so the server's half second could otherwise end within the set-up's own frames.
  server.send(R"({"cmd":"hold","timer":"search"})");
  ASSERT_TRUE(server.waitForLine(R"("ok":true,"cmd":"hold")"));
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("yahtzee.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(testing::stepUntilFound(player, "Yahtzee/MatchMaking", 2000)) << player.out().substr(0, 2000);
  ASSERT_TRUE(server.waitForLine(R"("name":"WAITING_PLAYER_TIMER")"));
  player.write("step 120\nfind Searching\n");
  ASSERT_TRUE(player.readOutUntil("Searching\n"));
  server.send(R"({"cmd":"fire","timer":"search"})");
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Yahtzee/MatchMaking/BackToLobby", 600))
      << testing::runReport(player, server);
  const std::string out = player.out();
  const std::string result = out.substr(out.find("{\"resultCode\""));
  EXPECT_EQ(result,
            std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"MATCH_NOT_FOUND")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"LEAVE_TABLE")"), 0u);
  EXPECT_NE(server.countLines(R"("transport":"polling")"), 0u);
  EXPECT_EQ(player.err().find("sample-yahtzee-token-for-the-local-demo"), std::string::npos);
}

// Steps in small slices until the server has printed `n` lines with `fragment`, waiting a little
// real time for its output after each slice: the polling requests travel on real time while the
// player steps its frames on its own.
bool stepUntilServerSees(testing::PlayerChild& player, testkit::NodeServer& server, const std::string& fragment,
                         std::size_t n, int slices, int& marker) {
  auto seen = [&](std::chrono::milliseconds limit) {
    std::size_t k = 0;
    return server
        .waitForLine([&](const std::string& line) { return line.find(fragment) != std::string::npos && ++k >= n; }, limit)
        .has_value();
  };
  for (int i = 0; i < slices; ++i) {
    if (seen(std::chrono::milliseconds(30))) return true;
    const std::string name = "Wait" + std::to_string(marker++);
    player.write("step 10\nfind " + name + "\n");
    if (!player.readOutUntil("no object " + name + "\n")) return false;
  }
  return seen(std::chrono::milliseconds(0));
}

// Steps until the left edge of the object's screen rect passes `edge` (the play button leaves for
// its resting place off the screen once the client has the server's sheet, and slides in over a
// tenth of a second after a round's first roll: a tap's point is taken when the command is read).
bool stepUntilEdge(testing::PlayerChild& player, testkit::NodeServer& server, const std::string& path,
                   const std::function<bool(float)>& edge, int slices, int& marker) {
  for (int i = 0; i < slices; ++i) {
    // The sheet travels on real time: a slice also gives the network 10 ms (the server's output
    // is waited on, nothing of it is expected).
    server.waitForLine([](const std::string&) { return false; }, std::chrono::milliseconds(10));
    const std::size_t from = player.out().size();
    const std::string name = "Place" + std::to_string(marker++);
    player.write("step 2\nstate " + path + "\nfind " + name + "\n");
    if (!player.readOutUntil("no object " + name + "\n")) return false;
    const std::string answer = player.out().substr(from);
    const std::size_t at = answer.find("\"screenRect\":[");
    if (at != std::string::npos && edge(std::stof(answer.substr(at + 14)))) return true;
  }
  return false;
}

// The possibility for `row` in the `nth` POSSIBILITIES_EVENT the server sent (empty if none).
std::string sentPossibility(const testkit::NodeServer& server, std::size_t nth, std::size_t row) {
  std::size_t k = 0;
  for (const std::string& line : server.lines()) {
    if (line.find(R"("event":"sent","name":"POSSIBILITIES_EVENT")") == std::string::npos || ++k < nth) continue;
    const nlohmann::json list = nlohmann::json::parse(line)["message"]["data"]["ScoreBoard"];
    return row < list.size() ? list[row].get<std::string>() : std::string();
  }
  return {};
}

TEST(YahtzeePlayer, AWholeMatchIsRolledAndScoredToTheResultAndBackToLobby) {
  testkit::NodeServer server("yahtzee/server.js", {"--pace", "fast", "--set", "countdownSeconds=1", "--timer",
                                                   "botRound=300,pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  server.send(R"({"cmd":"hold","timer":"match"})");
  ASSERT_TRUE(server.waitForLine(R"("ok":true,"cmd":"hold")"));
  testkit::TempFolder folder;
  testing::PlayerChild player = testing::controlledPlayer("yahtzee.json", server, folder);
  ASSERT_TRUE(player.started());
  ASSERT_TRUE(testing::stepUntilFound(player, "Yahtzee/GameBoard/PlayArea/Roll", 2000)) << player.out().substr(0, 2000);
  ASSERT_TRUE(server.waitForLine(R"("name":"GAME_START_COUNT_DOWN")", std::chrono::seconds(30)));
  const std::string area = "Yahtzee/GameBoard/PlayArea/";
  constexpr std::array<const char*, 13> kRows = {"ones", "twos", "threes", "fours", "fives", "sixes", "threeOfAKind",
                                                 "fourOfAKind", "fullHouse", "smallStraight", "largeStraight",
                                                 "yahtzee", "chance"};
  int marker = 0;
  for (std::size_t round = 1; round <= 13; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The roll button comes back after the last round's collection: tap until the server has the roll.
    bool rolled = false;
    for (int i = 0; i < 100 && !rolled; ++i) {
      player.write("tap " + area + "Roll\n");
      rolled = stepUntilServerSees(player, server, R"("event":"request","name":"ROLL_DIE")", round, 3, marker);
    }
    ASSERT_TRUE(rolled);
    ASSERT_TRUE(stepUntilServerSees(player, server, R"("event":"sent","name":"POSSIBILITIES_EVENT")", round, 50, marker));
    // The round's row (one a round, in order) once the client shows this roll's possibility for
    // it and takes the row's press: a text alone may still be the last round's, cleared later.
    const std::string row = kRows[round - 1];
    const std::string possibility = sentPossibility(server, round, round - 1);
    ASSERT_FALSE(possibility.empty());
    bool shown = false;
    for (int i = 0; i < 200 && !shown; ++i) {
      const std::size_t from = player.out().size();
      const std::string name = "Shown" + std::to_string(marker++);
      player.write("step 5\nstate " + area + row + "\nstate " + area + row + "/Text\nfind " + name + "\n");
      ASSERT_TRUE(player.readOutUntil("no object " + name + "\n"));
      const std::string answer = player.out().substr(from);
      shown = answer.find("\"interactable\":true") != std::string::npos &&
              answer.find("\"text\":\"" + possibility + "\"") != std::string::npos;
    }
    ASSERT_TRUE(shown) << possibility;
    // The play button in its place beside the roll button (wholly on the screen).
    ASSERT_TRUE(stepUntilEdge(player, server, area + "Play", [](float x) { return x + 390 <= 1080; }, 100, marker));
    // Play, past the Yahtzee alert should five of a kind come.
    player.write("tap " + area + row + "\nstep 2\ntap " + area + "Play\nstep 5\ntap " + area +
                 "YahtzeeAlert/Ok\nstep 2\ntap " + area + "Play\n");
    ASSERT_TRUE(stepUntilServerSees(player, server, R"("event":"request","name":"CHECK_SCORE")", round, 60, marker))
        << [&] {
             const std::size_t from = player.out().size();
             player.write("state " + area + row + "\nstate " + area + row + "/Text\nstate " + area + "Play\nstate " + area +
                          "YahtzeeAlert\nfind DumpY\n");
             player.readOutUntil("no object DumpY\n");
             return player.out().substr(from) + testing::runReport(player, server);
           }();
    // The next round is rolled once the client has the server's sheet: a roll before it would
    // see its possibilities cleared by the sheet's own reset.
    if (round < 13) {
      ASSERT_TRUE(stepUntilEdge(player, server, area + "Play", [](float x) { return x > 1080; }, 1000, marker));
    }
  }
  ASSERT_TRUE(server.waitForLine(R"("event":"sent","name":"WINNER")", std::chrono::seconds(30)));
  ASSERT_TRUE(testing::tapUntilTheResult(player, "Yahtzee/Result/BackToLobby", 600))
      << player.out().substr(player.out().size() > 3000 ? player.out().size() - 3000 : 0);
  const std::string out = player.out();
  EXPECT_EQ(out.substr(out.find("{\"resultCode\"")), std::string(testing::kGameEndResult) + "\n");
  EXPECT_EQ(player.wait(), 0);
  EXPECT_EQ(server.countLines(R"("event":"refused")"), 0u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"CHECK_SCORE")"), 13u);
  EXPECT_EQ(player.err().find("sample-yahtzee-token-for-the-local-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
