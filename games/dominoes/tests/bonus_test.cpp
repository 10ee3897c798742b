// The bonus on the scene's own table: the picture of its value, the flight to the scorer's score
// in real time, the scores of turn starts held meanwhile, the glow of the tiles that made it, and
// the bonuses that show nothing (during a rejoin) or end at once (for neither player).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dominoes_bonus_manager.h"
#include "dominoes_dice_controller.h"
#include "dominoes_reconnection_manager.h"
#include "scene_table_fixture.h"

namespace Dominoes::testing {
namespace {

class Bonus : public SceneTable {
 protected:
  DominoesBonusManager& bonus() { return *DominoesBonusManager::Inst(); }
  void receiveBonus(const std::string& userId, int bonusPoint, int totalPoint, const std::vector<std::string>& openPiles) {
    world.receive("USER_GET_BONUS",
                  {{"userId", userId}, {"bonusPoint", bonusPoint}, {"totalPoint", totalPoint}, {"openPiles", openPiles}});
    world.engine.stepFrame(0);
  }
  bool backgroundShown() { return bonus().AddScoreBG->activeSelf(); }
  bool flyingShown() { return bonus().ScoreMovingAnimation->object().activeSelf(); }
  void stepReal(int hundredths) {
    for (int i = 0; i < hundredths; ++i) world.advanceReal(0.01);
  }
  // The board 5-5 then 5-0 on its right: the open ends 5 + 5 and 0.
  void boardOfTwo() {
    deal(kHand);
    run(4.5);
    world.receive("USER_TURN_STARTED", turn(kOpponent, {}, 14));
    world.engine.stepFrame(0);
    opponentThrows("5-5", "5-5", "Middle");
    opponentThrows("5-5", "5-0", "right");
    ASSERT_EQ(board().Dominoes.size(), 2u);
  }
  bool glows(const std::string& name) {
    for (auto* tile : board().Dominoes) {
      if (tile->name() == name) return tile->GlowImage->object().activeSelf();
    }
    return false;
  }
};

TEST_F(Bonus, TheScorersPictureFliesToItsScoreWhichThenBecomesTheTotal) {
  struct Case {
    bool own;
    int bonusPoint;
  };
  for (const Case c : {Case{true, 10}, Case{false, 25}}) {
    SCOPED_TRACE(c.own ? "own" : "opponent");
    DominoesPlayers& scorer = c.own ? own() : opponent();
    scorer.SetScore(30);
    receiveBonus(c.own ? kUserId : kOpponent, c.bonusPoint, 30 + c.bonusPoint, {});
    EXPECT_TRUE(bonus().isBonusAnimtion);
    EXPECT_TRUE(backgroundShown());
    EXPECT_FALSE(flyingShown());
    EXPECT_EQ(bonus().bonusAnimation, "BonusAnimation");
    EXPECT_EQ(bonus().AddScoreText->sprite(), bonus().bonusAmounts[static_cast<std::size_t>(c.bonusPoint / 5 - 1)].BonusSprite);
    EXPECT_NE(bonus().AddScoreText->sprite(), nullptr);
    EXPECT_FALSE(bonus().AddScoreNumber->object().activeSelf());

    stepReal(149);
    EXPECT_FALSE(flyingShown());
    stepReal(2);  // the flight starts
    EXPECT_TRUE(flyingShown());
    EXPECT_TRUE(bonus().bonusAnimation.empty());
    EXPECT_EQ(scorer.TotalScore, 30);
    stepReal(52);  // the flight landed and, 0.5 s after it started, its image hidden
    EXPECT_EQ(scorer.TotalScore, 30 + c.bonusPoint);
    EXPECT_EQ(scorer.ScoreText->text(), "Points : " + std::to_string(30 + c.bonusPoint));
    const tolvi::core::Vec3 at = bonus().ScoreMovingAnimation->object().transform().position();
    const tolvi::core::Vec3 target = scorer.ScoreText->object().transform().position();
    EXPECT_NEAR(at.x, target.x, 0.5);
    EXPECT_NEAR(at.y, target.y, 0.5);
    EXPECT_FALSE(flyingShown());
    EXPECT_TRUE(backgroundShown());
    EXPECT_TRUE(bonus().isBonusAnimtion);
    stepReal(20);
    EXPECT_FALSE(backgroundShown());
    EXPECT_FALSE(bonus().isBonusAnimtion);
  }
}

TEST_F(Bonus, TurnStartsHoldTheScoresWhileItShowsAndTheTilesThatMadeItGlow) {
  boardOfTwo();
  own().SetScore(40);
  opponent().SetScore(60);
  receiveBonus(kUserId, 15, 55, {"5-0", "6-6"});
  EXPECT_TRUE(glows("5-0"));
  EXPECT_FALSE(glows("5-5"));
  world.receive("USER_TURN_STARTED", turn(kUserId, {"0,4"}, 14));  // "point" 4 and 9
  world.engine.stepFrame(0);
  EXPECT_EQ(own().TotalScore, 40);
  EXPECT_EQ(opponent().TotalScore, 60);
  stepReal(230);
  EXPECT_EQ(own().TotalScore, 55);
  EXPECT_EQ(opponent().TotalScore, 60);
  EXPECT_FALSE(bonus().isBonusAnimtion);
  world.receive("USER_TURN_STARTED", turn(kUserId, {"0,4"}, 14));
  world.engine.stepFrame(0);
  EXPECT_EQ(own().TotalScore, 4);
  EXPECT_EQ(opponent().TotalScore, 9);
}

TEST_F(Bonus, ANewBonusReplacesARunningOne) {
  receiveBonus(kUserId, 10, 10, {});
  stepReal(160);  // the first one in flight
  receiveBonus(kOpponent, 5, 5, {});
  EXPECT_FALSE(flyingShown());
  EXPECT_TRUE(backgroundShown());
  stepReal(230);
  EXPECT_EQ(own().TotalScore, 0);  // the first flight never landed
  EXPECT_EQ(opponent().TotalScore, 5);
  EXPECT_FALSE(bonus().isBonusAnimtion);
  EXPECT_FALSE(backgroundShown());
}

TEST_F(Bonus, ABonusOfNeitherPlayerOrWithoutAPictureOrDuringARejoin) {
  // Neither player: nothing would end it, so it ends at once (the glow still shows).
  receiveBonus("stranger", 10, 99, {});
  EXPECT_FALSE(bonus().isBonusAnimtion);
  EXPECT_FALSE(backgroundShown());
  EXPECT_TRUE(world.log.contains("bonus for neither player: stranger"));
  stepReal(300);
  EXPECT_EQ(own().TotalScore, 0);
  EXPECT_EQ(opponent().TotalScore, 0);

  // A value without a picture shows its number on the plain picture.
  receiveBonus(kUserId, 35, 35, {});
  EXPECT_TRUE(world.log.contains("no picture for the bonus 35"));
  EXPECT_EQ(bonus().AddScoreText->sprite(), bonus().plainSprite);
  EXPECT_TRUE(bonus().AddScoreNumber->object().activeSelf());
  EXPECT_EQ(bonus().AddScoreNumber->text(), "35");
  stepReal(230);
  EXPECT_EQ(own().TotalScore, 35);
  receiveBonus(kUserId, 5, 40, {});
  EXPECT_FALSE(bonus().AddScoreNumber->object().activeSelf());
  stepReal(230);

  // While a rejoin places the board: nothing shown, no score set.
  world.rejoin().ReconnectionPilesPlace = true;
  receiveBonus(kOpponent, 20, 20, {});
  EXPECT_FALSE(bonus().isBonusAnimtion);
  EXPECT_FALSE(backgroundShown());
  stepReal(230);
  EXPECT_EQ(opponent().TotalScore, 0);
}

}  // namespace
}  // namespace Dominoes::testing
