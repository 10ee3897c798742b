// The powers offline, fed as the server would: the bar and its grants, the icon stack and its
// clicks, the free daub, the golden ball, the double score and the extra time, with the clock and
// the ball in play paused and resumed as each answer says.
#include <gtest/gtest.h>

#include "bingo_all_super_power_click.h"
#include "bingo_ball_prefab.h"
#include "bingo_four_golden_button_click.h"
#include "bingo_golden_ball_pop_up_script.h"
#include "bingo_power_timer.h"
#include "bingo_super_power_stack.h"
#include "table_scene.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

// Plays whole power rounds against an offline table by handing it the server's answers and tapping
// icons and cells. A round runs in a fixed order: a daub's answer grants an icon, the icon's
// request is answered and opens a mode, a cell is tapped, and that cell's answer closes the mode
// and uses up the icon. The tests share the manager's boardNumberEnum, which decides what request
// a cell tap sends, and the superPowerCloneList that holds the icons. Time moves only when a test
// runs the world, so the run lengths are chosen to land inside or just after an animation.
constexpr const char* kPowers = "Bingo/Footer/Powers";

// Starts each test with a seated, running game and a six-second ball in play that carries the
// number of cell 0, so there is a ring to pause and a cell that can be daubed.
class PoweredTable : public TableScene {
 public:
  PoweredTable() {
    seatAndStart();
    ball(boardNumber(0), 6, 6);
  }
  SuperPowerStack& stack() { return *table().superPowers; }
  // A daub's answer that fills the bar and grants `power`, run until its icon sits on the stack.
  void grant(const std::string& power, int bar = 40) {
    receive("SELECT_BALL", {{"seatIndex", 0}, {"selectedBall", 99}, {"addScore", -1}, {"isSuperPower", true}, {"isFillBarFull", true},
                            {"typeOfSuperPower", power}, {"superPowerFillBar", bar}});
    world.run(0.6 + 0.3 + 0.45);
  }
  std::size_t sent(const std::string& name) const { return world.log.count("|| SendDataToSocket || " + name); }
  // Follows the manager's current pointer on each call, so a ball must be in play.
  BallPrefab& inPlay() { return *world.manager().ballPrefabScript; }
  BoardNumberEnum mode() { return world.manager().boardNumberEnum; }
  PowerTimer& powerTimer() { return *world.manager().powerTimer; }
  // Lists names from the oldest icon to the newest. An empty entry becomes "<gone>", so a dead
  // icon left in the list fails a comparison instead of being dereferenced.
  std::vector<std::string> icons() {
    std::vector<std::string> out;
    for (auto& icon : stack().superPowerCloneList) out.push_back(icon ? icon->superPowerName : "<gone>");
    return out;
  }
};

TEST(BingoPowers, AFullBarGrantsAnIconThatFliesOntoTheStackAndTheBarKeepsItsAmount) {
  PoweredTable s;
  // Sent by hand rather than through grant, because the checks below stop partway through the
  // animation.
  s.receive("SELECT_BALL", {{"seatIndex", 0}, {"selectedBall", 99}, {"addScore", -1}, {"isSuperPower", true}, {"isFillBarFull", true},
                            {"typeOfSuperPower", "ExtraTime"}, {"superPowerFillBar", 40}});
  EXPECT_TRUE(s.world.shown("Bingo/Footer/LeftSide/Full"));
  // At 0.55 s the bar is nearly full and the icon must not exist yet; 0.1 s later the icon is
  // there and the bar has dropped back to nearly empty.
  s.world.run(0.55);
  EXPECT_GT(s.table().footerFillBar->fillAmount(), 0.85f);
  EXPECT_TRUE(s.icons().empty());
  s.world.run(0.1);
  ASSERT_EQ(s.icons(), std::vector<std::string>{"ExtraTime"});
  EXPECT_LT(s.table().footerFillBar->fillAmount(), 0.1f);
  s.world.run(0.8);
  // The server's amount is a percentage: 40 ends as a fill of 0.4.
  EXPECT_NEAR(s.table().footerFillBar->fillAmount(), 0.4f, 1e-4);
  AllSuperPowerClick& icon = *s.stack().superPowerCloneList[0];
  EXPECT_EQ(icon.object().parent(), s.stack().noPowerShowBtn.get());
  EXPECT_EQ(icon.superPowerImage->sprite(), s.stack().extraTimer);

  // A second grant stacks 10 lower and on top.
  s.grant("FreeDaub");
  ASSERT_EQ(s.icons(), (std::vector<std::string>{"ExtraTime", "FreeDaub"}));
  auto* second = &s.stack().superPowerCloneList[1]->object();
  EXPECT_EQ(tolvi::ui::rectOf(second)->anchoredPosition().y, -10);
  EXPECT_EQ(tolvi::ui::rectOf(&icon.object())->anchoredPosition().y, 0);
  // The last child is the topmost one, which is why the newest icon gets the tap.
  EXPECT_EQ(s.stack().noPowerShowBtn->children().back(), second);

  // A daub's answer while the bar runs to full keeps the grant; the bar ends on the newer amount.
  s.receive("SELECT_BALL", {{"seatIndex", 0}, {"selectedBall", 99}, {"addScore", -1}, {"isSuperPower", true},
                            {"typeOfSuperPower", "DoubleScore"}, {"superPowerFillBar", 10}});
  // Stops inside the 0.6 s run to full, so the next answer arrives while the DoubleScore grant is
  // still pending.
  s.world.run(0.2);
  s.answer(99, -1);  // its bar: 40
  // 0.2 s have passed already, so 0.4 s completes the run to full; the other two terms are the
  // same settling time as in grant.
  s.world.run(0.4 + 0.3 + 0.45);
  ASSERT_EQ(s.icons().size(), 3u);
  EXPECT_EQ(s.icons().back(), "DoubleScore");
  s.world.run(0.3);
  // 0.4 is the later answer's 40; the grant's own amount of 10 would have given 0.1.
  EXPECT_NEAR(s.table().footerFillBar->fillAmount(), 0.4f, 1e-4);
  // Takes the top icon away so that FreeDaub is uppermost again for the taps below.
  s.stack().DestroySuperPower("DoubleScore");
  s.world.run(0.45);

  // The glow, restarted as the icon settled 0.45 s ago, swells after 1.5 s and then sinks.
  auto& glow = s.stack().superPowerGlowImage->transform();
  // With 0.45 s already gone this reaches 2.7 s after the restart, 1.2 s past the wait, near the
  // peak. The next 0.7 s bring it to 3.4 s, when the glow has sunk.
  s.world.run(1.5 - 0.45 + 1.2);
  EXPECT_NEAR(glow.localScale().x, 1.1f, 0.05f);
  s.world.run(0.7);
  EXPECT_LT(glow.localScale().x, 0.6f);

  // Each icon's click sends its picture's request (the newest, on top, takes the tap); every
  // click sends; a name without a picture sends nothing.
  ASSERT_TRUE(s.world.driver.tap(std::string(kPowers) + "/FreeDaub"));
  ASSERT_TRUE(s.world.driver.tap(std::string(kPowers) + "/FreeDaub"));
  EXPECT_EQ(s.sent("FREE_DAUB"), 2u);
  // Called directly because the FreeDaub icon lies over this one and would take a tap.
  icon.AllPowerButtonClick();
  EXPECT_EQ(s.sent("EXTRA_TIME"), 1u);
  s.grant("Shield");
  ASSERT_EQ(s.icons().back(), "Shield");
  EXPECT_EQ(s.stack().superPowerCloneList.back()->superPowerImage->sprite(), nullptr);
  s.stack().superPowerCloneList.back()->AllPowerButtonClick();
  EXPECT_TRUE(s.world.log.contains("sends nothing: Shield"));
}

// The stack starts as FreeDaub, ExtraTime, FreeDaub, DoubleScore, so removing simply the top icon,
// or the oldest of the name, would give a different list from the one expected.
TEST(BingoPowers, UsingAPowerRemovesTheNewestIconOfItsNameSoTheOthersKeepTheirRequests) {
  PoweredTable s;
  s.grant("FreeDaub");
  s.grant("ExtraTime");
  s.grant("FreeDaub");
  s.grant("DoubleScore");
  // The free daub used: the newer free-daub icon goes, the double score on top stays.
  s.receive("FREE_DAUB", {{"seatIndex", 0}, {"freeDaub", true}, {"isDestroy", true}, {"remainingTime", 5}});
  EXPECT_EQ(s.icons(), (std::vector<std::string>{"FreeDaub", "ExtraTime", "DoubleScore"}));
  s.receive("EXTRA_TIME", {{"seatIndex", 0}, {"totalTime", 70}, {"addTime", 0}, {"superPowerFillBar", 0}});
  EXPECT_EQ(s.icons(), (std::vector<std::string>{"FreeDaub", "DoubleScore"}));
  // The tap proves that the surviving icon still sends its own request after two removals beneath
  // it.
  ASSERT_TRUE(s.world.driver.tap(std::string(kPowers) + "/DoubleScore"));
  EXPECT_EQ(s.sent("DOUBLE_SCORE"), 1u);
  // DoubleScore was fourth and is now second, so it must have moved up to the second place's
  // offset of -10.
  EXPECT_EQ(tolvi::ui::rectOf(&s.stack().superPowerCloneList[1]->object())->anchoredPosition().y, -10);
  // A power none of whose icons is held removes nothing.
  s.receive("SELECT_GOLDEN_BALL", {{"seatIndex", 0}, {"selectedBall", 99}, {"addScore", -1}});
  EXPECT_EQ(s.icons().size(), 2u);
  EXPECT_TRUE(s.world.log.contains("no icon of the used power to remove: GoldenBall"));
}

TEST(BingoPowers, AFreeDaubPausesTheBallAndTheClockAndItsCellShowsTheStar) {
  // The two values stand for a ball with time left to resume and one that is practically over when
  // the free daub ends.
  for (float remaining : {3.0f, 0.02f}) {
    SCOPED_TRACE(remaining);
    PoweredTable s;
    s.grant("FreeDaub");
    s.world.manager().MainTimer(90);
    s.world.run(0.5);
    ASSERT_TRUE(s.inPlay().ringRunning());
    s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_FREE_DAUB;  // as the icon's click leaves it
    // isDestroy is false here, so the icon must outlast this answer and go only when the cell's
    // answer arrives.
    s.receive("FREE_DAUB", {{"seatIndex", 0}, {"freeDaub", true}, {"isDestroy", false}, {"remainingTime", 5}});
    EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_FREE_DAUB);
    // A free daub stops both the ball's ring and the game clock, unlike the double score, which
    // leaves the clock running.
    EXPECT_FALSE(s.inPlay().ringRunning());
    EXPECT_FALSE(s.clock().running());
    EXPECT_TRUE(s.world.shown("Bingo/PowerPanels/FreeDaub/Banner"));
    EXPECT_FALSE(s.world.shown("Bingo/SecondHeader"));
    EXPECT_FALSE(s.world.shown("Bingo/Profiles"));
    // Just over one second, so the power timer has stepped from 5 to 4.
    s.world.run(1.15);
    EXPECT_EQ(s.world.text("Bingo/PowerPanels/FreeDaubTimer/Text"), "4");
    EXPECT_NEAR(s.table().freeDaubAnim->transform().localScale().x, 1.3f, 0.05f);
    EXPECT_EQ(s.icons().size(), 1u);  // not used up yet

    const int n = boardNumber(8);  // never called: the free daub takes any cell
    ASSERT_TRUE(s.world.driver.tap(path::cell(8)));
    EXPECT_EQ(s.sent("SELECT_FREE_DAUB"), 1u);
    // This answer closes the mode and restarts both timers from its own values: 75 for the clock,
    // `remaining` for the ball. isBingo lights the claim button.
    s.receive("SELECT_FREE_DAUB", {{"seatIndex", 0}, {"selectedBall", n}, {"addScore", 10}, {"globalTimer", 75},
                                   {"remainingsendBallTimer", remaining}, {"superPowerFillBar", 20}, {"isBingo", true}});
    EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_BALL);
    EXPECT_TRUE(s.world.shown(path::cell(8) + "/Star"));
    EXPECT_FALSE(s.world.shown(path::cell(8) + "/Number"));
    EXPECT_FALSE(s.world.shown("Bingo/PowerPanels/FreeDaub"));
    EXPECT_TRUE(s.world.shown("Bingo/SecondHeader"));
    EXPECT_TRUE(s.icons().empty());
    EXPECT_TRUE(s.claim().lit());
    EXPECT_FALSE(s.world.shown(path::kAddScore));
    EXPECT_FALSE(s.world.shown(path::kDaubType));
    EXPECT_FALSE(s.world.manager().powerTimer->running());
    s.world.run(0.15);
    // 75 s read as 1:15; the clock had been started at 90, so the value must come from the answer.
    EXPECT_EQ(s.world.text(path::kTime), "1:15");
    if (remaining > 0.03f) {
      EXPECT_TRUE(s.inPlay().ringRunning());
      // 3 of 6 s is a fill of 0.5, and the 0.15 s since then take off 0.025, so about 0.475 is
      // expected.
      EXPECT_NEAR(s.inPlay().fill(), 0.5f - 0.15f / 6, 0.02f);  // on from the answer's 3 of 6 s
    } else {
      EXPECT_EQ(s.inPlay().object().parent(), s.balls().ballParent.get());  // straight into the strip
    }
  }
}

TEST(BingoPowers, AGoldenBallIsChosenFromTheOfferThenPlacedOnTheBoard) {
  PoweredTable s;
  s.grant("GoldenBall");
  s.world.manager().MainTimer(50);
  s.world.run(1.2);
  const json choices = {{{"ballNumber", 7}, {"ballType", "B"}}, {{"ballNumber", 22}, {"ballType", "I"}}, {{"ballNumber", 61}, {"ballType", "O"}}};
  // Opens the first of two stages: picking a ball from the offer. The icon is kept, since
  // isDestroy is false, and is used up only after the second stage.
  s.receive("GOLDEN_BALL", {{"seatIndex", 0}, {"goldenBall", true}, {"isDestroy", false}, {"remainingTime", 8}, {"lisOfGoldenBalls", choices}});
  EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_GOLDEN_BALL);
  EXPECT_FALSE(s.clock().running());
  EXPECT_FALSE(s.inPlay().ringRunning());
  EXPECT_TRUE(s.world.shown("Bingo/PowerPanels/GoldPanel"));
  EXPECT_FALSE(s.world.shown("Bingo/GamePlay"));
  auto offered = s.table().goldenBallInstantiateParent->children();
  ASSERT_EQ(offered.size(), 3u);
  auto* middle = offered[1]->getComponent<FourGoldenButtonClick>();
  EXPECT_EQ(middle->glodenBallNumber, 22);
  EXPECT_EQ(middle->ballImage->sprite(), s.balls().yellowBall);
  const float paused = s.clock().configTime;
  s.world.run(1.2);
  // The offer's own countdown, 8 s less the first full second.
  EXPECT_EQ(s.world.text("Bingo/PowerPanels/GoldPanel/Timer"), "7");
  // Last use of `middle`: the next answer empties the offer, and the button goes with it.
  s.world.driver.tap(middle->object().path());
  EXPECT_EQ(s.sent("GOLDEN_BALL_FROM_FOUR"), 1u);

  s.receive("GOLDEN_BALL_FROM_FOUR", {{"seatIndex", 0}, {"ballType", "I"}, {"ballNumber", 22}});
  // The mode is unchanged by the choice, because the chosen ball still has to be placed on a cell.
  EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_GOLDEN_BALL);
  EXPECT_TRUE(s.world.shown("Bingo/GamePlay"));
  EXPECT_FALSE(s.world.shown("Bingo/PowerPanels/GoldPanel"));
  EXPECT_TRUE(s.world.shown("Bingo/PowerPanels/GoldenBallTop"));
  EXPECT_FALSE(s.world.shown(path::kBingoButton));
  EXPECT_FALSE(s.world.shown("Bingo/Profiles"));
  // The chosen ball is shown as a clone in the footer for as long as it waits to be placed.
  ASSERT_TRUE(s.table().instantiateFooterClone);
  EXPECT_EQ(s.world.text(std::string(kPowers) + "/FooterGoldenBall/Number"), "22");
  EXPECT_FALSE(s.world.manager().powerTimer->running());
  EXPECT_TRUE(s.table().goldenBallInstantiateParent->children().empty());
  s.world.run(20);  // placing has no time limit
  EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_GOLDEN_BALL);

  ASSERT_TRUE(s.world.driver.tap(path::cell(6)));
  EXPECT_EQ(s.sent("SELECT_GOLDEN_BALL"), 1u);
  // Ends the second stage: the board returns to plain daubs, the hidden parts come back, the ring
  // resumes and the icon is used.
  s.receive("SELECT_GOLDEN_BALL", {{"seatIndex", 0}, {"selectedBall", boardNumber(6)}, {"addScore", 30}, {"daubType", "PERFECT"},
                                   {"globalTimer", 44}, {"remainingsendBallTimer", 2}, {"superPowerFillBar", 10}});
  EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_BALL);
  EXPECT_TRUE(s.world.shown(path::cell(6) + "/Daub"));
  EXPECT_TRUE(s.world.shown(path::kBingoButton));
  EXPECT_TRUE(s.world.shown("Bingo/Profiles"));
  EXPECT_TRUE(s.world.shown(path::kDaubType));
  EXPECT_TRUE(s.inPlay().ringRunning());
  EXPECT_TRUE(s.icons().empty());
  // The clone is still there right after the answer and is gone 0.15 s later, so code that runs on
  // this answer may still find it.
  EXPECT_TRUE(s.table().instantiateFooterClone);
  s.world.run(0.15);
  EXPECT_FALSE(s.table().instantiateFooterClone);
  EXPECT_EQ(s.world.text(path::kTime), "0:44");
  EXPECT_GT(paused, 10);
}

// Even with goldenBall false the clock stops and the offer is built, but the panel stays hidden
// and its countdown text stays empty.
TEST(BingoPowers, AGoldenBallWithoutThePowerFillsTheHiddenPanelAndItsTimerDoesNotCount) {
  PoweredTable s;
  s.world.manager().MainTimer(50);
  s.world.run(0.2);
  s.receive("GOLDEN_BALL", {{"seatIndex", 0}, {"goldenBall", false}, {"remainingTime", 8},
                            {"lisOfGoldenBalls", {{{"ballNumber", 7}, {"ballType", "B"}}}}});
  EXPECT_FALSE(s.clock().running());
  EXPECT_EQ(s.table().footerFillBar->fillAmount(), 0);
  EXPECT_FALSE(s.world.shown("Bingo/PowerPanels/GoldPanel"));
  EXPECT_EQ(s.table().goldenBallInstantiateParent->children().size(), 1u);
  s.world.run(3);
  EXPECT_EQ(s.world.text("Bingo/PowerPanels/GoldPanel/Timer"), "");
  // An empty offer is logged and makes no choice.
  s.receive("GOLDEN_BALL", {{"seatIndex", 0}, {"goldenBall", true}, {"remainingTime", 8}, {"lisOfGoldenBalls", json::array()}});
  EXPECT_TRUE(s.world.log.contains("no golden ball to choose"));
  EXPECT_TRUE(s.table().goldenBallInstantiateParent->children().empty());
}

TEST(BingoPowers, ADoubleScoreWithOrWithoutTimeKeepsTheClockRunningUntilItsCellIsPicked) {
  struct Case {
    bool timed;
    bool timerShown;
  };
  // The doubleScore flag decides only whether a countdown is shown and runs; the mode opens in
  // both cases.
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.timed);
    PoweredTable s;
    s.grant("DoubleScore");
    s.world.manager().MainTimer(60);
    // Set by hand in place of the icon's click, which a real round would begin with.
    s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_DOUBLE_SCORE;
    s.receive("DOUBLE_SCORE", {{"seatIndex", 0}, {"doubleScore", c.timed}, {"remainingTime", 6}});
    EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_DOUBLE_SCORE);
    EXPECT_EQ(s.world.shown("Bingo/PowerPanels/DoubleScoreTimer"), c.timerShown);
    EXPECT_TRUE(s.world.shown("Bingo/PowerPanels/DoubleScoreTop"));
    EXPECT_EQ(s.world.manager().powerTimer->running(), c.timed);
    s.world.run(1.15);
    EXPECT_TRUE(s.clock().running());
    // The icon survives the opening answer and is used by the cell's answer below.
    EXPECT_EQ(s.icons().size(), 1u);
    ASSERT_TRUE(s.world.driver.tap(path::cell(0)));
    EXPECT_EQ(s.sent("SELECT_DOUBLE_SCORE"), 1u);
    s.receive("SELECT_DOUBLE_SCORE", {{"seatIndex", 0}, {"selectedBall", boardNumber(0)}, {"addScore", 60}, {"superPowerFillBar", 5}});
    EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_BALL);
    EXPECT_TRUE(s.world.shown(path::cell(0) + "/Daub"));
    EXPECT_FALSE(s.world.shown("Bingo/PowerPanels/DoubleScoreTop"));
    EXPECT_FALSE(s.world.shown("Bingo/PowerPanels/DoubleScoreTimer"));
    EXPECT_TRUE(s.icons().empty());
    EXPECT_FALSE(s.world.shown(path::kDaubType));
    // The score label needs a moment to appear, so it is read 0.3 s after the answer.
    s.world.run(0.3);
    EXPECT_EQ(s.world.text(path::kAddScore), "+60");
  }
  // The power timer's end: the board back to plain daubs, the icon kept.
  PoweredTable s;
  s.grant("DoubleScore");
  s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_DOUBLE_SCORE;
  s.receive("DOUBLE_SCORE", {{"seatIndex", 0}, {"doubleScore", true}, {"remainingTime", 2}});
  // Runs well past the 2 s limit, so the mode must have closed by itself with no cell picked.
  s.world.run(3.2);
  EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_BALL);
  EXPECT_FALSE(s.world.shown("Bingo/PowerPanels/DoubleScoreTop"));
  EXPECT_EQ(s.icons().size(), 1u);
  // A claim with the double score on ends it and uses its icon.
  s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_DOUBLE_SCORE;
  s.receive("BINGO", {{"seatIndex", 0}, {"addScore", 50}, {"bingoType", "Bingos"}, {"isDoubleScoreActive", true}, {"bingoIndexes", json::array()}});
  EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_BALL);
  EXPECT_TRUE(s.icons().empty());
}

TEST(BingoPowers, ExtraTimeFliesItsSecondsToTheClockWhichRestartsFromTheAnswersTotal) {
  PoweredTable s;
  s.grant("ExtraTime");
  s.world.manager().MainTimer(40);
  s.world.run(2.15);
  // The clock must end on totalTime, not on a sum: started at 40 and run for about 2 s, adding 10
  // would give roughly 48, while 75 gives 1:15. addTime is only what the flying label shows.
  s.receive("EXTRA_TIME", {{"seatIndex", 0}, {"totalTime", 75}, {"addTime", 10}, {"superPowerFillBar", 30}});
  EXPECT_TRUE(s.icons().empty());
  EXPECT_NEAR(s.table().footerFillBar->fillAmount(), 0.3f, 1e-4);
  s.world.frame();
  s.world.frame();
  EXPECT_EQ(s.world.text("Bingo/PowerPanels/ExtraTime"), " + 10Seconds");
  EXPECT_EQ(s.table().addTimer, 10);
  EXPECT_FALSE(s.clock().running());
  // The clock stays stopped until the label's animation is over, which falls between 0.8 s and
  // 0.95 s after the two frames.
  s.world.run(0.8);
  EXPECT_FALSE(s.clock().running());  // the shrink still runs
  s.world.run(0.15);
  EXPECT_TRUE(s.clock().running());
  s.world.run(0.15);
  EXPECT_EQ(s.world.text(path::kTime), "1:15");
  // No seconds to add: nothing moves and the clock keeps running.
  s.receive("EXTRA_TIME", {{"seatIndex", 0}, {"totalTime", 70}, {"addTime", 0}});
  s.world.frame();
  EXPECT_TRUE(s.clock().running());
}

}  // namespace
}  // namespace Bingo::testing
