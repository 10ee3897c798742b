// Hostile server messages fed to the whole table during a running game: the shared table of bad
// messages and the game's own bad records (unknown seats and tokens, positions off the path, throw
// values the cowries cannot show, a move of a finished token). Each is logged and dropped or read
// without harm; nothing crashes, the board stays as the server has it, and the game plays on.

#include <gtest/gtest.h>

#include "own_seat_player.h"
#include "table_messages.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

using nlohmann::json;

std::vector<int> ownTiles(SceneWorld& w) {
  std::vector<int> tiles;
  for (int n = 1; n <= 4; ++n) tiles.push_back(w.token(0, n) != nullptr ? w.token(0, n)->currentPos : -1);
  return tiles;
}

TEST(ChowkaHostile, BadMessagesToTheWholeTableAreLoggedAndTheBoardStays) {
  ScriptedServer s({"--pace", "fast", "--scenario", "rejoin-running", "--players", "2", "--set",
                    std::string("token=") + kAccessToken});
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().rejoinResponse.Data.isGameStart; }));
  w.run(1);
  const std::vector<int> before = ownTiles(w);
  ASSERT_EQ(before, (std::vector<int>{0, 8, 19, 24}));
  const std::vector<int> otherBefore{w.token(2, 1)->currentPos, w.token(2, 2)->currentPos};
  const std::size_t errorsBefore = w.log.count(tolvi::core::LogLevel::Error);

  // A binary packet closes the transport by itself (below); every other one goes in order.
  const json answer = s.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  const std::size_t sent = answer["sent"].size();
  ASSERT_GT(sent, 20u);
  ASSERT_EQ(s.lines("hostile").size(), sent);
  // A last message after them, read on frames that leave the clocks standing.
  const json marker = message("COLLECT_BOOT", {{"Message", "after the hostile table"}});
  ASSERT_TRUE(s.command({{"cmd", "push"}, {"message", marker}}).value("ok", false));
  ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return w.log.contains("after the hostile table"); }, std::chrono::seconds(30), 0));
  // The walks and throws they may start run out.
  w.run(4);
  EXPECT_EQ(s.lines("connection").size(), 1u) << "no message dropped the connection";

  EXPECT_GT(w.log.count(tolvi::core::LogLevel::Error), errorsBefore + 10) << "the drops are logged";
  for (const char* line : {"no message of the game is named", "no view shows seat 9"}) EXPECT_TRUE(w.log.contains(line)) << line;
  EXPECT_EQ(w.gm().mySeatIndex, 1);
  EXPECT_EQ(w.view(0).mySeatIndex, 1);
  EXPECT_EQ(w.view(2).mySeatIndex, 2);
  EXPECT_EQ(w.gm().playingControllerList.size(), 2u);
  EXPECT_EQ(ownTiles(w), before) << "no bad move reached the own tokens";
  EXPECT_EQ((std::vector<int>{w.token(2, 1)->currentPos, w.token(2, 2)->currentPos}), otherBefore);
  EXPECT_TRUE(w.token(0, 4)->isWin);
  EXPECT_TRUE(shownOnScreen(w.shell().gamePanel));

  // A binary packet is no message of this wire: the link closes, the client reconnects and the
  // snapshot puts the same board back.
  ASSERT_TRUE(s.command({{"cmd", "hostile"}, {"name", "binary argument"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("SIGNUP") == 2 && s.lines("rejoin").size() == 2; }));
  w.run(1);
  EXPECT_EQ(ownTiles(w), before);
  EXPECT_TRUE(w.token(0, 4)->isWin);

  // The real turn still plays.
  OwnSeatPlayer me(w);
  ASSERT_TRUE(me.playUntil([&] { return s.requestCount("MOVE") >= 1; }));
  EXPECT_TRUE(s.lines("refused").empty()) << s.lines("refused").front().dump();
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
