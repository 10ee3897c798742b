// Bad server messages fed to the whole table over the wire: names that resolve to nothing, lists
// of the wrong type, counts beyond the board or the screens, and the shared hostile table. Each
// is logged, nothing crashes, and the board stays as the server has it and playable.
#include <gtest/gtest.h>

#include "table_scene.h"

namespace Solitaire::testing {
namespace {

void turnStockOnce(TableScene& s) {
  const std::size_t before = s.sentCount("PLAYING_CARD_VALIDATION");
  ASSERT_TRUE(s.tapStock());
  ASSERT_TRUE(s.answered("PLAYING_CARD_VALIDATION", before));
}

// Sends the case's messages and lets the client take them and settle.
void feed(TableScene& s, const std::string& name) {
  const std::size_t before = s.count("sent");
  const json answer = s.ask({{"cmd", "hostileBoard"}, {"name", name}});
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  ASSERT_TRUE(s.world.waitFor([&] { return s.count("sent") > before; }, std::chrono::seconds(20), 0));
  s.world.run(1.0);
}

TEST(SolitaireHostile, BadBoardMessagesLeaveTheBoardAsTheServerHasItAndPlayable) {
  TableScene s({"--set", "holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.dealt());
  turnStockOnce(s);

  struct Case {
    const char* name;
    const char* logged;
  };
  const Case cases[] = {
      {"unknown card", "Finded Object is not get Ghost-3"},
      {"unknown pile", "Finded Object is not get Nowhere"},
      {"undo of unknown names", "Finded Object is not get Ghost-3"},
      {"auto-play of unknown names", "Finded Object is not get Moon"},
      {"wrong types", "PROVIDED_CARDS || the message is dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t logged = s.world.log.count(c.logged);
    feed(s, c.name);
    EXPECT_GT(s.world.log.count(c.logged), logged);
    EXPECT_TRUE(s.world.idle());
    EXPECT_EQ(s.world.board().cardObjectList.size(), 52u);
    s.expectBoardsAgree();
    turnStockOnce(s);
    s.expectBoardsAgree();
  }

  // The shared table of broken texts: logged, the board untouched. Its binary packet ends the
  // transport (the client takes no binary packets): the link comes back and the snapshot
  // rebuilds the same board.
  const std::size_t rejoins = s.sentCount("USER_GAME_REJOINED");
  s.ask({{"cmd", "hostile"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("USER_GAME_REJOINED") > rejoins; }, std::chrono::seconds(30)));
  s.world.run(1.0);
  EXPECT_FALSE(s.world.shown("Solitaire/Panels/ReconnectionDelay"));
  EXPECT_EQ(s.world.board().cardObjectList.size(), 52u);
  s.expectBoardsAgree();
  turnStockOnce(s);

  // Counts beyond the screens: the countdown shows its last picture, the result its two slots.
  const std::size_t countdown = s.world.log.count("beyond its");
  feed(s, "countdown beyond sprites");
  EXPECT_GT(s.world.log.count("beyond its"), countdown);
  EXPECT_TRUE(s.world.shown("Solitaire/Panels/GameStartScreen"));
  const std::size_t results = s.world.log.count("skipped");
  feed(s, "results beyond two");
  EXPECT_GT(s.world.log.count("skipped"), results);
  EXPECT_EQ(s.world.text("Solitaire/Panels/ScoreBoardPanel/Content/FirstUserName"), "a");
  EXPECT_EQ(s.world.text("Solitaire/Panels/ScoreBoardPanel/Content/SecondUserName"), "b");

  // A deal of eight columns: the seven of the board are dealt, the eighth logged and skipped.
  const std::size_t before = s.world.board().cardObjectList.size();
  feed(s, "eight columns");
  EXPECT_TRUE(s.world.log.contains("8 columns for a board of 7"));
  EXPECT_EQ(s.world.board().cardObjectList.size(), before + 28u);
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Solitaire::testing
