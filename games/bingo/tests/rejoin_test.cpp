// The table rebuilt from a REJOIN snapshot, offline: the countdown or the clock, the board and its
// marks by cell position, the icons, each active power, the finished game, and snapshots whose
// lists and board do not fit the scene.
#include <gtest/gtest.h>

#include "bingo_all_super_power_click.h"
#include "bingo_ball_prefab.h"
#include "bingo_game_start_handler.h"
#include "bingo_power_timer.h"
#include "bingo_super_power_stack.h"
#include "table_scene.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

// Builds a sendBallList with the newest ball first. Only that one gets the remaining time; the
// older ones get 0, as their turn is over.
json balls(std::initializer_list<int> newestFirst, float remaining = 4) {
  json out = json::array();
  bool first = true;
  for (int n : newestFirst) {
    // Fifteen numbers share a letter: (15 - 1) / 15 is 0 for B, (16 - 1) / 15 is 1 for I, and 75
    // gives 4 for O. The % 5 keeps the index inside the array for numbers above 75.
    static const char* letters[] = {"B", "I", "N", "G", "O"};
    out.push_back({{"ballNumber", n}, {"ballType", letters[(n - 1) / 15 % 5]}, {"totalTime", 6}, {"remainingTime", first ? remaining : 0}});
    first = false;
  }
  return out;
}

// A running match at 40 s with three balls, no power, edited by `edit`.
json snapshot(const std::function<void(json&)>& edit = {}) {
  // The defaults describe a plain state that tests change one field at a time: no marks, icons or
  // active power, 60 points on the bar, and cells 0 to 2 called but not daubed.
  json s = {
      {"table", {{"tableId", "bingo-table-0042beef"}, {"totalTime", 40}, {"board", sampleBoard()},
                 {"playersArray", {{{"userId", kUserId}, {"userName", "Meera"}, {"seatIndex", 0}},
                                   {{"userId", "bot-1"}, {"userName", "Rival"}, {"seatIndex", 1}}}}}},
      {"user", {{"userId", kUserId}, {"userScore", 130}, {"selectedBalls", json::array()}, {"starBalls", json::array()},
                {"bingoIndexesArray", json::array()}, {"listOfSuperPowers", json::array()}, {"listOfGoldenBall", json::array()},
                {"pointsOfSuperPowers", 60}, {"isGameFinished", false}}},
      {"sendBallList", balls({boardNumber(2), boardNumber(1), boardNumber(0)})},
      {"isBingo", false},
      {"isFillBarFull", false},
      {"superPower", {{"isSuperPower", false}, {"powerName", ""}, {"powerRemainingTime", 0}}},
      {"RemainingGameStartTimer", 0},
      {"Message", ""},
  };
  // The edit runs last, so it can replace any default; an empty function leaves the snapshot as
  // built.
  if (edit) edit(s);
  return s;
}

// A table scene that also keeps the sounds the table reports, each as source:clip, for example
// stop:timeUp or timeUp:timeUpSound.
class RejoinScene : public TableScene {
 public:
  RejoinScene() {
    // Both views are copied into a string, because the entry is read long after the callback has
    // returned.
    table().onSound = [this](std::string_view source, std::string_view clip) { sounds.push_back(std::string(source) + ":" + std::string(clip)); };
  }
  void rejoin(const json& data) {
    // Cleared before the message, so played() tells of this rejoin and what follows it, not of the
    // match before.
    sounds.clear();
    receive("REJOIN", data);
  }
  bool played(const std::string& what) const { return std::find(sounds.begin(), sounds.end(), what) != sounds.end(); }
  BoardNumberEnum mode() { return world.manager().boardNumberEnum; }
  PowerTimer& powerTimer() { return *world.manager().powerTimer; }
  std::vector<std::string> sounds;
};

// Starts from a match already in play with ball 70 answered, so the snapshot has to replace
// existing state and not merely fill an empty table.
TEST(BingoRejoin, ARunningMatchComesBackWithItsSeatsClockBoardMarksBarAndBalls) {
  RejoinScene s;
  s.seatAndStart();
  s.ball(70);
  s.answer(70, 10);
  s.rejoin(snapshot([](json& j) {
    // These values are cell positions, not ball numbers: 0 and 6 mean the first and the seventh
    // cell, whatever number stands there.
    j["user"]["selectedBalls"] = {0, 6};
    j["user"]["starBalls"] = {7};
    j["user"]["bingoIndexesArray"] = {20, 21, 22, 23, 24};
    j["user"]["listOfSuperPowers"] = {"ExtraTime", "FreeDaub"};
    j["isBingo"] = true;
    j["isFillBarFull"] = true;
  }));
  EXPECT_EQ(s.world.text(path::kTableId), "#0042beef");
  EXPECT_EQ(s.world.text("Bingo/Profiles/OpponentProfile/Name"), "Rival");
  EXPECT_EQ(s.mode(), BoardNumberEnum::SELECT_BALL);
  EXPECT_EQ(s.world.text(path::kSelfScore), "130");
  EXPECT_EQ(s.world.text(path::kOpponentScore), "");  // until the next USERS_SCORE
  for (int i = 0; i < 25; ++i) EXPECT_EQ(s.world.text(path::cell(i) + "/Number"), std::to_string(boardNumber(i))) << i;
  // The marks go by position: 0 and 6 daubed, 7 starred, the last row a Bingo.
  for (int i : {0, 6}) {
    // A restored daub has three parts: the mark, the changed number colour and a button that no
    // longer takes taps.
    EXPECT_TRUE(s.world.shown(path::cell(i) + "/Daub")) << i;
    EXPECT_EQ(s.cell(i).ballNumberText->color(), SelectButtonClick::kDaubedNumber);
    EXPECT_FALSE(s.cell(i).clickableButton->interactable());
  }
  // A star takes the place of the number, where a daub leaves it and only recolours it.
  EXPECT_TRUE(s.world.shown(path::cell(7) + "/Star"));
  EXPECT_FALSE(s.world.shown(path::cell(7) + "/Number"));
  EXPECT_TRUE(s.world.shown(path::cell(22) + "/BingoMark"));
  EXPECT_FALSE(s.world.shown(path::cell(22) + "/Number"));
  // The Bingo mark must be the last child of its cell, behind which the other marks come in the
  // child order.
  EXPECT_EQ(s.cell(22).object().children().back(), &s.cell(22).bingoImage->object());
  // A cell that the snapshot does not mark stays open to taps.
  EXPECT_TRUE(s.cell(3).clickableButton->interactable());
  // 70 % 25 is 20, which is neither 0 nor 6, so this comes down to cell 20 carrying no daub.
  EXPECT_FALSE(s.world.shown(path::cell(70 % 25) + "/Daub") && 70 % 25 != 0 && 70 % 25 != 6);
  // Cell 12 has its star although the snapshot lists only 7 in starBalls.
  EXPECT_TRUE(s.world.shown(path::cell(12) + "/Star"));
  // Icons oldest first under the stack, the bar and its label, the claim lit.
  auto& stack = *s.table().superPowers;
  ASSERT_EQ(stack.superPowerCloneList.size(), 2u);
  EXPECT_EQ(stack.superPowerCloneList[1]->superPowerName, "FreeDaub");
  EXPECT_EQ(stack.superPowerCloneList[1]->object().parent(), stack.noPowerShowBtn.get());
  // The bar takes the points as a share of 100: the default 60 gives 0.6.
  EXPECT_NEAR(s.table().footerFillBar->fillAmount(), 0.6f, 1e-4);
  EXPECT_TRUE(s.world.shown("Bingo/Footer/LeftSide/Full"));
  EXPECT_TRUE(s.claim().lit());
  EXPECT_TRUE(s.buttonOn());
  // The balls: the newest at the launcher with its ring running, the two before in the strip.
  ASSERT_TRUE(s.world.manager().ballPrefabScript);
  // The list starts with boardNumber(2), so that is the ball in play; the other two of the three
  // go to the strip.
  EXPECT_EQ(s.world.manager().ballPrefabScript->sendBallResponseOnBall.ballNumber, boardNumber(2));
  EXPECT_EQ(s.balls().ballParent->childCount(), 2);
  // Less than a second passes here, so the clock must still show the full 40 s.
  s.world.run(0.2);
  EXPECT_TRUE(s.world.manager().ballPrefabScript->ringRunning());
  EXPECT_EQ(s.world.text(path::kTime), "0:40");
  EXPECT_TRUE(s.played("stop:timeUp"));
  EXPECT_FALSE(s.world.shown(path::kLoader));
  // After 1.7 s in all, the first icon must have reached its full scale.
  s.world.run(1.5);
  EXPECT_NEAR(stack.superPowerCloneList[0]->transform().localScale().x, 1.0f, 1e-4);
}

// Three separate scenes, one for each state in which a snapshot can find the match clock: not yet
// started, nearly over, and over.
TEST(BingoRejoin, TheCountdownTheLastSecondsAndAFinishedGame) {
  {
    SCOPED_TRACE("countdown of 3");
    RejoinScene s;
    s.rejoin(snapshot([](json& j) { j["RemainingGameStartTimer"] = 3; }));
    EXPECT_TRUE(s.world.shown(path::kGameStart));
    EXPECT_TRUE(s.played("stop:music"));
    s.world.run(1.5);  // the picture grows in 0.4 s, then a digit a second
    EXPECT_EQ(s.world.start().countDown, 1);
    EXPECT_FALSE(s.clock().running());
    // This makes 4.0 s in total. The growth of 0.4 s and three digits of a second each take 3.4 s,
    // so the go has been reached.
    s.world.run(2.5);
    EXPECT_TRUE(s.world.start().reachedGo());
    s.world.run(0.2);
    EXPECT_TRUE(s.clock().running());
    // With 40 s on the clock only 0:40 fits this prefix; 0:39 would fail. The countdown must
    // therefore not use up match time.
    EXPECT_EQ(s.world.text(path::kTime).substr(0, 3), "0:4");
  }
  {
    SCOPED_TRACE("8 s left");
    RejoinScene s;
    // With 8 s left the time-up sound has to start from the snapshot itself, and no countdown
    // panel may appear.
    s.rejoin(snapshot([](json& j) { j["table"]["totalTime"] = 8; }));
    EXPECT_TRUE(s.played("timeUp:timeUpSound"));
    EXPECT_FALSE(s.world.shown(path::kGameStart));
    s.world.run(0.15);
    EXPECT_EQ(s.world.text(path::kTime), "0:08");
  }
  {
    SCOPED_TRACE("finished");
    RejoinScene s;
    s.rejoin(snapshot([](json& j) {
      j["table"]["totalTime"] = 0;
      j["user"]["isGameFinished"] = true;
      j["user"]["listOfSuperPowers"] = {"GoldenBall"};
      // Six balls with no time left: with none in play, all six go to the strip and the launcher
      // stays empty, unlike the running match, which keeps its newest ball out.
      j["sendBallList"] = balls({5, 20, 35, 50, 65, 3}, 0);
      j["Message"] = "Time Over";
    }));
    EXPECT_EQ(s.balls().ballParent->childCount(), 6);
    EXPECT_FALSE(s.world.manager().ballPrefabScript);
    EXPECT_EQ(s.world.text(path::kTimeOver), "Time Over");
    EXPECT_FALSE(s.buttonOn());
    EXPECT_TRUE(s.played("stop:all"));
    EXPECT_TRUE(s.played("clear:timeUp"));
    // The icon is still restored after the game has finished, but it must not take taps.
    auto& newest = *s.table().superPowers->superPowerCloneList.back();
    EXPECT_FALSE(newest.object().getComponent<tolvi::ui::Button>()->interactable());
  }
}

// A power's remaining time and flags decide which views come back, whether the match clock is
// paused and whether the power's own timer runs.
TEST(BingoRejoin, EachActivePowerIsRestoredWithItsModeViewsAndTimers) {
  // The paths in shown must be visible and those in hidden must not be, shortly after the rejoin.
  // A null sound means that the row checks no sound.
  struct Case {
    const char* name;
    json power;
    json goldenBalls;
    BoardNumberEnum mode;
    bool clockRuns, powerTimerRuns;
    std::vector<const char*> shown, hidden;
    const char* sound;
  };
  const json oneGolden = {{{"ballNumber", 22}, {"ballType", "I"}}};
  const json fourGolden = {{{"ballNumber", 3}, {"ballType", "B"}}, {{"ballNumber", 22}, {"ballType", "I"}},
                           {{"ballNumber", 40}, {"ballType", "N"}}, {{"ballNumber", 61}, {"ballType", "O"}}};
  // Free daub with 5 s pauses the match clock and runs its timer; at -1 the mode returns without
  // banner or timer and the clock runs. A chosen golden ball shows the board and no timer even
  // with 4 s given, while choosing among four hides the board. For double score, doubleScoreNoTime
  // is true in the row with a timer and false in the one without. An unknown name falls back to
  // ordinary play.
  const Case cases[] = {
      {"free daub with 5 s", {{"isSuperPower", true}, {"powerName", "FreeDaub"}, {"powerRemainingTime", 5}}, json::array(),
       BoardNumberEnum::SELECT_FREE_DAUB, false, true, {"Bingo/PowerPanels/FreeDaub", "Bingo/PowerPanels/FreeDaubTimer"},
       {"Bingo/SecondHeader", "Bingo/Profiles"}, "stop:timeUp"},
      {"free daub at -1", {{"isSuperPower", true}, {"powerName", "FreeDaub"}, {"powerRemainingTime", -1}}, json::array(),
       BoardNumberEnum::SELECT_FREE_DAUB, true, false, {"Bingo/SecondHeader"}, {"Bingo/PowerPanels/FreeDaub"}, "timeUp:timeUpSound"},
      {"golden ball chosen",
       {{"isSuperPower", true}, {"powerName", "GoldenBall"}, {"powerRemainingTime", 4}, {"isGoldenBallSelected", true}}, oneGolden,
       BoardNumberEnum::SELECT_GOLDEN_BALL, false, false, {"Bingo/GamePlay", "Bingo/Footer/Powers/FooterGoldenBall"},
       {path::kBingoButton, "Bingo/PowerPanels/GoldPanel", "Bingo/Profiles"}, nullptr},
      {"golden ball choosing", {{"isSuperPower", true}, {"powerName", "GoldenBall"}, {"powerRemainingTime", 6}}, fourGolden,
       BoardNumberEnum::SELECT_GOLDEN_BALL, false, true, {"Bingo/PowerPanels/GoldPanel"}, {"Bingo/GamePlay"}, nullptr},
      {"double score with time",
       {{"isSuperPower", true}, {"powerName", "DoubleScore"}, {"powerRemainingTime", 6}, {"doubleScoreNoTime", true}}, json::array(),
       BoardNumberEnum::SELECT_DOUBLE_SCORE, true, true, {"Bingo/PowerPanels/DoubleScoreTimer", "Bingo/PowerPanels/DoubleScoreTop"}, {},
       "stop:timeUp"},
      {"double score without time",
       {{"isSuperPower", true}, {"powerName", "DoubleScore"}, {"powerRemainingTime", 0}, {"doubleScoreNoTime", false}}, json::array(),
       BoardNumberEnum::SELECT_DOUBLE_SCORE, true, false, {"Bingo/PowerPanels/DoubleScoreTop"}, {"Bingo/PowerPanels/DoubleScoreTimer"},
       nullptr},
      {"an unknown power", {{"isSuperPower", true}, {"powerName", "Shield"}, {"powerRemainingTime", 6}}, json::array(),
       BoardNumberEnum::SELECT_BALL, true, false, {}, {"Bingo/PowerPanels/GoldPanel"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RejoinScene s;
    // Sets ordinary play first, so a power mode found afterwards can only come from the snapshot.
    s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_BALL;
    s.rejoin(snapshot([&](json& j) {
      j["superPower"] = c.power;
      j["user"]["listOfGoldenBall"] = c.goldenBalls;
    }));
    EXPECT_EQ(s.mode(), c.mode);
    s.world.run(0.15);
    EXPECT_EQ(s.clock().running(), c.clockRuns);
    // Both conditions must hold for a true row. The golden ball choice and the timed double score
    // expect true as well, so isFreeDaub is set for them too, not just for the free daub.
    EXPECT_EQ(s.powerTimer().running() && s.powerTimer().isFreeDaub, c.powerTimerRuns);
    for (const char* p : c.shown) EXPECT_TRUE(s.world.shown(p)) << p;
    for (const char* p : c.hidden) EXPECT_FALSE(s.world.shown(p)) << p;
    if (c.sound != nullptr) {
      EXPECT_TRUE(s.played(c.sound)) << c.sound;
    }
    // The ball in play runs its ring under every power.
    ASSERT_TRUE(s.world.manager().ballPrefabScript);
    EXPECT_TRUE(s.world.manager().ballPrefabScript->ringRunning());
    // The extra checks are chosen by the row's name, so this text has to stay equal to the name in
    // the table above.
    if (std::string(c.name) == "golden ball choosing") {
      EXPECT_EQ(s.table().goldenBallInstantiateParent->childCount(), 4);
      // With the 0.15 s already run this makes 1.15 s, so one whole second is gone and 6 becomes
      // 5.
      s.world.run(1.0);
      EXPECT_EQ(s.world.text("Bingo/PowerPanels/GoldPanel/Timer"), "5");
    }
    if (std::string(c.name) == "free daub with 5 s") {
      // The same 1.15 s takes the free daub from 5 to 4.
      s.world.run(1.0);
      EXPECT_EQ(s.world.text("Bingo/PowerPanels/FreeDaubTimer/Text"), "4");
    }
  }
}

// Bad entries must be skipped one by one: the valid ones beside them still take effect, and the
// log names the list and the position.
TEST(BingoRejoin, SnapshotListsAndBoardsPastTheSceneAreLoggedAndSkipped) {
  RejoinScene s;
  json board = sampleBoard();
  // Five numbers more than the board has cells: 25 + 5 gives the 30 in the expected log line.
  for (int i = 0; i < 5; ++i) board.push_back(70 + i);
  json many = json::array();
  // Even positions hold a name without a picture and odd ones a known power, so one list tests
  // both the unknown name and the limit on icons.
  for (int i = 0; i < 25; ++i) many.push_back(i % 2 ? "FreeDaub" : "Nothing");
  s.rejoin(snapshot([&](json& j) {
    j["table"]["board"] = board;
    // The valid 3 stands after two bad positions, so stopping at the first bad one would leave its
    // daub missing.
    j["user"]["selectedBalls"] = {25, -1, 3};
    j["user"]["starBalls"] = {99};
    j["user"]["bingoIndexesArray"] = {-7, 24};
    j["user"]["listOfSuperPowers"] = many;
    j["user"]["pointsOfSuperPowers"] = 250;
  }));
  EXPECT_TRUE(s.world.log.contains("30 numbers for 25 cells"));
  EXPECT_TRUE(s.world.log.contains("selectedBalls names no cell at 25"));
  EXPECT_TRUE(s.world.log.contains("selectedBalls names no cell at -1"));
  EXPECT_TRUE(s.world.log.contains("starBalls names no cell at 99"));
  EXPECT_TRUE(s.world.log.contains("bingoIndexesArray names no cell at -7"));
  EXPECT_TRUE(s.world.shown(path::cell(3) + "/Daub"));
  EXPECT_TRUE(s.world.shown(path::cell(24) + "/BingoMark"));
  // 25 names are listed, but the stack stops at kMostIcons.
  EXPECT_EQ(s.table().superPowers->superPowerCloneList.size(), SuperPowerStack::kMostIcons);
  EXPECT_TRUE(s.world.log.contains("a snapshot lists 25 powers"));
  EXPECT_TRUE(s.world.log.contains("a power without a picture: Nothing"));
  // 250 points would be 2.5 bars, so the fill is limited to 1; below, -5 is limited to 0 in the
  // same way.
  EXPECT_EQ(s.table().footerFillBar->fillAmount(), 1.0f);
  // This second snapshot uses the default empty power list on a table that still holds icons, so
  // any left over would show in the count below.
  s.rejoin(snapshot([](json& j) { j["user"]["pointsOfSuperPowers"] = -5; }));
  EXPECT_EQ(s.table().footerFillBar->fillAmount(), 0.0f);
  EXPECT_EQ(s.table().superPowers->superPowerCloneList.size(), 0u);  // the reset came first
}

}  // namespace
}  // namespace Bingo::testing
