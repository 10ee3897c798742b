// Tickets, the pager, the board and its frames, fed message by message to the whole scene.
#include <gtest/gtest.h>

#include "play_scene.h"
#include "tambola_game_manager.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

constexpr const char* kForward = "Tambola/GamePlay/Center/TicketLeftArrow";
constexpr const char* kBack = "Tambola/GamePlay/Center/TicketRightArrow";

std::string cell(PlayScene& s, int position, int row, int column) { return s.ticket(position).numberAt(row, column); }

TEST(TambolaTickets, ANewTableBuildsTheTicketsTheBoardAndTheHeader) {
  PlayScene s;
  s.send("JOIN_TABLE", {{"remaining_Time", 5}, {"total_Time", 10}});
  json tickets = sampleTickets();
  tickets[1]["ticket"].push_back({11, 22, 33, 44, 55, 66, 77, 88, 89});                  // a fourth row: ignored
  tickets[2]["ticket"][0] = {1, 0, 25, 31, 0, 52, 0, 77, 0, 99, 98};                      // longer than the row
  s.send("SELECT_TABLE", {{"tableId", "<b>T-9</b>"}, {"totalTickets", 12}, {"claims", 2}, {"ticket", tickets}});
  EXPECT_EQ(s.world.state(), GameState::WAITING);
  ASSERT_EQ(s.screen().allGamePlayTicket.size(), 3u);
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Center/Tickets/Content/Ticket[0]/Label"), "TICKET 1017");
  EXPECT_EQ(cell(s, 1, 0, 0), "4");
  EXPECT_EQ(cell(s, 1, 0, 1), "");  // a 0 leaves the cell empty
  EXPECT_EQ(cell(s, 1, 2, 7), "79");
  EXPECT_EQ(cell(s, 2, 2, 8), "90");
  EXPECT_EQ(cell(s, 3, 0, 7), "77");  // written up to the row's end
  EXPECT_TRUE(s.world.log.contains("row 0 has 11 values for 9 cells"));
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/TableId"), "<b>T-9</b>");
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/HeaderTickets"), "TICKETS 12");
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/HeaderClaims"), "CLAIMS 2");
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Board/Numbers/Number1/Label"), "1");
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Board/Numbers/Number90/Label"), "90");
  EXPECT_TRUE(s.world.shown("Tambola/GamePlay/Center/Tickets"));
  EXPECT_FALSE(s.world.shown(path::kWaiting));  // the table reset hid the screens

  // The claim arrow's holder bounces between its parked place and 0.
  auto holderY = [&] { return tolvi::ui::rectOf(s.world.driver.find("Tambola/GamePlay/Center/ClaimArrowArea/ArrowHolder"))->anchoredPosition().y; };
  EXPECT_FLOAT_EQ(holderY(), -100);
  s.world.run(0.5, 0.05);
  EXPECT_NEAR(holderY(), 0, 0.5f);
  s.world.run(0.5, 0.05);
  EXPECT_NEAR(holderY(), -100, 0.5f);
}

TEST(TambolaTickets, ThePagerArrowsFollowTheTicketOnScreen) {
  {
    PlayScene s;
    s.selectTable(json::array({sampleTickets()[0]}));
    EXPECT_FALSE(s.world.shown(kForward));
    EXPECT_FALSE(s.world.shown(kBack));
  }
  PlayScene s;
  s.selectTable();
  auto arrows = [&] { return std::string(s.world.shown(kForward) ? "forward" : "") + (s.world.shown(kBack) ? " back" : ""); };
  EXPECT_EQ(arrows(), "forward");
  const std::pair<const char*, std::string> steps[] = {
      {kForward, "forward back"}, {kForward, " back"}, {kBack, "forward back"}, {kBack, "forward"}};
  int expected[] = {2, 3, 2, 1};
  for (int i = 0; i < 4; ++i) {
    s.world.manager().OnClickClaim();
    ASSERT_TRUE(s.world.driver.tap(steps[i].first));
    s.world.run(0.3, 0.05);
    EXPECT_EQ(s.world.manager().ticketNumber, expected[i]);
    EXPECT_EQ(s.screen().selectedPage() + 1, expected[i]);
    EXPECT_EQ(arrows(), steps[i].second);
    EXPECT_FALSE(s.world.manager().isPatternPanelOn);  // every arrow closes the claim panel
  }
}

TEST(TambolaTickets, ASwipedPageIsTheTicketThatTapsAndClaimsName) {
  PlayScene s;
  s.selectTable();
  s.ball(15, 30, "orange");
  s.world.run(0.1);
  // Swipe on the ticket's label, not on a number: a touch on a number marks it.
  const auto label = *s.world.driver.centreOf("Tambola/GamePlay/Center/Tickets/Content/Ticket[0]/Label");
  s.world.driver.drag(label, {label.x - 600, label.y}, 8);
  s.world.run(0.5, 0.05);
  EXPECT_EQ(s.screen().selectedPage(), 1);
  EXPECT_EQ(s.world.manager().ticketNumber, 2);
  EXPECT_TRUE(s.world.shown(kForward));
  EXPECT_TRUE(s.world.shown(kBack));
  ASSERT_TRUE(s.world.driver.tap(PlayScene::cellPath(2, 0, 1)));  // 15 on the second ticket
  EXPECT_TRUE(s.world.log.contains(R"(SendDataToSocket || SELECT_NUMBER || {"data":{"tno":2,"sno":15}})"));
}

TEST(TambolaTickets, TheBoardSlidesInAndOutAndItsFlagWaitsForTheEnd) {
  PlayScene s;
  s.selectTable();
  auto x = [&](const char* path) { return tolvi::ui::rectOf(s.world.driver.find(path))->anchoredPosition().x; };
  s.world.popups().SettingButtonClick();
  s.world.run(0.8);
  s.screen().OnClickDigitArrow();  // the menu's backdrop takes taps while it is open
  s.world.run(0.5, 0.05);
  EXPECT_FALSE(s.screen().isAllDigitPanelMove);
  s.world.run(0.55, 0.05);
  EXPECT_TRUE(s.screen().isAllDigitPanelMove);
  EXPECT_NEAR(x("Tambola/GamePlay/Board"), -18, 0.01f);
  EXPECT_NEAR(x("Tambola/GamePlay/Center"), 1320 - 1920, 0.01f);
  EXPECT_NEAR(x("Tambola/GamePlay/Players"), 1320 - 1920, 0.01f);
  EXPECT_NEAR(s.world.driver.find("Tambola/GamePlay/Center/BoardArrow")->transform().localEulerAngles().z, 180, 0.5f);
  EXPECT_NEAR(s.world.driver.find("Tambola/Popups/MenuClip/Menu")->transform().localPosition().y, 350, 0.01f);

  ASSERT_TRUE(s.world.driver.tap("Tambola/GamePlay/Center/BoardArrow"));
  s.world.run(1.05, 0.05);
  EXPECT_FALSE(s.screen().isAllDigitPanelMove);
  EXPECT_NEAR(x("Tambola/GamePlay/Board"), 600, 0.01f);
  EXPECT_NEAR(x("Tambola/GamePlay/Center"), 0, 0.01f);
}

TEST(TambolaTickets, ABallLightsItsFrameThatPulsesOncePerSecondOfItsTimer) {
  PlayScene s;
  s.selectTable();
  tolvi::core::Object* frame = s.world.driver.find("Tambola/GamePlay/Board/Numbers/Number43/Frame");
  s.ball(43, 10, "blue");
  s.world.run(0.05, 0.01);
  EXPECT_TRUE(frame->activeSelf());
  // Ten pulses of 0.5 s: at each quarter the frame is on its way to 0.8, at each half back at 1.
  s.world.run(0.25, 0.01);
  EXPECT_GT(frame->transform().localScale().x, 0.8f);
  EXPECT_LT(frame->transform().localScale().x, 0.95f);
  s.world.run(4.5, 0.01);
  EXPECT_LT(frame->transform().localScale().x, 0.98f);
  s.world.run(0.3, 0.01);
  EXPECT_FLOAT_EQ(frame->transform().localScale().x, 1);
  EXPECT_TRUE(frame->activeSelf());
  // The table reset hides the frames.
  s.selectTable();
  EXPECT_FALSE(frame->activeSelf());
}

}  // namespace
}  // namespace Tambola::testing
