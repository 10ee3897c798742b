// Claims: the buttons from the server's patterns, the claim arrow and panel, the player's own
// accepted claim, another player's, a refused one, the claim counts and invalid tickets.
#include <gtest/gtest.h>

#include "play_scene.h"
#include "tambola_game_manager.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

// Vertical place of the claim panel: the tests below expect -500 while it is parked and 0 once it
// is fully open.
float panelY(PlayScene& s) { return tolvi::ui::rectOf(s.world.driver.find(kClaimPanel))->anchoredPosition().y; }

// A table whose countdown is over: the claim arrow shows.
void playing(PlayScene& s) {
  s.selectTable();
  s.send("GAME_START", {{"timer", 1}});
  // The 3.2 s cover the count of 1 s and the interim wait of about 2 s that follows it; a shorter
  // run would leave the arrow tests inside the countdown.
  s.world.run(3.2, 0.05);
  s.ball(4, 30, "red");
  s.world.run(0.1);
}

TEST(TambolaClaims, TheButtonsShowTheServersPatterns) {
  PlayScene s;
  // Corners comes with count 0 and claimed true, the others with count 1 and claimed false, so one
  // message covers both kinds of button.
  json patterns = samplePatterns("Corners");
  // One pattern more than there are buttons: it must be logged and left out, not written past the
  // last slot.
  patterns.push_back({{"type", "Seventh"}, {"price", 1}});
  s.send("SELECT_TABLE", {{"winningPatterns", patterns}, {"ticket", sampleTickets()}});
  EXPECT_EQ(s.world.text(claimButton("Top Line") + "/Type"), "Top Line");
  EXPECT_EQ(s.world.driver.state(claimButton("Top Line") + "/Prize")->text, "<sprite=0>12");
  EXPECT_EQ(s.world.text(claimButton("Top Line") + "/Count"), "1");
  // Slots follow the order of samplePatterns, so index 4 is Corners and index 0 is Early Five.
  EXPECT_TRUE(s.slot(4).isClaimed);
  EXPECT_TRUE(s.world.shown(claimButton("Corners") + "/Claimed"));
  EXPECT_FALSE(s.slot(4).pressable());
  EXPECT_TRUE(s.slot(0).pressable());
  EXPECT_TRUE(s.world.log.contains("7 patterns for 6 claim buttons"));
}

TEST(TambolaClaims, TheArrowOpensThePanelOnceWithOneClaimTouch) {
  PlayScene s;
  playing(s);
  ASSERT_TRUE(s.world.shown(kClaimArrow));
  EXPECT_FLOAT_EQ(panelY(s), -500);
  ASSERT_TRUE(s.world.driver.tap(kClaimArrow));
  // Calls the handler directly because the arrow is already going away; the log count below proves
  // that this press sends no second CLAIM_TOUCH.
  s.world.manager().OnClickClaim();  // a second press while it opens
  EXPECT_FALSE(s.world.shown(kClaimArrow));
  s.world.run(0.55, 0.05);
  EXPECT_NEAR(panelY(s), 0, 0.01f);
  // The ticketNumber sent is the position of the ticket on screen, counted from 1, not the
  // server's ticketNo such as 1017.
  EXPECT_EQ(s.world.log.count(R"(SendDataToSocket || CLAIM_TOUCH || {"data":{"ticketNumber":1}})"), 1u);
  ASSERT_TRUE(s.world.driver.tap(std::string(kClaimPanel) + "/Close"));
  s.world.run(0.25, 0.05);
  EXPECT_NEAR(panelY(s), -500, 0.01f);
  EXPECT_TRUE(s.world.shown(kClaimArrow));
}

// Follows one claim from the press to the end of its celebration, then closes a second pattern
// that the player never pressed.
TEST(TambolaClaims, OnlyThePlayersOwnAcceptedClaimCelebrates) {
  PlayScene s;
  playing(s);
  ASSERT_TRUE(s.world.driver.tap(kClaimArrow));
  s.world.run(0.6, 0.05);
  // Clearing here makes effects() return just the clips played from the claim press on.
  s.world.audio.recorder().clear();
  ASSERT_TRUE(s.world.driver.tap(claimButton("Top Line")));
  EXPECT_TRUE(s.world.log.contains(R"(SendDataToSocket || PATTERN || {"data":{"ticketNumber":1,"type":"Top Line"}})"));
  // The answer names no player. What makes it the player's own is the press on Top Line that still
  // waits for it.
  s.send("PATTERN", {{"pattern", samplePatterns("Top Line")}, {"claims", 1}});
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/HeaderClaims"), "CLAIMS 1");
  EXPECT_EQ(effects(s), std::vector<std::string>{"Top Line"});
  EXPECT_TRUE(s.world.driver.find(claimButton("Top Line") + "/ClaimCopy"));
  EXPECT_TRUE(s.world.shown("Tambola/GamePlay/Center/Tickets/Content/Ticket[0]/Banner"));
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Center/Tickets/Content/Ticket[0]/Banner/Text"), "Top Line");
  EXPECT_EQ(s.world.text(claimButton("Top Line") + "/ClaimCopy/Prize"), "12");
  EXPECT_FALSE(s.slot(1).pressable());
  // Long enough for both the flying copy and the ticket's banner to be gone.
  s.world.run(1.6, 0.05);
  EXPECT_FALSE(s.world.driver.find(claimButton("Top Line") + "/ClaimCopy"));
  EXPECT_FALSE(s.world.shown("Tambola/GamePlay/Center/Tickets/Content/Ticket[0]/Banner"));
  // No press may be left waiting, or the next PATTERN message would be taken for the player's own
  // claim.
  EXPECT_FALSE(s.world.manager().patternClickObject);

  // Another player closes a pattern: its slot is marked, nothing flies, nothing sounds.
  s.send("PATTERN", {{"pattern", samplePatterns("Corners")}, {"claims", 2}});
  EXPECT_TRUE(s.world.shown(claimButton("Corners") + "/Claimed"));
  EXPECT_FALSE(s.slot(4).pressable());
  EXPECT_FALSE(s.world.driver.find(claimButton("Corners") + "/ClaimCopy"));
  // The recorder was not cleared in between, so the one clip is still Top Line's from the first
  // claim.
  EXPECT_EQ(effects(s).size(), 1u);
}

// A refusal must end the waiting press. If it stayed, the next player's Early Five would celebrate
// on this screen.
TEST(TambolaClaims, ARefusedClaimIsNotTakenForALaterClaimOfAnotherPlayer) {
  PlayScene s;
  playing(s);
  s.world.audio.recorder().clear();
  ASSERT_TRUE(s.world.driver.tap(kClaimArrow));
  s.world.run(0.6, 0.05);
  ASSERT_TRUE(s.world.driver.tap(claimButton("Early Five")));
  // A refusal has no flag of its own: the list comes back with Early Five still open, at count 1
  // and claimed false.
  s.send("PATTERN", {{"pattern", samplePatterns()}, {"claims", 0}});  // refused
  s.send("PATTERN", {{"pattern", samplePatterns("Early Five")}, {"claims", 1}});  // someone else's
  // The recorder was cleared before the arrow was tapped, so this also shows that neither press
  // plays a one-shot effect.
  EXPECT_TRUE(effects(s).empty());
  EXPECT_FALSE(s.world.driver.find(claimButton("Early Five") + "/ClaimCopy"));
  EXPECT_TRUE(s.world.shown(claimButton("Early Five") + "/Claimed"));
}

// CLAIM_COUNT and PATTERN differ here: a count of 0 shows the Claimed mark, but isClaimed and the
// press stay as they were, while a pattern sent with claimed true blocks the button.
TEST(TambolaClaims, AClaimCountOfZeroMarksTheButtonButLeavesItPressable) {
  PlayScene s;
  playing(s);
  json patterns = json::array();
  // The first letter picks the count: Early Five gets 0 and Top Line gets 3.
  for (const char* type : {"Early Five", "Top Line"}) patterns.push_back({{"type", type}, {"count", type[0] == 'E' ? 0 : 3}});
  s.send("CLAIM_COUNT", {{"pattern", patterns}, {"claim", 5}});
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/HeaderClaims"), "CLAIMS 5");
  EXPECT_TRUE(s.world.shown(claimButton("Early Five") + "/Claimed"));
  EXPECT_TRUE(s.slot(0).pressable());
  EXPECT_FALSE(s.slot(0).isClaimed);
  EXPECT_EQ(s.world.text(claimButton("Top Line") + "/Count"), "3");
  EXPECT_FALSE(s.world.shown(claimButton("Top Line") + "/Claimed"));
}

TEST(TambolaClaims, AnInvalidTicketShowsItsNoticeAndHidesTheArrowWhileOnScreen) {
  PlayScene s;
  playing(s);
  ASSERT_TRUE(s.world.driver.tap(kClaimArrow));
  s.world.run(0.6, 0.05);
  ASSERT_TRUE(s.world.driver.tap(claimButton("Full House")));
  // ticketNo is a position from 1 here. With three tickets, 0 and 9 hit nothing and are logged,
  // which gives the two lines counted below, while 1 marks the first ticket. The text goes in raw
  // because send() writes no EVENT_NAME.
  s.receive(R"({"en":"ERROR_TICKET","EVENT_NAME":"ERROR_TICKET","data":{"invalidTicket":[)"
            R"({"ticketNo":0,"message":"x"},{"ticketNo":1,"message":"<b>No</b> Full House"},{"ticketNo":9,"message":"y"}]}})");
  EXPECT_TRUE(s.ticket(1).isInvalid);
  EXPECT_FALSE(s.ticket(2).isInvalid);
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Center/Tickets/Content/Ticket[0]/Invalid/Message"), "<b>No</b> Full House");
  EXPECT_EQ(s.world.log.count("no ticket at position"), 2u);
  // The error also answers the waiting claim, so a later PATTERN message cannot be matched to it.
  EXPECT_FALSE(s.world.manager().patternClickObject);
  // Nobody taps Close: the error itself sends the panel back.
  s.world.run(0.25, 0.05);
  EXPECT_NEAR(panelY(s), -500, 0.01f);
  EXPECT_FALSE(s.world.shown(kClaimArrow));

  // Paging brings another ticket on screen, and the claim arrow follows at the tap, with no frame
  // in between; paging back to the invalid ticket hides it again.
  ASSERT_TRUE(s.world.driver.tap("Tambola/GamePlay/Center/TicketLeftArrow"));
  EXPECT_TRUE(s.world.shown(kClaimArrow));
  ASSERT_TRUE(s.world.driver.tap("Tambola/GamePlay/Center/TicketRightArrow"));
  EXPECT_FALSE(s.world.shown(kClaimArrow));
}

}  // namespace
}  // namespace Tambola::testing
