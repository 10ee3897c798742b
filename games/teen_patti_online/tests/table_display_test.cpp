// What the table draws around the play, fed by hand on the manual clock: the side show's views
// (the dim layer, the lifted seats' layers, the moving picture, the status popup and its neon
// bars, the asked player's confirmation) and the decorations (the all-in coins, the rising raise,
// the own win's frames, text and glow).

#include <gtest/gtest.h>

#include "big_winner_animation.h"
#include "coin_manager.h"
#include "sideshow_neon_effect.h"
#include "tcp_animations.h"
#include "table_world.h"
#include "tcp_winner_text_anim.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "win_glow_effect.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;
namespace core = tolvi::core;
namespace ui = tolvi::ui;

// Server messages go in as JSON through the TableWorld, and the tests then read the scene objects
// themselves: active flags, scales, positions, components and texts. SetUp seats four players in
// seats 2 to 5 with the own player in seat 2, so me, a, b and c hold slots 0, 1, 2 and 3. The
// clock moves only when a test runs it or steps a frame, so each check belongs to a known moment
// after the message before it. Resets come either from the stack manager's static FireReset or
// from the side show's own ResetDataOnRound.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.load();
    json players = json::array({player("me", 2), player("a", 3), player("b", 4), player("c", 5)});
    w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", players));
  }
  TCP_SideshowAnimation& anim() { return *w.table().sideShowAnimation; }
  // Null means the seat has no canvas of its own, which is how the tests tell a seat that is not
  // lifted from one that is.
  ui::Canvas* layerOf(int slot) { return w.slot(slot).object().getComponent<ui::Canvas>(); }
  TableWorld w;
};

TEST_F(DisplayTest, ASideShowDimsTheTableLiftsBothSeatsAndMovesItsPicture) {
  w.receive("SIDE_SHOW", R"({"playerId":"c","oppoPlayerId":"a","lastCallAmount":20,"playerBalance":460,"mainPotBalance":80})");
  EXPECT_TRUE(anim().sideshowDarkBG->activeSelf());
  EXPECT_TRUE(anim().m_SideShowPopupImage->activeSelf());
  EXPECT_EQ(anim().text_SideShowStatus->text(), "Side show asked");
  // With the own seat at 2, c in seat 5 holds slot 5 - 2 = 3 and a in seat 3 holds slot 3 - 2 = 1.
  for (int slot : {3, 1}) {
    ASSERT_NE(layerOf(slot), nullptr) << slot;
    EXPECT_EQ(layerOf(slot)->sortingOrder(), 5) << slot;
  }
  EXPECT_EQ(layerOf(2), nullptr);
  // From slot 3's start mark for slot 1 (entry 1) to its end mark in 1 s.
  const PlayersRotation::Mark start = anim().allPlayersSideshowImgPositionAndRotationData[3].playerPosAndRotStartingPoints[1];
  const PlayersRotation::Mark end = anim().allPlayersSideshowImgPositionAndRotationData[3].playerPosAndRotEndingPoints[1];
  core::Transform& picture = anim().sideshowImgObj->transform();
  EXPECT_TRUE(anim().sideshowImgObj->activeSelf());
  EXPECT_NEAR(picture.localPosition().x, start.x, 1e-3);
  w.run(1.05);
  EXPECT_NEAR(picture.localPosition().x, end.x, 1e-3);
  EXPECT_NEAR(picture.localPosition().y, end.y, 1e-3);
  EXPECT_GT(start.x, end.x) << "slot 3 (top) towards slot 1 (left)";

  // The neon bars glow while the status popup shows.
  auto* neon = anim().m_SideShowPopupImage->getComponent<SideshowNeonEffect>();
  ASSERT_NE(neon, nullptr);
  EXPECT_TRUE(neon->glowing());

  // The reset clears the display and the seats' layers.
  anim().ResetDataOnRound();
  // A frame of zero length lets the engine run once without moving the clock, so the checks below
  // do not depend on time passing.
  w.engine.stepFrame(0);
  EXPECT_FALSE(anim().sideshowDarkBG->activeSelf());
  EXPECT_FALSE(anim().m_SideShowPopupImage->activeSelf());
  EXPECT_FALSE(anim().sideshowImgObj->activeSelf());
  EXPECT_EQ(layerOf(3), nullptr);
  EXPECT_EQ(layerOf(1), nullptr);
  // The neon pointer was taken before the reset and is still read here, so the reset has to hide
  // the popup and not destroy it.
  EXPECT_FALSE(neon->glowing());
}

TEST_F(DisplayTest, TheAskedPlayersConfirmationTakesTouchesAboveTheLiftedSeats) {
  TCP_SideShow& side = *w.table().sideShow;
  w.receive("SIDE_SHOW", R"({"playerId":"c","oppoPlayerId":"me","lastCallAmount":20,"playerBalance":460,"mainPotBalance":80})");
  w.receive("SIDESHOW_TIMER_STARTED", R"({"playerId":"c","oppoPlayerId":"me","msg":"Name c asks for a side show"})");
  core::Object& popup = *side.popup_SideShowConfirmation;
  // This popup opens and closes by its scale, 1 for open and 0 for closed, so the active flag
  // would be the wrong thing to check.
  EXPECT_EQ(popup.transform().localScale().x, 1);
  EXPECT_EQ(side.label_PlayerAskingSideShowMSG->text(), "Name c asks for a side show");
  auto* layer = popup.getComponent<ui::Canvas>();
  ASSERT_NE(layer, nullptr);
  // One above the 5 of the lifted seats, so the popup is drawn over them.
  EXPECT_EQ(layer->sortingOrder(), 6);
  EXPECT_TRUE(layer->enabled());
  ASSERT_NE(popup.getComponent<ui::TouchReceiver>(), nullptr);
  EXPECT_TRUE(popup.getComponent<ui::TouchReceiver>()->enabled());
  auto* accept = popup.findChild("AcceptButton")->getComponent<ui::Button>();
  ASSERT_NE(accept, nullptr);
  accept->click();
  EXPECT_TRUE(w.log.contains("SIDESHOW_ACCEPTED"));
  EXPECT_EQ(popup.transform().localScale().x, 1) << "the popup waits for the server's answer";
  // The rejection closes it and the display's reset takes its layer's touches away.
  w.receive("SIDESHOW_REJECTED", R"({"playerId":"c","oppoPlayerId":"me"})");
  EXPECT_EQ(popup.transform().localScale().x, 0);
  // The rejected display resets 2 s after the message; 2.1 s is just past that.
  w.run(2.1);
  // The popup's layer is switched off but stays on the object, unlike the seats' layers, which are
  // gone after a reset. The pointer taken earlier is therefore still valid.
  EXPECT_FALSE(layer->enabled());
  EXPECT_FALSE(popup.getComponent<ui::TouchReceiver>()->enabled());
}

TEST_F(DisplayTest, AnAllInBurstsCoinsAndARaiseRisesItsAmount) {
  CoinManager& coins = *CoinManager::instance();
  ASSERT_EQ(coins.coinsQueue.size(), 10u);
  EXPECT_EQ(coins.coinsQueue[0].m_CoinType, TCP_CoinType::eBlueCoin);
  EXPECT_EQ(coins.coinsQueue[1].m_CoinType, TCP_CoinType::eRedCoin);
  w.receive("ALLIN", R"({"playerId":"a","mainPotBalance":500,"playerBalance":0,"lastCallAmount":480})");
  // The burst starts on the first frame after the message, so a frame without any time is enough
  // for one coin.
  w.engine.stepFrame(0);
  EXPECT_EQ(coins.coinsShown(), 1) << "the first coin at once";
  // By 0.45 s coins are due at 0, 0.1, 0.2, 0.3 and 0.4 s, five in all. Asking for at least four
  // leaves room for frame rounding.
  w.run(0.45, 0.05);
  EXPECT_GE(coins.coinsShown(), 4) << "then one every 0.1 s";
  w.run(2.0, 0.05);
  EXPECT_EQ(coins.coinsShown(), 0) << "each hides on arrival";

  w.receive("RAISE", R"({"playerId":"c","mainPotBalance":560,"playerBalance":420,"lastCallAmount":40})");
  core::Object* rising = w.slot(3).object().findChild("RaisingText");
  ASSERT_NE(rising, nullptr);
  EXPECT_EQ(rising->getComponentInChildren<ui::Text>()->text(), "40");
  // The rising text is destroyed when it ends, so a raw pointer would dangle. The Ref turns false
  // instead and can be tested after the run.
  core::Ref<core::Object> ref(rising);
  w.run(1.6, 0.05);
  EXPECT_FALSE(ref) << "gone once it has risen and faded";

  // A reset in mid-burst hides every coin.
  w.receive("ALLIN", R"({"playerId":"b","mainPotBalance":900,"playerBalance":0,"lastCallAmount":400})");
  w.run(0.3, 0.05);
  ASSERT_GT(coins.coinsShown(), 0);
  TCP_StackManager::FireReset(false);
  EXPECT_EQ(coins.coinsShown(), 0);
  // Half a second covers five more departures at 0.1 s each, so a burst that was hidden but not
  // stopped would show up here.
  w.run(0.5, 0.05);
  EXPECT_EQ(coins.coinsShown(), 0) << "no coin of the stopped burst leaves afterwards";
}

TEST_F(DisplayTest, TheOwnWinPlaysItsFramesTextAndGlow) {
  BigWinnerAnimation& big = *BigWinnerAnimation::instance();
  TCP_WinnerTextAnim& text = *TCP_WinnerTextAnim::instance();
  // Kept as a value because the second half of the test sends the same win again with only the
  // winner's id changed.
  const json winner = {{"winners", {{{"playerGamePlayId", "me"}, {"winningAmount", 60.0}, {"playerTotalAmount", 560.0},
                                     {"potBalance", 0.0}, {"priority", 2}, {"type", "Pair"}}}}};
  w.receive("WINNER", winner);
  EXPECT_TRUE(big.imageToUpdate->enabled());
  EXPECT_TRUE(big.playing());
  EXPECT_TRUE(text.mSequenceImage->enabled());
  ASSERT_TRUE(text.glow);
  EXPECT_TRUE(text.glow->activeSelf());
  EXPECT_TRUE(text.glow->getComponent<WinGlowEffect>()->glowing());
  // Eight frames of 0.025 s take 0.2 s. Steps of 0.01 s are shorter than one picture, and the run
  // leaves 0.1 s to spare.
  w.run(0.3, 0.01);
  EXPECT_FALSE(big.playing()) << "eight frames of 0.025 s";
  EXPECT_FALSE(big.imageToUpdate->enabled());
  EXPECT_TRUE(w.log.contains("BIG WINNER ANIM OVER"));
  TCP_StackManager::FireReset(true);
  EXPECT_FALSE(text.mSequenceImage->enabled());
  EXPECT_FALSE(text.glow->activeSelf());

  // Another player's win plays none of it.
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", json::array({player("me", 2), player("a", 3)})));
  json other = winner;
  other["winners"][0]["playerGamePlayId"] = "a";
  w.receive("WINNER", other);
  EXPECT_FALSE(big.playing());
  EXPECT_FALSE(text.mSequenceImage->enabled());
}

TEST_F(DisplayTest, TheButtonsSecondSideShowPresentation) {
  Animations& anim = *w.table().buttonAnimations;
  using S = Animations::SideShowStatus;
  ASSERT_EQ(anim.m_SideShowDataList.size(), 4u);
  tolvi::ui::Text& asked0 = *anim.m_SideShowDataList[0].m_StatusTexts[0];
  tolvi::ui::Text& asked1 = *anim.m_SideShowDataList[0].m_StatusTexts[1];
  // The resting height has to be read before the first start, because the texts move while they
  // enter and leave. The later checks compare with this value.
  const float place0 = asked0.object().transform().localPosition().y;
  core::Object& bar = anim.m_SideShowBar->object();
  const float towards = anim.m_MoveTowards->transform().localPosition().x;
  const float from = anim.m_MoveFrom->transform().localPosition().x;
  core::Object& card1 = *anim.mSideCard1;
  const float card1At = card1.transform().localPosition().x;

  anim.OnClickStartSideshowAnim();
  EXPECT_EQ(anim.mCurrentStatus, S::eSideShowRequested);
  EXPECT_TRUE(bar.activeSelf());
  w.run(0.1, 0.05);
  EXPECT_TRUE(asked0.object().activeSelf()) << "the first text enters after 0.1 s";
  EXPECT_EQ(asked0.text(), "SIDE SHOW");
  EXPECT_FALSE(asked1.object().activeSelf()) << "the next one 0.2 s later";
  // This makes 0.35 s since the start, just past the 0.3 s at which the second text enters.
  w.run(0.25, 0.05);
  EXPECT_TRUE(asked1.object().activeSelf());
  EXPECT_EQ(asked1.text(), "asked");
  EXPECT_NEAR(asked0.object().transform().localPosition().y, place0, 1e-3) << "risen to its place";
  // Now 1.55 s since the start, so the bar's move of 1.5 s is over.
  w.run(1.2, 0.05);
  EXPECT_NEAR(bar.transform().localPosition().x, towards, 1e-3) << "the bar reached its mark in 1.5 s";
  EXPECT_NE(card1.transform().localPosition().x, card1At) << "the side cards swap";
  // A second start changes nothing; accepted takes the asked texts out and the bar back.
  anim.OnClickStartSideshowAnim();
  anim.OnClickAccepted();
  // The previous status shows that accepting followed directly on the request, with nothing
  // recorded for the repeated start in between.
  EXPECT_EQ(anim.mPreviousStatus, S::eSideShowRequested);
  w.run(1.6, 0.05);
  EXPECT_FALSE(asked0.object().activeSelf());
  EXPECT_FALSE(asked1.object().activeSelf());
  EXPECT_NEAR(asked0.object().transform().localPosition().y, place0, 1e-3) << "back at its place for the next time";
  EXPECT_TRUE(anim.m_SideShowDataList[1].m_StatusTexts[1]->object().activeSelf());
  EXPECT_FALSE(bar.activeSelf()) << "the bar hides at the start mark";
  EXPECT_NEAR(bar.transform().localPosition().x, from, 1e-3);
  anim.OnClickAccepted();
  // Had the repeated accept been taken, the previous status would have moved on from the requested
  // one.
  EXPECT_EQ(anim.mPreviousStatus, S::eSideShowRequested) << "only once in a row";
  // The result plays the winner pictures over an image that fades after a second.
  anim.OnClickShowResult();
  tolvi::ui::Image& sequence = *anim.mSequenceImage;
  EXPECT_TRUE(sequence.object().activeSelf());
  // At 1.0 s the fade is only about to begin, hence the wide tolerance of 0.05. By 2.1 s the image
  // must be fully transparent.
  w.run(1.0, 0.05);
  EXPECT_NEAR(sequence.color().a, 1, 0.05);
  w.run(1.1, 0.05);
  EXPECT_NEAR(sequence.color().a, 0, 1e-3);
}

}  // namespace
}  // namespace TeenPatti::testing
