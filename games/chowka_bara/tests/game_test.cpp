// Whole games against the scripted server in the whole scene, the own seat played through the
// test driver: four seats and two, from the sign-up to the host quit, and play again.

#include <gtest/gtest.h>

#include "chowka_result_controller.h"
#include "chowka_winning_controller.h"
#include "own_seat_player.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

using nlohmann::json;

std::vector<std::string> raceServer(std::vector<std::string> extra = {}) {
  std::vector<std::string> args{"--pace", "fast", "--scenario", "race", "--set", std::string("token=") + kAccessToken};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

bool resultShown(SceneWorld& w) {
  WinningController* wc = w.gm().winningController;
  return shownOnScreen(w.gm().winPanel) && wc != nullptr && !wc->rows.empty() &&
         wc->rows.size() == static_cast<std::size_t>(w.gm().playerCount);
}

void expectWholeGame(int players) {
  ScriptedServer s(raceServer({"--players", std::to_string(players)}));
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.config().lobbyData.noOfPlayer = players;
  w.load();
  OwnSeatPlayer me(w);
  const bool ended = me.playUntil([&] { return resultShown(w); });
  ASSERT_TRUE(ended) << "no result; server state " << s.state().dump();
  // Every seat reached the table and the own seat played its turns by touch.
  EXPECT_EQ(w.gm().playerCount, players);
  EXPECT_EQ(static_cast<int>(w.gm().playingControllerList.size()), players);
  EXPECT_GT(me.diceTaps, 0);
  EXPECT_GT(me.tokenTaps + me.chipTaps, 0);
  // The server refuses no move or pass (a throw pressed after the last one is refused harmlessly).
  for (const json& refused : s.lines("refused")) EXPECT_EQ(refused.value("name", ""), "DICE_ANIMATION_STARTED") << refused.dump();
  // The result is confirmed once, then the rows stand in their places.
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("WIN_CONFIRMATION") >= 1; }));
  WinningController& wc = *w.gm().winningController;
  w.run(0.5 * players + 1);
  EXPECT_EQ(s.requestCount("WIN_CONFIRMATION"), 1u);
  for (std::size_t i = 0; i < wc.rows.size(); ++i) {
    ASSERT_TRUE(wc.rows[i]);
    EXPECT_EQ(wc.rows[i]->winningIndexText->text(), std::to_string(i + 1));
  }
  EXPECT_EQ(wc.rows.front()->amountText->text(), "<sprite=0> 36");
  // The exit hands control back to the host.
  ASSERT_TRUE(tapObject(w, &wc.exitButton->object()));
  EXPECT_EQ(w.activity.result().code, -1);
  EXPECT_EQ(s.requestCount("SIGNUP"), 1u);
  EXPECT_TRUE(w.log.clean(kAccessToken));
  // The only errors are the pictures the test's host does not serve.
  EXPECT_EQ(w.log.count(tolvi::core::LogLevel::Error), w.log.count("UIManager || GetTexture || connection error"));
}

TEST(ChowkaGame, AFourSeatGameFromTheSignUpToTheHostQuit) { expectWholeGame(4); }

TEST(ChowkaGame, ATwoSeatGameFromTheSignUpToTheHostQuit) { expectWholeGame(2); }

TEST(ChowkaGame, PlayAgainOpensExactlyOneConnectionAndSeatsANewTable) {
  ScriptedServer s(raceServer({"--players", "2"}));
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  OwnSeatPlayer me(w);
  ASSERT_TRUE(me.playUntil([&] { return resultShown(w); }));
  const std::string firstTable = w.gm().tableID;
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("WIN_CONFIRMATION") == 1; }));
  w.run(2);
  ASSERT_TRUE(tapObject(w, &w.gm().winningController->playAgainButton->object()));
  EXPECT_TRUE(w.gm().winningController->rows.empty()) << "the table reset clears the rows";
  EXPECT_EQ(w.gm().mySeatIndex, 0);
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("SIGNUP") == 2 && !w.gm().tableID.empty() && w.gm().tableID != firstTable; }));
  // Watchdog steps while the new link is up open nothing more.
  w.run(5);
  EXPECT_EQ(s.lines("connection").size(), 2u);
  EXPECT_EQ(s.requestCount("SIGNUP"), 2u);
  EXPECT_TRUE(shownOnScreen(w.shell().matchMakingPanel) || shownOnScreen(w.shell().gamePanel));
  ASSERT_TRUE(me.playUntil([&] { return resultShown(w); })) << "the second game plays to its end";
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
