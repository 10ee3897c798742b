// A whole match against the scripted server on the scene's own table: sign-up, match-making, the
// versus splash, the countdown, every turn (the own ones end in the server's automatic moves),
// the winner screen and Home, the host quit; no access token in any log line or in the log file.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "messages.h"
#include "scripted_server.h"
#include "swapfire_board.h"
#include "swapfire_world.h"
#include "swapfre_log_sever.h"

namespace Swapfire::testing {
namespace {

TEST(SwapfireWholeGame, FromTheSignUpToTheHostQuit) {
  ScriptedServer server({"--set", "rounds=2", "--timer", "turn=20"});
  // The countdown waits until the splash has been seen: at the fast pace it would end the splash
  // within the test's own frames.
  server.command({{"cmd", "hold"}, {"timer", "splashGap"}});
  SwapfireWorld world(server.port());
  world.load(nullptr, [](json& s) { s["checkInternetWithHeartBeat"] = false; });
  auto still = [&](const std::function<bool()>& done) { return world.waitStill(done); };
  ASSERT_TRUE(still([&] { return world.shown(path::kMatchMaking); }));
  EXPECT_FALSE(world.shown(path::kSignUp));
  ASSERT_TRUE(still([&] { return server.count("sent", "JOIN_TABLE") >= 2; }));
  ASSERT_TRUE(still([&] { return Swapfire_MatchMaking::inst()->isPending("OpenSplashScreenPanal"); }));
  world.run(1.6);
  EXPECT_TRUE(world.shown(path::kSplash));
  server.command({{"cmd", "release"}, {"timer", "splashGap"}});
  ASSERT_TRUE(world.waitFor([&] { return world.shown(path::kWinner); }, 1.0 / 60.0, std::chrono::seconds(30)));
  EXPECT_FALSE(world.shown(path::kSplash));
  EXPECT_EQ(Swapfire_SpalshScreen::inst()->mainCanvas->sortingOrder(), 0) << "the winner screen takes the front";
  // Two rounds of two turns; a turn that goes on after a move starts again with less than its time.
  std::size_t fresh = 0;
  for (const auto& line : server.events("sent", "USER_TURN_STARTED")) fresh += line["message"]["data"]["turnTimer"] == 30;
  EXPECT_EQ(fresh, 4u);
  const auto& w = *Swapfire_WinnerScreen::inst();
  EXPECT_EQ(w.selfPlayer->name, "Meera");
  EXPECT_EQ(w.opponentPlayer->name, "Rival");
  // Every answer's removal and refill left the board as the server has it.
  // At the fast pace answers come quicker than their removals play: the last wait in line.
  ASSERT_TRUE(world.waitFor([] { return !Swapfire_Board::Inst()->Removing(); }));
  EXPECT_FALSE(world.log.contains("differs from the server's"));
  const Board serverBoard = server.command({{"cmd", "state"}})["state"]["board"].get<Board>();
  const auto& cells = Swapfire_Board::Inst()->allBoardBoxList;
  ASSERT_EQ(cells.size(), 7u);
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) EXPECT_EQ(cells[r][c]->GetMyPiece()->mydata.myValue, serverBoard[r][c]) << r << "," << c;
  }

  const auto* saver = world.manager().object().getComponent<Swapfre_LogSever>();
  ASSERT_NE(saver, nullptr);
  const std::string logFile = saver->filename;
  ASSERT_TRUE(world.driver.tap("Swapfire/Winner/Home"));
  EXPECT_TRUE(world.ended());
  EXPECT_TRUE(world.log.clean(kAccessToken));
  std::ifstream in(logFile);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find("WINNER_DECLARE"), std::string::npos);
  EXPECT_EQ(file.find(kAccessToken), std::string::npos);
}

}  // namespace
}  // namespace Swapfire::testing
