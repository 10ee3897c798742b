// The waiting screen: when it takes the screen, its labels, and its fill and seconds running down.
#include <gtest/gtest.h>

#include "offline_scene.h"

namespace Tambola::testing {
namespace {

constexpr const char* kFill = "Tambola/Screens/Waiting/Timer/Fill";
constexpr const char* kSeconds = "Tambola/Screens/Waiting/Timer/Seconds";

// A Value without text reads as "", so a missing label fails the comparison with its expected
// text.
std::string label(TambolaWorld& world, const std::string& row) {
  return world.driver.state("Tambola/Screens/Waiting/Figures/" + row + "/Value")->text.value_or("");
}

// An object without a fill amount gives -1, which is outside the range of 0 to 1, so it cannot
// pass for an empty fill.
float fill(TambolaWorld& world) { return world.driver.state(kFill)->fillAmount.value_or(-1); }

TEST(TambolaWaitingScreen, HalfTheWaitingTimeLeftRunsDownFromHalfFull) {
  OfflineScene s;
  // With 30 of 60 seconds left the fill is 30 / 60 = 0.5. The prices mix whole numbers and
  // fractions, so the labels are checked in both forms.
  s.send("JOIN_TABLE", {{"remaining_Time", 30},
                        {"total_Time", 60},
                        {"total_Player", 4},
                        {"tickets_Cost", 12.5},
                        {"total_Tickets", 9},
                        {"full_House", 44},
                        {"top_Line", 12},
                        {"middle_line", 12.25},
                        {"bottom_Line", 12},
                        {"early_Five", 10},
                        {"corners", 0.1}});
  EXPECT_TRUE(s.world.shown(path::kWaiting));
  EXPECT_FLOAT_EQ(fill(s.world), 0.5f);
  EXPECT_EQ(s.world.text(kSeconds), "30");
  // Every label is the coin icon and the value in its shortest form.
  EXPECT_EQ(label(s.world, "TotalPlayers"), "<sprite=0>4");
  EXPECT_EQ(label(s.world, "TicketCost"), "<sprite=0>12.5");
  EXPECT_EQ(label(s.world, "MiddleLine"), "<sprite=0>12.25");
  EXPECT_EQ(label(s.world, "Corners"), "<sprite=0>0.1");
  EXPECT_EQ(label(s.world, "FullHouse"), "<sprite=0>44");

  // After 15 s in steps of 0.25 s, 15 of 60 seconds are left, a fill of 0.25. The tolerance of
  // 0.01 is 0.6 s of the 60, so a frame or two of difference passes.
  s.world.run(15, 0.25);
  EXPECT_NEAR(fill(s.world), 0.25f, 0.01f);
  EXPECT_EQ(s.world.text(kSeconds), "15");
  // The run is now 30.1 s in all, just past the 30 s that were left: the fill is hidden and the
  // seconds stop at 0.
  s.world.run(15.1, 0.25);
  EXPECT_FALSE(s.world.shown(kFill));
  EXPECT_EQ(s.world.text(kSeconds), "0");

  // A new message starts both again from its own time.
  s.send("JOIN_TABLE", {{"remaining_Time", 8}, {"total_Time", 10}});
  EXPECT_TRUE(s.world.shown(kFill));
  EXPECT_FLOAT_EQ(fill(s.world), 0.8f);
  EXPECT_EQ(s.world.text(kSeconds), "8");
}

TEST(TambolaWaitingScreen, ItTakesTheScreenOnlyWhileWaiting) {
  struct Case {
    const char* name;
    std::function<void(OfflineScene&)> before;
    bool shown;
  };
  const Case cases[] = {
      {"waiting", [](OfflineScene& s) { s.world.manager().SetState(GameState::WAITING); }, true},
      {"counting down", [](OfflineScene& s) { s.world.manager().SetState(GameState::COUNTDOWNSTART); }, false},
      {"the scene's rejoin state", [](OfflineScene& s) {
         // This state alone keeps the countdown up, as the case above shows, so here it is the
         // rejoinState text that brings the waiting screen.
         s.world.manager().SetState(GameState::COUNTDOWNSTART);
         s.world.manager().rejoinState = "WAITING_FOR_PLAYER";
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineScene s;
    c.before(s);
    // The countdown is put up first, so each case shows whether the data replaces it or leaves it.
    // The figures are filled in either way.
    s.world.manager().ShowPanel(GameManager::kCountDownScreen);
    MatchMakingHandler::instance()->MatchMakingDataReceived({.remaining_Time = 5, .total_Time = 10, .total_Player = 3});
    EXPECT_EQ(s.world.shown(path::kWaiting), c.shown);
    EXPECT_EQ(s.world.shown(path::kCountDown), !c.shown);
    EXPECT_EQ(label(s.world, "TotalPlayers"), "<sprite=0>3");
  }
}

TEST(TambolaWaitingScreen, NoWaitingTimeShowsAnEmptyFill) {
  OfflineScene s;
  // A total of 0 gives no fraction to show, so the fill is hidden while the seconds still read 5.
  s.send("JOIN_TABLE", {{"remaining_Time", 5}, {"total_Time", 0}});
  EXPECT_FALSE(s.world.shown(kFill));
  EXPECT_EQ(s.world.text(kSeconds), "5");
  s.send("JOIN_TABLE", {{"remaining_Time", -3}, {"total_Time", 10}});
  EXPECT_EQ(s.world.text(kSeconds), "0");
}

}  // namespace
}  // namespace Tambola::testing
