// The seats and the header: the own seat at the bottom and the others in seat order, the
// two-seat table's panels, the header's texts, and the switches of the side menu.

#include <gtest/gtest.h>

#include "callbreak_game_manager.h"
#include "table_messages.h"
#include "table_world.h"
#include "tolvi/core/format.h"

namespace MarloGamesCallBreak::testing {
namespace {

// The tests feed server messages straight into the table and read the result back from the scene
// by object path. Each builds its own TableWorld and loads it with the connection switched off, so
// only the messages and stored preferences set by the test decide what is shown. Anything the
// scene reads while loading has to be in the store before load(), and messages can only follow it.
const char* const kPanels[4] = {"Player1", "Player2", "Player3", "Player4"};
// The index is the position on screen, 0 being the own panel, and not the server's seat number. It
// must stay within 0 to 3.
std::string panel(int i) { return std::string("CallBreak/Players/") + kPanels[i]; }

TEST(CallBreakSeats, TheOwnSeatSitsAtTheBottomAndTheOthersFollowInSeatOrder) {
  // With four seats, panel i shows seat (own + i) % 4, so own seat 2 gives 2, 3, 0, 1. With two
  // seats the opponent takes the third panel, and the second and fourth stay hidden.
  const struct {
    int seats, own;
    std::vector<int> shown;  // the seat of every panel in screen order, -1 for a hidden one
  } cases[] = {
      {4, 2, {2, 3, 0, 1}}, {4, 0, {0, 1, 2, 3}}, {4, 3, {3, 0, 1, 2}}, {2, 1, {1, -1, 0, -1}}, {2, 0, {0, -1, 1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats, own seat " + std::to_string(c.own));
    TableWorld w;
    w.load(false);
    w.receive(signUp(c.own, c.seats));
    w.frame();
    // All four panels are visited even at a two-seat table, so that the hidden ones are checked as
    // well.
    for (int i = 0; i < 4; ++i) {
      const int seat = c.shown[static_cast<std::size_t>(i)];
      EXPECT_EQ(w.shown(panel(i)), seat >= 0) << kPanels[i];
      if (seat < 0) continue;
      // Names go by distance from the own seat: own seat 3 and seat 1 of 4 give (1 - 3 + 4) % 4 =
      // 2. Adding the seat count first keeps the dividend from going negative, as % would then
      // give a negative index.
      EXPECT_EQ(w.text(panel(i) + "/NamePlate/UserName"), kNames[(seat - c.own + c.seats) % c.seats]) << kPanels[i];
      // The lookup takes the server's seat number but must return the panel by screen position:
      // with own seat 2 of 4, seat 0 is found on Player3.
      EXPECT_EQ(CallBreak_GameManager::Inst()->GetPlayerSeatIndex(seat)->object().name(), kPanels[i]);
    }
  }
}

TEST(CallBreakSeats, TheHeaderShowsRoundTableBootAndWallet) {
  const std::string rupee(tolvi::core::kRupeeSign);
  const struct {
    const char* what;
    std::string tableId;
    double boot;
    std::string shownId, win, bootText;
  } cases[] = {
      {"a long table id shows its last eight characters", "6a1f00000000000000c0ffee", 10, "#00c0ffee", rupee + "36", "10"},
      {"a short one shows whole", "t1", 10, "#t1", rupee + "36", "10"},
      {"no boot", "6a1f00000000000000c0ffee", 0, "#00c0ffee", rupee + "-", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TableWorld w;
    w.load(false);
    w.receive(signUp(0, 4, c.tableId, c.boot));
    // No frame runs between the message and these checks, so the header texts have to be set while
    // the message is being handled.
    EXPECT_EQ(w.text("CallBreak/Header/HeaderBG/TableID"), c.shownId);
    EXPECT_EQ(w.text("CallBreak/Header/HeaderBG/WinAmount"), c.win);
    EXPECT_EQ(w.text("CallBreak/Header/HeaderBG/BootAmount"), c.bootText);
    // The 5 is not the configuration's round count, which TableWorld sets to 2.
    EXPECT_EQ(w.text("CallBreak/Header/HeaderBG/Rounds"), "Round: 1/5");
    EXPECT_EQ(w.text("CallBreak/Header/Wallet/walletAmount"), " " + rupee + "500");
    EXPECT_FALSE(w.driver.state("CallBreak/Header/ScoreBoardBtn")->activeSelf) << "round 1 has no board to show";
    // Texts are compared exactly, so the leading, doubled and trailing spaces count.
    EXPECT_EQ(w.text("CallBreak/Messages/CenterMsgBG/Text"), " Game will start when all 4 players  join ");
  }
}

TEST(CallBreakSeats, ARejoinIntoATieBreakerRoundSaysSo) {
  TableWorld w;
  w.load(false);
  w.store.setString("UID", kUserId);
  // The sign-up seats the players first; the rejoin snapshot is then applied to a table that
  // already has its panels.
  w.receive(signUp(0));
  w.receive(rejoin({"H-2", "C-4"}, 1, 20, {"U-0", "U-0", "U-0", "U-0"}, "N", 6, 5));
  EXPECT_EQ(w.text("CallBreak/Header/HeaderBG/Rounds"), " Tie Breaker ");
  EXPECT_TRUE(w.driver.state("CallBreak/Header/ScoreBoardBtn")->activeSelf);
  // The snapshot's bids, hands and points are on the panels.
  EXPECT_EQ(w.text(panel(1) + "/BidAndHandValue"), "1/3");
  EXPECT_EQ(w.text(panel(1) + "/MyScore"), "2.5");
}

TEST(CallBreakSeats, SwitchesShowTheStoredChoicesAndTheFirstPressCounts) {
  TableWorld w;
  w.store.setString("Sound", "ON");
  w.store.setString("Music", "OFF");
  w.store.setString("Vibrate", "ON");
  w.load(false);
  w.frame();
  const std::string rows = "CallBreak/SideMenu/Panel/";
  EXPECT_TRUE(*w.driver.state(rows + "Sound/Toggle")->toggleOn);
  EXPECT_FALSE(*w.driver.state(rows + "Music/Toggle")->toggleOn);
  EXPECT_EQ(w.driver.state(rows + "Sound/Toggle")->sprite.value_or(""), "selectSprite");
  EXPECT_TRUE(w.table().vibrateActive);
  ASSERT_TRUE(w.driver.tap("CallBreak/Header/SideMenuBtn"));
  w.run(0.4);
  EXPECT_EQ(w.driver.state("CallBreak/Header/SideMenuBtn/Icon")->sprite.value_or(""), "backMenu");
  // Showing the choices pressed nothing, so the very first press switches.
  ASSERT_TRUE(w.driver.tap(rows + "Sound/Toggle"));
  EXPECT_EQ(w.store.getString("Sound"), "OFF");
  EXPECT_FALSE(*w.driver.state(rows + "Sound/Toggle")->toggleOn);
  EXPECT_EQ(w.driver.state(rows + "Sound/Toggle")->sprite.value_or(""), "deselectSprite");
  // Music starts OFF, so this press covers the opposite direction to Sound and Vibrate.
  ASSERT_TRUE(w.driver.tap(rows + "Music/Toggle"));
  EXPECT_EQ(w.store.getString("Music"), "ON");
  ASSERT_TRUE(w.driver.tap(rows + "Vibrate/Toggle"));
  EXPECT_EQ(w.store.getString("Vibrate"), "OFF");
  EXPECT_FALSE(w.table().vibrateActive);
  // The backdrop closes the menu.
  ASSERT_TRUE(w.driver.tap("CallBreak/SideMenu/Backdrop"));
  w.run(0.4);
  // A closed menu is recognised by its disabled canvas, not by an inactive object.
  EXPECT_FALSE(*w.driver.state("CallBreak/SideMenu")->canvasEnabled);
  EXPECT_EQ(w.driver.state("CallBreak/Header/SideMenuBtn/Icon")->sprite.value_or(""), "menu");
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
