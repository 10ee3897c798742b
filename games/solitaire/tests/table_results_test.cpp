// How matches end against the scripted server: the auto-play finish and its "Game Over", the
// result ribbon of a win, a loss and a tie, and the replay from the result screen into a new deal.
#include <gtest/gtest.h>

#include "solitaire_socket_connection.h"
#include "table_scene.h"

namespace Solitaire::testing {
namespace {

const std::string kScoreBoard = "Solitaire/Panels/ScoreBoardPanel";

bool scoreBoardShown(TableScene& s) {
  return s.world.waitFor([&] { return s.world.shown(kScoreBoard); }, std::chrono::seconds(30));
}

TEST(SolitaireResults, TheAutoPlayFinishEndsTheMatchAndThePlayAgainDealsANewOne) {
  TableScene s({"--set", "position=nearlyDone,botStep=0,holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.dealtCards(12));

  // Every card lies face up: the server offers the finish at once, the button shows and the
  // columns take no touches.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.shown("Solitaire/MainGamePanel/AutoPlayButton"); }));
  s.world.run(0.5);
  auto* column = s.world.board().columeObjectsList[0];
  const std::size_t taps = s.count("request", "AUTO_MOVE_CARD");
  s.tap(column->child(column->childCount() - 1));
  s.world.run(0.3);
  EXPECT_EQ(s.count("request", "AUTO_MOVE_CARD"), taps) << "the columns are out of play";

  // The finish: the cards fly 0.15 s apart onto their foundations, the score follows.
  ASSERT_TRUE(s.tapButton("AutoPlayButton"));
  ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("AUTO_PLAY") == 1; }, std::chrono::seconds(20), 0));
  s.world.run(2.5);
  for (int c = 1; c <= 7; ++c) EXPECT_TRUE(s.world.column(c).empty()) << c;
  for (const char* suit : {"Heart", "Club", "Diamond"}) EXPECT_EQ(s.world.foundation(suit).size(), 3u) << suit;
  EXPECT_EQ(s.world.foundation("Spade").size(), 3u);
  EXPECT_FALSE(s.world.shown("Solitaire/MainGamePanel/AutoPlayButton"));
  const json own = s.events("sent", "AUTO_PLAY").back()["message"]["data"].back();
  EXPECT_EQ(s.world.text("Solitaire/MainGamePanel/MyScoreText"), std::to_string(own["Score"].get<int>()));

  ASSERT_TRUE(scoreBoardShown(s));
  EXPECT_EQ(s.events("sent", "GAME_TIME_FINISHED").back()["message"]["data"]["message"], "Game Over");
  EXPECT_EQ(s.world.text(kScoreBoard + "/Content/TopRibbon"), "win");
  EXPECT_EQ(s.world.text(kScoreBoard + "/Content/FirstUserName"), "Asha");

  // Play again: a new sign-up on the same link, a new table and its deal on a fresh board.
  const std::size_t signUps = s.count("request", "SIGNUP");
  const std::size_t deals = s.sentCount("PROVIDED_CARDS");
  ASSERT_TRUE(s.world.driver.tap(kScoreBoard + "/Content/PlayAgainButton"));
  EXPECT_FALSE(s.world.shown(kScoreBoard));
  ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("PROVIDED_CARDS") > deals; }, std::chrono::seconds(30)));
  EXPECT_EQ(s.count("request", "SIGNUP"), signUps + 1);
  ASSERT_TRUE(s.dealtCards(12));
  // A deal turns only each column's top card, whatever the entries' faces say.
  EXPECT_EQ(s.world.column(1), (std::vector<std::string>{"Spade-13*", "Heart-12*", "Spade-11"}));
  EXPECT_EQ(s.world.text("Solitaire/MainGamePanel/MyScoreText"), "0");
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

struct Ending {
  const char* name;
  const char* opponentScore;
  const char* ribbon;
  const char* left;  // the left slot: the winner, or the first entry of a tie
};

TEST(SolitaireResults, TheRibbonAndTheSlotsFollowTheScores) {
  const Ending endings[] = {
      {"a loss", "50", "loss", "Meera"},
      {"a tie", "0", "tie", "Asha"},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    TableScene s({"--set", std::string("holdClock=true,botStep=0,opponentScore=") + e.opponentScore});
    s.world.load();
    ASSERT_TRUE(s.dealt());
    s.ask({{"cmd", "finish"}});
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.shown("Solitaire/Panels/TimeUpScreen"); }, std::chrono::seconds(20)));
    ASSERT_TRUE(scoreBoardShown(s));
    EXPECT_EQ(s.world.text(kScoreBoard + "/Content/TopRibbon"), e.ribbon);
    EXPECT_EQ(s.world.text(kScoreBoard + "/Content/FirstUserName"), e.left);
    EXPECT_EQ(s.world.shown(kScoreBoard + "/Content/Crown"), std::string(e.ribbon) != "tie");
  }
}

// The score board's own replay (the scene's setting binds the button to it): the reset, a new
// sign-up sent without arming the sign-up guard, and the new table's deal.
TEST(SolitaireResults, TheScoreBoardsReplaySignsUpWithoutTheGuardIntoANewDeal) {
  TableScene s({"--set", "holdClock=true,botStep=0"});
  s.world.load([](json& settings) { settings["playAgainWithoutGuard"] = true; });
  ASSERT_TRUE(s.dealt());
  s.ask({{"cmd", "finish"}});
  ASSERT_TRUE(scoreBoardShown(s));
  const std::size_t signUps = s.count("request", "SIGNUP");
  const std::size_t deals = s.sentCount("PROVIDED_CARDS");
  ASSERT_TRUE(s.world.driver.tap(kScoreBoard + "/Content/PlayAgainButton"));
  EXPECT_FALSE(s.world.shown(kScoreBoard));
  EXPECT_FALSE(s.world.shown("Solitaire/Panels/SubmitScorePopup"));
  EXPECT_FALSE(s.world.table->views.undoButton->interactable());
  EXPECT_TRUE(s.world.table->views.stockButton->interactable());
  EXPECT_FALSE(SolitaireSocketConnection::instance()->isPending("CheckSignupAckReceivedOrNot"));
  ASSERT_TRUE(s.world.waitFor([&] { return s.sentCount("PROVIDED_CARDS") > deals; }, std::chrono::seconds(30)));
  EXPECT_EQ(s.count("request", "SIGNUP"), signUps + 1);
  ASSERT_TRUE(s.dealt());
  s.expectBoardsAgree();
}

}  // namespace
}  // namespace Solitaire::testing
