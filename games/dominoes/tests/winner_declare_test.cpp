// The winner screen on the scene's own table: the header, sound and fireworks of a win, a loss
// and a tie, both rows, the left tags, the wait for a rebuild, play again after 6 s and back to
// the lobby.
#include <gtest/gtest.h>

#include <string>

#include "dominoes_player_leave.h"
#include "dominoes_round_end_manager.h"
#include "dominoes_winner_declare.h"
#include "scene_table_fixture.h"

namespace Dominoes::testing {
namespace {

// A fixture with named players in both seats, own at index 0 and opponent at 1. Tests feed server
// messages into the scene's table, step the engine by hand and read the winner screen back. The
// `seatIndex` 1 in the LEAVE_TABLE messages below means the opponent.
class Winner : public SceneTable {
 protected:
  void SetUp() override {
    SceneTable::SetUp();
    own().playerInfo.UserIndex = 0;
    opponent().playerInfo.UserIndex = 1;
    own().playerInfo.UserName = "Asha";
    opponent().playerInfo.UserName = "Kabir";
  }
  DominoesWinnerDeclare& screen() { return *DominoesWinnerDeclare::Inst(); }
  // Declares a result with three rows: an unknown user first, then the opponent, then the own
  // user. The order is deliberate: a screen that filled its rows by position would show the
  // stranger's 1 point, so the checks pass only if rows are matched by `userId`. The opponent's
  // `isWin` is always the opposite of `ownWins`, while `tie` is the same for both.
  void declare(bool ownWins, bool tie) {
    world.receive("WINNER_DECLARE",
                  {{"winnerDeclareData",
                    {{{"userId", "stranger"}, {"userPoint", 1}, {"isWin", true}, {"isTie", false}, {"winningAmount", "9"}},
                     {{"userId", kOpponent}, {"userPoint", 61}, {"isWin", !ownWins}, {"isTie", tie}, {"winningAmount", "0"}},
                     {{"userId", kUserId}, {"userPoint", 104}, {"isWin", ownWins}, {"isTie", tie}, {"winningAmount", "18.5"}}}}});
    world.engine.stepFrame(1.0 / 60);
  }
  // A missing object counts as not shown, so a false result does not prove that the object exists.
  bool shown(const tolvi::core::Ref<tolvi::core::Object>& o) { return o && o->activeSelf(); }
};

TEST_F(Winner, EachResultHasItsHeaderAndOnlyWinsAndTiesTheirFireworks) {
  struct Case {
    bool ownWins, tie;
    const char* animation;
    bool fireworks, tieHeader;
    std::size_t header;
  };
  // The tie runs with `ownWins` both false and true, because the tie has to take precedence over
  // either `isWin`. The header index 0 in the tie rows is not read: the sprite check below runs
  // only without a tie header.
  for (const Case& c : {Case{true, false, "WinAnimation", true, false, 1}, Case{false, false, "LossAnimation", false, false, 3},
                        Case{false, true, "TieAnimation", true, true, 0}, Case{true, true, "TieAnimation", true, true, 0}}) {
    SCOPED_TRACE(c.animation);
    declare(c.ownWins, c.tie);
    ASSERT_TRUE(screen().panelShown());
    EXPECT_EQ(screen().headerAnimation, c.animation);
    EXPECT_EQ(shown(screen().fireWorks), c.fireworks);
    EXPECT_EQ(screen().tieHeader->object().activeSelf(), c.tieHeader);
    EXPECT_EQ(screen().headerText->object().activeSelf(), !c.tieHeader);
    if (!c.tieHeader) {
      ASSERT_TRUE(screen().headerAndTextSprites[c.header]);
      EXPECT_EQ(screen().headerText->sprite(), screen().headerAndTextSprites[c.header]);
    }
    // Closes the panel between cases; otherwise the next `panelShown` check could pass on the
    // panel left open by this one.
    screen().HidePanel();
  }
}

TEST_F(Winner, TheRowsShowBothPlayersAndTheWinnersCrown) {
  deal(kHand);
  run(4.5);
  declare(true, false);
  // Both rows are held by reference, so the last check of this test sees the tag change made after
  // the screen opened.
  const playerInfo& mine = screen().playerInfos[0];
  const playerInfo& theirs = screen().playerInfos[1];
  EXPECT_EQ(mine.userName->text(), "Asha");
  EXPECT_EQ(mine.userScore->text(), "104");
  EXPECT_EQ(mine.userWinnerAmount->text(), "18.5");
  EXPECT_TRUE(shown(mine.crownImage));
  EXPECT_TRUE(shown(mine.WinLossObject[0]));
  EXPECT_FALSE(shown(mine.WinLossObject[1]));
  EXPECT_EQ(theirs.userName->text(), "Kabir");
  EXPECT_EQ(theirs.userScore->text(), "61");
  EXPECT_FALSE(shown(theirs.crownImage));
  EXPECT_TRUE(shown(theirs.WinLossObject[1]));
  EXPECT_FALSE(shown(theirs.LeftTag));
  // The board's own counters are hidden; the round end panel never shows over the screen.
  EXPECT_FALSE(own().BoradTxt->object().activeSelf());
  EXPECT_FALSE(own().TimerTxt->object().activeSelf());
  world.receive("WIN_OF_ROUND", {{"roundScoreData", json::array()}, {"nextRoundStartTime", 100}});
  world.engine.stepFrame(0);
  EXPECT_FALSE(DominoesRoundEndManager::Inst()->panelShown());
  // The opponent leaving now shows its tag at once.
  world.receive("LEAVE_TABLE", {{"seatIndex", 1}, {"playerLeave", true}, {"isTurnMissExpire", false}, {"msg", "left"}});
  // A frame of zero length: the tag has to appear without any time passing.
  world.engine.stepFrame(0);
  EXPECT_TRUE(shown(theirs.LeftTag));
}

TEST_F(Winner, AnOpponentWhoLeftBeforeIsMarkedWhenTheScreenOpensAndARebuildHoldsIt) {
  world.receive("LEAVE_TABLE", {{"seatIndex", 1}, {"playerLeave", true}, {"isTurnMissExpire", false}, {"msg", "left"}});
  world.engine.stepFrame(0);
  // Set before the result arrives, so the declaration meets a rebuild in progress. The panel must
  // stay closed while time runs and open on the first frame after the flag clears, even one of
  // zero length.
  world.rejoin().ReconnectionPilesPlace = true;
  declare(false, false);
  run(1);
  EXPECT_FALSE(screen().panelShown());
  world.rejoin().ReconnectionPilesPlace = false;
  world.engine.stepFrame(0);
  ASSERT_TRUE(screen().panelShown());
  EXPECT_TRUE(shown(screen().playerInfos[1].LeftTag));
}

TEST_F(Winner, PlayAgainWaitsSixSecondsThenSignsUpAnew) {
  own().SetScore(104);
  opponent().SetScore(61);
  declare(true, false);
  auto& again = *screen().playAginButton;
  // The label shows the whole seconds left, rounded down: one frame after the declaration about
  // 5.98 s remain, which reads 5.
  EXPECT_EQ(screen().playAginButtonTxt->text(), "Play Again (5)");
  EXPECT_FALSE(again.interactable());
  // With the frame inside `declare` this makes 355 frames, about 5.92 s, so the label reads 0 and
  // the button is still locked. The ten frames further down bring it to about 6.08 s, just past
  // the limit.
  for (int i = 0; i < 354; ++i) world.engine.stepFrame(1.0 / 60);  // 5.9 s
  EXPECT_EQ(screen().playAginButtonTxt->text(), "Play Again (0)");
  EXPECT_FALSE(again.interactable());
  EXPECT_EQ(own().TotalScore, 104);
  for (int i = 0; i < 10; ++i) world.engine.stepFrame(1.0 / 60);
  EXPECT_EQ(screen().playAginButtonTxt->text(), "Play Again");
  EXPECT_TRUE(again.interactable());
  // Checked before the click: the totals are cleared when the wait ends, not when the button is
  // pressed.
  EXPECT_EQ(own().TotalScore, 0);
  EXPECT_EQ(opponent().TotalScore, 0);
  again.onClick().invoke();
  EXPECT_FALSE(again.interactable());
  EXPECT_TRUE(world.gm().opponentPlayerAnimation);  // the opponent's place searching again
  EXPECT_TRUE(world.log.contains("playAginClicked"));
  // Playing again must leave the activity's result at 0; only the lobby button sets -1.
  EXPECT_EQ(world.scope.activity().result().code, 0);
  screen().backToLobbyButton->onClick().invoke();
  EXPECT_EQ(world.scope.activity().result().code, -1);
}

}  // namespace
}  // namespace Dominoes::testing
