// tolvi-player playing Solitaire against the scripted server: the sign-up, the deal, a turn of
// the stock tapped through the control channel, the clock's end (held by the server until the
// test ends it), the time-bonus popup and the result screen, whose exit ends the run in the host
// quit and its result line.
//
// The buttons exist (hidden) from the scene's start, and the control channel's tap presses an
// object's place whether it shows or not: every tap waits until its button is shown and usable.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

const std::string kStock = "Solitaire/MainGamePanel/Board/StockButton";
const std::string kExit = "Solitaire/Panels/ScoreBoardPanel/Content/ExitButton";

std::string tail(const std::string& text) { return text.substr(text.size() > 3000 ? text.size() - 3000 : 0); }

// The object's state through the control channel; null when the answer is no state.
nlohmann::json state(testing::PlayerChild& player, const std::string& path) {
  const std::size_t at = player.out().size();
  player.write("state " + path + "\n");
  if (!player.readOutLineAfter(at)) return nullptr;
  const std::string line = player.out().substr(at, player.out().find('\n', at) - at);
  if (line.rfind("ok ", 0) != 0) return nullptr;
  return nlohmann::json::parse(line.substr(3), nullptr, false);
}

bool usable(testing::PlayerChild& player, const std::string& path) {
  const nlohmann::json s = state(player, path);
  return s.is_object() && s.value("activeInHierarchy", false) && s.value("interactable", false);
}

// The deal has landed: the stock holds its 24 cards and neither blocker is up.
bool dealt(testing::PlayerChild& player) {
  const nlohmann::json stock = state(player, "Solitaire/MainGamePanel/Board/stock");
  if (!stock.is_object() || stock.value("childNames", nlohmann::json::array()).size() != 24) return false;
  for (const char* blocker : {"Solitaire/fakePanel", "Solitaire/fakePanel2"}) {
    const nlohmann::json b = state(player, blocker);
    if (!b.is_object() || b.value("activeInHierarchy", true)) return false;
  }
  return usable(player, kStock);
}

// Steps the player (a tenth of a second of its frames at a time) until `ready`; false when it
// never is within `rounds`.
template <class Ready>
bool stepUntil(testing::PlayerChild& player, Ready ready, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    if (ready()) return true;
    const std::size_t at = player.out().size();
    player.write("step 6\n");
    if (!player.readOutLineAfter(at)) return false;
  }
  return false;
}

bool tap(testing::PlayerChild& player, const std::string& path) {
  const std::size_t at = player.out().size();
  player.write("tap " + path + "\n");
  return player.readOutLineAfter(at) && player.out().compare(at, 3, "ok ") == 0;
}

std::string serverLines(const testkit::NodeServer& server) {
  std::string text;
  for (const std::string& line : server.lines()) text += line + "\n";
  return tail(text);
}

TEST(SolitairePlayer, AMatchToTheResultScreensExitEndsInTheHostQuit) {
  testkit::NodeServer server("solitaire/server.js", {"--pace", "fast", "--set", "holdClock=true,botStep=0", "--timer",
                                                     "bonusPopup=1000,startCountdown=1000,pingInterval=300"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  std::ofstream(folder.file("config.json")) << testing::sampleConfiguration("solitaire.json", server.port()).dump();

  // The real clock: the sign-up's guard and the heartbeat count real time against the server's.
  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--control", "-", "--headless", "--data-file", folder.file("config.json"), "--content-dir",
                               std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"), "--seconds",
                               "120"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());

  // The deal has landed: the stock's turn.
  ASSERT_TRUE(stepUntil(player, [&] { return dealt(player); }, 600)) << tail(player.out()) << "\n--- server:\n"
                                                                    << serverLines(server);
  ASSERT_TRUE(tap(player, kStock)) << tail(player.out());
  ASSERT_TRUE(server.waitForLine(R"("event":"sent","name":"PLAYING_CARD_VALIDATION")")) << serverLines(server);

  // The clock's end, then the time-bonus popup and the result screen.
  server.send(R"({"cmd":"finish"})");
  ASSERT_TRUE(server.waitForLine(R"("ok":true,"cmd":"finish")"));
  ASSERT_TRUE(stepUntil(player, [&] { return usable(player, kExit); }, 600)) << tail(player.out()) << "\n--- server:\n" << serverLines(server);
  // The exit ends the run within the tap's frames: the result line may come before its answer.
  player.write("tap " + kExit + "\n");
  ASSERT_TRUE(player.readOutUntil("}}\n")) << tail(player.out()) << "\n--- stderr:\n" << tail(player.err());
  const std::string out = player.out();
  EXPECT_EQ(out.substr(out.find("{\"resultCode\"")), testing::kGameEndLine);
  EXPECT_EQ(player.wait(), 0);

  // What the server saw: one sign-up, the deal, the stock's turn, the clock's end, the score board.
  EXPECT_EQ(server.countLines(R"("event":"request","name":"SIGNUP")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"PROVIDED_CARDS")"), 1u);
  EXPECT_GE(server.countLines(R"("event":"request","name":"PLAYING_CARD")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"GAME_TIME_FINISHED")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"sent","name":"SCORE_BOARD_DISPLAY")"), 1u);
  EXPECT_EQ(server.countLines(R"("event":"request","name":"LEAVE_TABLE")"), 0u);
  EXPECT_EQ(player.err().find("sample-access-token-for-the-solitaire-demo"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
