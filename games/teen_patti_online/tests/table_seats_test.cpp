// The seat list and seat views fed by hand: slots by seat, the snapshot's own entry, joins, the
// dealer, statuses, packs, leaves and the resets.

#include <gtest/gtest.h>

#include "table_world.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;

// The tests here send snapshots, joins, leaves and round messages, then read back which player
// each slot holds and what its seat shows. Slots are counted from the own seat, so a snapshot must
// contain the own player before any slot can be filled, and later messages find their seat by
// player id. The list built here gives p0 to p5 the seat of their own number, so an id tells its
// seat at a glance. Tests that send a second snapshot after a changed set-up fire a reset first.
json sixPlayers() {
  json list = json::array();
  for (int s = 0; s < 6; ++s) list.push_back(player("p" + std::to_string(s), s));
  return list;
}

class SeatsTest : public ::testing::Test {
 protected:
  // Only loads the table. Nobody is seated yet, so a test begins with a snapshot of its own.
  void SetUp() override { w.load(); }
  TableWorld w;
};

TEST_F(SeatsTest, SlotKShowsTheSeatAfterTheOwnByK) {
  // Own seats 4 and 5 make the count wrap: with own seat 4, slot 3 shows seat (4 + 3) % 6 = 1.
  for (int own : {0, 4, 5}) {
    SCOPED_TRACE(own);
    // The players of the previous case are still seated and have to go before the same six are
    // placed around another own seat.
    TCP_StackManager::FireReset(false);
    w.receive("SELECT_AVAILABLE_CHIP", snapshot("p" + std::to_string(own), sixPlayers()));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w.slot(k).seatIndex, (own + k) % 6) << "slot " << k;
    EXPECT_EQ(w.seats().playerActiveCounter, 6);
    EXPECT_TRUE(w.slot(0).isMainPlayer);
  }
}

TEST_F(SeatsTest, ASnapshotWithoutTheOwnEntryFillsNothing) {
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("stranger", sixPlayers()));
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(w.slot(k).playerId.empty()) << k;
  // -1 stands for no own seat. Without one there is no starting point for counting the slots.
  EXPECT_EQ(w.seats().playerOwnDataList.seatIndex, -1);
}

TEST_F(SeatsTest, JoinsRefreshASeatedPlayerAndPlaceANewcomerInItsFreeSlot) {
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", json::array({player("me", 2), player("a", 3)})));
  EXPECT_EQ(w.slot(1).playerId, "a");
  w.receive("JOIN_LOBBY", player("a", 3, {{"availableChips", 321.0}, {"userName", "Ann"}}));
  EXPECT_EQ(w.seats().playerActiveCounter, 2) << "a refresh is not counted again";
  EXPECT_EQ(w.slot(1).playerChips, 321);
  EXPECT_EQ(w.slot(1).playerName, "Ann");
  // A newcomer's entry carries only the join's fields: no last bet from the message.
  w.receive("JOIN_LOBBY", player("b", 0, {{"lastCallAmount", 40.0}}));
  // Seat 0 seen from own seat 2 wraps round to slot (0 - 2 + 6) % 6 = 4.
  EXPECT_EQ(w.slot(4).playerId, "b");
  EXPECT_EQ(w.slot(4).playerLastBetAmount, 0);
  // Seats outside 0-5 never reach a slot.
  w.receive("JOIN_LOBBY", player("c", 9));
  w.receive("JOIN_LOBBY", player("d", -3));
  EXPECT_EQ(w.seats().GetPlayerData("c"), nullptr);
  EXPECT_EQ(w.seats().GetPlayerData("d"), nullptr);
  // Both bad seats would wrap onto a's slot if they were only reduced modulo 6: (9 - 2) % 6 = 1
  // and (-3 - 2 + 6) % 6 = 1. They have to be turned away before the slot is worked out.
  for (int k = 0; k < 6; ++k) EXPECT_NE(w.slot(k).seatIndex, 9);
}

TEST_F(SeatsTest, BlindShowsOnlyAfterTheBootAndTheOwnBlindSeatGetsNoStatus) {
  // Only b is marked as not blind. For a the snapshot's default applies, which is blind, as the
  // label after the boot shows.
  json players = json::array({player("me", 0, {{"cardDealed", true}}), player("a", 1), player("b", 2, {{"isBlind", false}})});
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", players));
  EXPECT_EQ(w.slot(1).playerActionPerformMSG->cardStatus, "") << "blind before the boot";
  EXPECT_EQ(w.slot(2).playerActionPerformMSG->cardStatus, "Seen");
  EXPECT_EQ(w.slot(0).playerActionPerformMSG->cardStatus, "");
  EXPECT_FALSE(w.scene.network.stack->button_SEE->object().activeSelf()) << "the boot is not collected";

  TCP_StackManager::FireReset(false);
  json data = snapshot("me", players);
  // The one difference from the first snapshot, so the label and the SEE button that now appear
  // depend on this flag.
  data["data"]["tableGamePlay"]["isBootCollected"] = true;
  w.receive("SELECT_AVAILABLE_CHIP", data);
  EXPECT_EQ(w.slot(1).playerActionPerformMSG->cardStatus, "Blind");
  // The own blind seat offers the SEE button in place of a label.
  EXPECT_EQ(w.slot(0).playerActionPerformMSG->cardStatus, "");
  EXPECT_TRUE(w.scene.network.stack->button_SEE->object().activeSelf()) << "boot collected, blind and dealt";
}

TEST_F(SeatsTest, DealerIconFollowsTheIdAndAnUnknownIdHidesThemAll) {
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("p0", sixPlayers()));
  w.receive("DEALER", R"({"dealerId":"p3","handId":"h-9"})");
  EXPECT_TRUE(w.slot(3).dealerShown);
  EXPECT_EQ(w.seats().dealerSeatIndex, 3);
  EXPECT_EQ(w.hud().m_HandID, "h-9");
  // The earlier icon has to go even though no seat takes it over.
  w.receive("DEALER", R"({"dealerId":"nobody","handId":"h-10"})");
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(w.slot(k).dealerShown) << k;
}

TEST_F(SeatsTest, PacksLeavesAndTheAfterHandReset) {
  json players = json::array({player("me", 0, {{"cardDealed", true}, {"isFold", true}}), player("a", 1, {{"cardDealed", true}, {"isFold", true}}),
                              player("b", 2, {{"cardDealed", true}}), player("c", 3, {{"isSitOut", true}})});
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", players));
  EXPECT_TRUE(w.slot(0).backCardsShown()) << "the own packed seat keeps its face-down cards";
  EXPECT_FALSE(w.slot(1).backCardsShown()) << "another packed seat shows none";
  EXPECT_TRUE(w.slot(2).backCardsShown());
  EXPECT_EQ(w.slot(1).playerActionPerformMSG->cardStatus, "PACK");
  // A packed player has cards dealt but is out of the deal, so having cards is not enough to count
  // as in it.
  EXPECT_FALSE(w.seats().inDeal(w.slot(1)));
  EXPECT_TRUE(w.seats().inDeal(w.slot(2)));

  w.receive("LEAVED", R"({"playerId":"b"})");
  EXPECT_TRUE(w.slot(2).playerId.empty());
  EXPECT_FALSE(w.seats().inDeal(w.slot(2)));
  // Four were seated, the packed and the sitting-out players included, and one left.
  EXPECT_EQ(w.seats().playerActiveCounter, 3);

  w.receive("WAITING_FOR_OTHER", R"({"message":"Waiting"})");
  // This reset ends the hand, not the seating: the players and their packed marks stay, while the
  // list for the next deal is emptied.
  EXPECT_TRUE(w.slot(1).isFold) << "packed marks stay after the hand";
  EXPECT_TRUE(w.seats().playerProfileDatasForCardDeal.empty());
  EXPECT_EQ(w.slot(0).playerId, "me");

  // The own leave with dontExit changes nothing; without it the table exits.
  w.receive("LEAVED", R"({"playerId":"me","dontExit":true})");
  EXPECT_FALSE(w.scene.network.leave->exited);
  w.receive("LEAVED", R"({"playerId":"me"})");
  EXPECT_TRUE(w.scene.network.leave->exited);
}

// A snapshot whose own record has no id leaves the own id empty: a LEAVED without an id is then
// nobody's, not the own leave that quits the table.
TEST_F(SeatsTest, AnEmptyIdIsNeverTheOwnPlayer) {
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("", json::array({player("a", 1)})));
  EXPECT_FALSE(w.seats().IsOwnPlayerID(""));
  w.receive("LEAVED", R"({"playerId":""})");
  // A message without the field must be treated like one with an empty id.
  w.receive("LEAVED", R"({})");
  EXPECT_FALSE(w.scene.network.leave->exited);
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", json::array({player("me", 0), player("a", 1)})));
  // An empty id stays nobody's once the own id is known, too.
  EXPECT_FALSE(w.seats().IsOwnPlayerID(""));
  EXPECT_TRUE(w.seats().IsOwnPlayerID("me"));
}

TEST_F(SeatsTest, ARoundRestartKeepsThePlayersAndFillsANewcomer) {
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", json::array({player("me", 0), player("a", 1)})));
  json round = {{"handId", "h-2"}, {"playerList", json::array({player("me", 0, {{"availableChips", 420.0}}), player("a", 1), player("n", 3)})}};
  w.receive("RESTART_ROUND", round);
  EXPECT_EQ(w.slot(0).playerId, "me");
  EXPECT_EQ(w.slot(0).playerChips, 420);
  EXPECT_EQ(w.slot(3).playerId, "n");
  // The newcomer takes part in the very round whose message brought it, without a join before.
  EXPECT_TRUE(w.seats().inDeal(w.slot(3)));
  EXPECT_EQ(w.seats().playerOwnDataList.playerId, "me");
  w.receive("INACTIVE", R"({"playerId":"a","isInactive":true})");
  EXPECT_TRUE(w.slot(1).inactiveShown);
  // Nothing is checked after this line: the message for an unknown player only has to pass without
  // a crash.
  w.receive("INACTIVE", R"({"playerId":"ghost","isInactive":true})");
}

TEST_F(SeatsTest, AMatchBubbleSaysChaalAndANewerBubbleRestartsTheHide) {
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("me", json::array({player("me", 0), player("a", 1)})));
  TCP_PlayerActionMsg& msg = *w.slot(1).playerActionPerformMSG;
  // The bubble for a match has a fixed word, and the text passed in is ignored.
  msg.ShowPlayerActionOnMSG(Enum_ActionText::MATCH, "whatever");
  EXPECT_EQ(msg.bubble, "CHAAL");
  w.run(1.5);
  msg.ShowPlayerActionOnMSG(Enum_ActionText::RAISE, "");
  w.run(1.0);
  // 2.5 s after the first bubble and 1.0 s after the second. A hide left over from the first would
  // have cleared the text by now.
  EXPECT_EQ(msg.bubble, "RAISE") << "the first bubble's hide does not cut the second short";
  w.run(1.2);
  // 2.2 s after the second bubble its own hide has run.
  EXPECT_EQ(msg.bubble, "");
}

}  // namespace
}  // namespace TeenPatti::testing
