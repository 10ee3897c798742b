// tolvi-player at the single-device Teen Patti table against its scripted server, driven through
// the control channel: the sign-up, a hand to its showdown, the table's restart with the stored
// balances and a second sign-up, then the application quit and its line. The player runs on the
// real clock: the connection's watchdogs count game time, and a free-running virtual clock could
// outrun a loaded machine's connect.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player {
namespace {

constexpr const char* kOfflineToken = "sample-offline-teen-patti-token-for-the-local-demo";

// The run's game time in seconds ("time" answers "ok frame=N game=S real=S timeScale=X").
double gameTime(testing::PlayerChild& player) {
  const std::string answer = player.ask("time");
  const std::size_t at = answer.find("game=");
  return at == std::string::npos ? -1 : std::atof(answer.c_str() + at + 5);
}

// Frames until `seconds` more of game time have passed.
void runFor(testing::PlayerChild& player, double seconds) {
  const double until = gameTime(player) + seconds;
  for (int i = 0; i < 100000 && gameTime(player) < until; ++i) player.ask("step 6");
}

// Frames until the answer to `line` holds every one of `marks`, for at most `seconds` of game
// time: on the real clock a loaded machine's frames come late, so a state is waited for, never
// looked at after a fixed time.
bool runUntil(testing::PlayerChild& player, const std::string& line, const std::vector<std::string>& marks,
              double seconds) {
  const double until = gameTime(player) + seconds;
  for (int i = 0; i < 100000 && gameTime(player) < until; ++i) {
    const std::string answer = player.ask(line);
    bool all = true;
    for (const std::string& mark : marks) all = all && answer.find(mark) != std::string::npos;
    if (all) return true;
    player.ask("step 6");
  }
  return false;
}

TEST(TeenPattiOfflinePlayer, AHandItsRestartAndTheQuit) {
  testkit::NodeServer server("teen_patti_offline/server.js", {"--pace", "fast", "--timer", "pingInterval=300,pingTimeout=120000"});
  ASSERT_TRUE(server.started());
  testkit::TempFolder folder;
  nlohmann::json config = testing::sampleConfiguration("teenpattioffline.json", server.port());
  std::ofstream(folder.file("config.json")) << config.dump();

  testing::PlayerChild player(TOLVI_PLAYER,
                              {"--headless", "--control", "-", "--data-file", folder.file("config.json"),
                               "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", folder.file("data"),
                               "--seconds", "300"},
                              {"TOLVI_LOG_STDERR=error"});
  ASSERT_TRUE(player.started());
  // The table comes after the splash. A tap played in the frame that builds the scene is
  // hit-tested against the frame before (the boot scene's), so the scene has one frame of its own
  // before the Deal is tapped.
  bool found = false;
  for (int attempt = 0; attempt < 200 && !found; ++attempt) {
    found = player.ask("find OfflineTeenPatti/Home/Deal").rfind("ok ", 0) == 0;
    if (!found) player.ask("step 12");
  }
  ASSERT_TRUE(found) << player.out();
  player.ask("step 1");
  ASSERT_EQ(player.ask("tap OfflineTeenPatti/Home/Deal").rfind("ok ", 0), 0u) << player.out();
  // The deal, one chaal of the local seat as soon as it is offered, then every other seat's time
  // runs out and the local seat wins.
  ASSERT_TRUE(runUntil(player, "state OfflineTeenPatti/Panel/Chaal", {R"("activeInHierarchy":true)", R"("interactable":true)"}, 20))
      << player.ask("state OfflineTeenPatti/Panel/Chaal") << "\n" << player.err().substr(0, 4000);
  EXPECT_EQ(player.ask("tap OfflineTeenPatti/Panel/Chaal").rfind("ok ", 0), 0u);
  ASSERT_TRUE(runUntil(player, "state OfflineTeenPatti/Table/Winner", {R"("activeInHierarchy":true)"}, 60))
      << player.ask("state OfflineTeenPatti/Table/Winner");
  EXPECT_NE(player.ask("state OfflineTeenPatti/Seats/Player/Seat/Crown").find(R"("activeInHierarchy":true)"), std::string::npos);
  // 5 s later the table starts over, with the balances of the preference store, and signs up again.
  runFor(player, 5.5);
  std::size_t signUps = 0;
  ASSERT_TRUE(server.waitForLine([&](const std::string& line) {
    signUps += line.find(R"("event":"request","name":"SIGN_UP")") != std::string::npos ? 1 : 0;
    return signUps == 2;
  })) << player.err().substr(0, 4000);
  runFor(player, 0.5);
  const std::string coin = player.ask("state OfflineTeenPatti/Seats/Player/Seat/Coin");
  EXPECT_NE(coin.find(R"("shownText":"10.40K")"), std::string::npos) << coin;
  EXPECT_NE(player.ask("state OfflineTeenPatti/Seats/Rahul/Seat/Coin").find(R"("shownText":"9.90K")"), std::string::npos);
  EXPECT_EQ(server.countLines(R"("event":"connection")"), 2u);

  player.write("quit\n");
  ASSERT_TRUE(player.readOutUntil(R"({"quit":true})")) << player.err().substr(0, 4000);
  EXPECT_EQ(player.wait(), 3);
  EXPECT_EQ(player.err().find(kOfflineToken), std::string::npos);
}

}  // namespace
}  // namespace tolvi::player
