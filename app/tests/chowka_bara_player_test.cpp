// tolvi-player playing Chowka Bara against the scripted server, from the sign-up to the exit: the
// test works the screen through the player's control channel (standard input), the server plays
// the bots, and the player reports its activity result and exits.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

const std::string kResultLine = std::string(testing::kGameEndResult) + "\n";
constexpr const char* kSampleToken = "sample-access-token-for-the-local-demo";

// The player on the sample configuration pointed at the server, `edit` applied.
class ChowkaPlayer {
 public:
  ChowkaPlayer(int port, const std::function<void(nlohmann::json&)>& edit = {}) {
    nlohmann::json config = testing::sampleConfiguration("chowkabara.json", port);
    if (edit) edit(config["data"]);
    std::ofstream(folder.file("config.json")) << config.dump();
    player = std::make_unique<testing::PlayerChild>(
        TOLVI_PLAYER,
        std::vector<std::string>{"--headless", "--virtual-clock", "--control", "-", "--data-file", folder.file("config.json"),
                                 "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"),
                                 "--seconds", "900"},
        std::vector<std::string>{"TOLVI_LOG_STDERR=error"});
  }

  // Control commands, one a line; their answers (the lines written since), or nothing when the
  // player ended. Commands that run frames answer after them, later than the ones that do not, so
  // the answers are awaited by count.
  std::string ask(const std::string& commands) {
    const std::size_t from = player->out().size();
    std::size_t framed = 0;
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("tap ", 0) == 0 || line.rfind("step", 0) == 0) ++framed;
    }
    player->write(commands + "\n");
    for (int round = 0; round < 20000; ++round) {
      const std::string tag = "AnswerMark" + std::to_string(++asked_);
      player->write("find " + tag + "\n");
      if (!player->readOutUntil("error no object " + tag)) return {};
      const std::string answer = player->out().substr(from);
      std::size_t done = 0;
      std::istringstream said(answer);
      for (std::string line; std::getline(said, line);) {
        const bool mark = line.rfind("error no object AnswerMark", 0) == 0;
        if (line.find(" frame=") != std::string::npos || (line.rfind("error ", 0) == 0 && !mark)) ++done;
      }
      if (done >= framed) return answer;
    }
    return {};
  }

  // Runs until the player's game clock has moved on by `seconds` (every answer is a frame or so).
  bool waitGame(double seconds) {
    double start = -1;
    for (int i = 0; i < 100000; ++i) {
      const std::string answer = ask("time");
      const std::size_t at = answer.find(" game=");
      if (at == std::string::npos) return false;
      const double now = std::stod(answer.substr(at + 6));
      if (start < 0) start = now;
      if (now >= start + seconds) return true;
    }
    return false;
  }

  // Polls the object's state every 30 frames until it shows; false when it never does.
  bool waitShown(const std::string& path, int polls = 3000) {
    for (int i = 0; i < polls; ++i) {
      const std::string answer = ask("state " + path + "\nstep 30");
      if (answer.empty()) return false;
      if (answer.find(R"("activeInHierarchy":true)") != std::string::npos) return true;
    }
    return false;
  }

  // Taps the object; then the result line and the exit code.
  void tapAndExpectTheExit(const std::string& path) {
    player->write("tap " + path + "\n");
    ASSERT_TRUE(player->readOutUntil("\"resultCode\"")) << player->err();
    ASSERT_TRUE(player->readOutUntil("}}\n"));
    const std::string& out = player->out();
    const std::size_t at = out.rfind("{\"resultCode\"");
    EXPECT_EQ(out.substr(at, out.find('\n', at) - at + 1), kResultLine);
    EXPECT_EQ(player->wait(), 0);
    EXPECT_EQ(out.find(kSampleToken), std::string::npos);
    EXPECT_EQ(player->err().find(kSampleToken), std::string::npos);
  }

  testkit::TempFolder folder;
  std::unique_ptr<testing::PlayerChild> player;

 private:
  int asked_ = 0;
};

// The player's clock runs ahead of the wall clock: the server pings often, so the client's ping
// timeout (counted on its own clock) never runs out. Nobody throws for the own seat, so its turns
// run out fast.
std::vector<std::string> chowkaServerArgs(std::vector<std::string> extra) {
  std::vector<std::string> args{"--pace", "fast", "--set", std::string("token=") + kSampleToken, "--timer",
                                "pingInterval=300,turn=200,extraTime=200"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(ChowkaBaraPlayer, TheTurnSkipLimitAlertsAndItsOkEndsTheGame) {
  testkit::NodeServer server("chowka_bara/server.js", chowkaServerArgs({"--players", "4"}));
  ASSERT_TRUE(server.started());
  ChowkaPlayer run(server.port());
  ASSERT_TRUE(run.player->started());
  ASSERT_TRUE(run.waitShown("ChowkaBara/AlertHolder/AlertMsgPanel")) << run.player->err();
  EXPECT_NE(run.ask("state ChowkaBara/AlertHolder/AlertMsgPanel/Box/Message").find("You have reached turn skipped limit."),
            std::string::npos);
  EXPECT_EQ(server.countLines(R"("name":"res","message":{"en":"TURN_MISSED")"), 3u);
  run.tapAndExpectTheExit("ChowkaBara/AlertHolder/AlertMsgPanel/Box/OK");
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
}

// The bot's throws take its four tokens home in three turns, while the own seat misses two.
TEST(ChowkaBaraPlayer, AWholeGameEndsAtTheResultsExitInTheHostQuit) {
  testkit::NodeServer server("chowka_bara/server.js", chowkaServerArgs({"--players", "2", "--scenario", "race", "--set", "firstSeat=2", "--throws", "4,3,2,1"}));
  ASSERT_TRUE(server.started());
  ChowkaPlayer run(server.port(), [](nlohmann::json& data) { data["lobbyData"]["noOfPlayer"] = 2; });
  ASSERT_TRUE(run.player->started());
  ASSERT_TRUE(run.waitShown("ChowkaBara/ResultPanel/ExitBtn")) << run.player->err();
  EXPECT_EQ(server.countLines(R"("name":"res","message":{"en":"WINNER_DECLARE")"), 1u);
  EXPECT_EQ(server.countLines(R"("name":"res","message":{"en":"TURN_MISSED")"), 2u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"WIN_CONFIRMATION")"), 1u);
  run.tapAndExpectTheExit("ChowkaBara/ResultPanel/ExitBtn");
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
}

// The tutorial finished through the control channel, then the demo table to its result and the
// exit; nothing reaches the server before the tutorial's last button.
TEST(ChowkaBaraPlayer, TheTutorialThenAWholeGameToTheExit) {
  testkit::NodeServer server("chowka_bara/server.js", chowkaServerArgs({"--players", "2", "--scenario", "race", "--set", "firstSeat=2", "--throws", "4,3,2,1"}));
  ASSERT_TRUE(server.started());
  ChowkaPlayer run(server.port(), [](nlohmann::json& data) {
    data["lobbyData"]["noOfPlayer"] = 2;
    data["lobbyData"]["IsFTUE"] = true;
  });
  ASSERT_TRUE(run.player->started());
  const std::string panel = "ChowkaBara/FTUEPanel";
  ASSERT_TRUE(run.waitShown(panel + "/DiceButton"));
  // Two throws, then the token's chip of the 8, then the token again for the 3 left.
  EXPECT_NE(run.ask("tap " + panel + "/DiceButton").find("ok frame="), std::string::npos);
  ASSERT_TRUE(run.waitGame(1.5));
  EXPECT_NE(run.ask("tap " + panel + "/DiceButton").find("ok frame="), std::string::npos);
  ASSERT_TRUE(run.waitGame(2));
  const std::string token = panel + "/TutorialBoard/Tile20/Tokens/Token0";
  run.ask("tap " + token);
  ASSERT_TRUE(run.waitGame(0.7));
  const std::string walk = run.ask("tap " + token + "/DigitHolder/Chip[0]");
  ASSERT_TRUE(run.waitGame(7));
  EXPECT_EQ(walk.find("error"), walk.find("error no object AnswerMark")) << walk;
  const std::string tree = run.ask("tree " + panel + "/TutorialBoard");
  std::smatch found;
  std::regex_search(tree, found, std::regex(R"re("path":"(ChowkaBara/FTUEPanel/TutorialBoard/Tile[0-9]+/Tokens/Token0)")re"));
  ASSERT_FALSE(found.empty()) << "the tutorial's token is on the board";
  ASSERT_NE(found[1].str(), token) << "the token walked";
  run.ask("tap " + found[1].str());
  ASSERT_TRUE(run.waitGame(4));
  ASSERT_TRUE(run.waitShown(panel + "/EntryGroup/ContinueBtn"));
  EXPECT_EQ(server.countLines(R"("event":"connection")"), 0u) << "nothing connects during the tutorial";
  run.ask("tap " + panel + "/EntryGroup/ContinueBtn");
  ASSERT_TRUE(run.waitGame(2.5));
  run.ask("tap " + panel + "/CompletePopup/PlayBtn");
  ASSERT_TRUE(run.waitShown("ChowkaBara/ResultPanel/ExitBtn")) << run.player->err();
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  run.tapAndExpectTheExit("ChowkaBara/ResultPanel/ExitBtn");
}

}  // namespace
}  // namespace tolvi::player
