// The score board in the whole scene: the rows and their cards in groups, the result looks, the
// countdown, the board of the current deal clearing the table (the last deal's touching nothing),
// the declarations refilling rows by seat, and the bad rows.
#include <gtest/gtest.h>

#include "pool_rummy_score_board.h"
#include "pool_rummy_table_setting.h"
#include "table_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

// Builds one entry of scoreBoradTable. The userId comes from the seat ("u3" for seat 3), while the
// deal score of 12 and the ₹40 are the same for each row, so rows differ just by name, seat,
// status, cards and the declared flag. A row with declared left at true but no cards is how a drop
// is sent.
json row(const std::string& name, int seat, const std::string& status, json cards, bool declared = true) {
  return {{"userName", name}, {"userId", "u" + std::to_string(seat)}, {"seatIndex", seat}, {"profilePicture", ""},
          {"DealScore", 12},  {"gameScore", "₹40"}, {"Status", status}, {"poolType", 0}, {"cards", std::move(cards)},
          {"message", ""},    {"socketId", ""},     {"tableId", "t"},    {"isDeclared", declared}};
}

// The default id has 24 characters, so the board should show its last eight, "#00001234"; a test
// passes its own id to check a shorter one. The message carries a 0 where the countdown goes.
// lastDeal defaults to false, which is the case that clears the table.
std::string board(json rows, int timer, const std::string& message, bool lastDeal = false,
                  const std::string& tableId = "65a000000000000000001234") {
  return json{{"en", "SCORE_BORAD"},
              {"data", {{"tableId", tableId}, {"timer", timer}, {"trumpCard", {"H_5_0_1"}}, {"scoreBoradTable", std::move(rows)},
                        {"isSplitAmount", false}, {"message", message}, {"isLastDeal", lastDeal}, {"isLeaveBtn", true}}}}
      .dump();
}

// Three groups of three and one of four make 13 cards. The positions checked below depend on both
// numbers, so a change to the groups here moves the expected x values.
const json kFourGroups = json::array({group({"S_3_0_1", "S_4_0_1", "S_5_0_2"}, "Pure Sequence", 0),
                                      group({"D_9_0_1", "D_10_0_1", "D_11_0_1"}, "Pure Sequence", 0),
                                      group({"C_12_0_1", "H_12_0_1", "S_12_0_1"}, "Set", 0),
                                      group({"J_J_J_1", "D_2_0_2", "S_7_0_1", "H_7_0_2"}, "Set", 0)});

// Looks the board up on each call and dereferences it at once, so a scene must have been loaded
// before this is used.
PoolRummy_ScoreBoard& scoreBoard() { return *PoolRummy_ScoreBoard::Inst(); }

// The member w is built before the constructor body runs, although it is declared below it, so
// load() has a world to work on. Each test gets a new scene this way.
struct BoardTable {
  BoardTable() {
    // With false the tests push messages in by hand through receive(); the tests that talk to the
    // scripted server call load() without it.
    w.load(false);
    // The first test expects the title "AMOUNT" under this variant.
    w.gm().rummyType = "POINT_RUMMY";
    w.gm().playerUniqueId = kUserId;
  }
  TableWorld w;
};

TEST(PoolRummyScoreBoard, ADeclaredRowShowsItsHandInGroups) {
  BoardTable t;
  TableWorld& w = t.w;
  // Seven groups of two cards leave less width for each card than four groups do, so the same row
  // width must give a smaller step.
  json seven = json::array();
  for (int g = 0; g < 7; ++g) seven.push_back(group({"S_3_0_1", "S_4_0_1"}, "Invalid", 7));
  w.receive(board(json::array({row("Ashwathama", 0, "WIN", kFourGroups), row("Kabir", 1, "LOST", seven),
                               row("Meera", 2, "DROP_TABLE_ROUND", json::array()), row("Diya", 3, "DECLARING", json::array(), false)}),
                  10, "Next deal in 0 sec"));
  w.run(0.5);
  PoolRummy_ScoreBoard& b = scoreBoard();
  ASSERT_TRUE(b.Showing());
  EXPECT_EQ(b.chipsTitle->text(), "AMOUNT");
  EXPECT_EQ(b.scoreBordTableId->text(), "#00001234");
  const PoolRummy_ScoreBoard::Row& first = b.scoreboardUserDetailsList[0];
  // A name of ten letters is cut to its first six plus three dots.
  EXPECT_EQ(first.userName->text(), "Ashwat...");
  // The look is not the status text itself: WIN becomes WON and DROP_TABLE_ROUND becomes DROP,
  // while LOST stays as it is.
  EXPECT_EQ(first.look, "WON");
  EXPECT_EQ(first.mySeatIndex, 0);
  // b = (700 - 240) / 13 = 35: the first group's label 135 wide at -287, its cards at -322, -287, -252.
  auto* label = first.scoreGroupTypeObjectList[0]->object().getComponent<tolvi::ui::RectTransform>();
  EXPECT_EQ(label->sizeDelta(), (tolvi::ui::Vec2{135, 8}));
  EXPECT_EQ(label->anchoredPosition().x, -287);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(first.scoreBoardCardList[i]->cardRectTransfrom->anchoredPosition().x, -322 + 35 * i);
  // The fourth card opens the second group: three steps of 35 from -322 give -217, and the gap of
  // 60 between groups gives -157. The same 60 for each of seven groups gives (700 - 420) / 13 = 21
  // in whole numbers, the step of the second row.
  EXPECT_EQ(first.scoreBoardCardList[3]->cardRectTransfrom->anchoredPosition().x, -157);
  EXPECT_EQ(first.scoreBoardCardList[3]->object().name(), "D_9_0_1");
  // Seven groups: b = 21.
  const PoolRummy_ScoreBoard::Row& second = b.scoreboardUserDetailsList[1];
  EXPECT_EQ(second.scoreBoardCardList[1]->cardRectTransfrom->anchoredPosition().x, -322 + 21);
  EXPECT_EQ(second.look, "LOST");
  // A drop shows its mark and no card; a row that has not declared shows no card and is logged.
  const PoolRummy_ScoreBoard::Row& third = b.scoreboardUserDetailsList[2];
  EXPECT_EQ(third.look, "DROP");
  EXPECT_TRUE(third.userCard->child(0)->activeSelf());
  EXPECT_FALSE(third.scoreBoardCardList[0]->object().activeSelf());
  EXPECT_FALSE(b.scoreboardUserDetailsList[3].scoreBoardCardList[0]->object().activeSelf());
  EXPECT_TRUE(w.log.contains("Diya has not declared: no cards"));
  // Four rows were sent, so the fifth view has to stay hidden.
  EXPECT_FALSE(b.scoreboardUserDetailsList[4].object->activeSelf());
}

TEST(PoolRummyScoreBoard, TheCountdownRunsDownInItsMessageOrTheMessageLineShows) {
  BoardTable t;
  TableWorld& w = t.w;
  PoolRummy_ScoreBoard& b = scoreBoard();
  w.receive(board(json::array({row("Asha", 0, "WIN", kFourGroups)}), 10, "Next deal in 0 sec"));
  w.frame();
  // The message is split at its 0 and the number gets a text of its own between the halves. The
  // front half ends in two spaces, the one from the message and one more.
  EXPECT_EQ(b.scoreBordFrontTimerText->text(), "Next deal in  ");
  EXPECT_EQ(b.scoreBordBackTimerText->text(), " sec");
  EXPECT_EQ(b.scoreBordTimerText->text(), "10");
  // Just over the ten seconds, so the count has reached 0. The two seconds after it show that it
  // neither goes below 0 nor closes the board.
  w.run(10.2);
  EXPECT_EQ(b.scoreBordTimerText->text(), "0");
  w.run(2.0);
  EXPECT_EQ(b.scoreBordTimerText->text(), "0");
  EXPECT_TRUE(b.Showing());
  // A timer of -1 means no countdown: the footer with the three timer texts goes away and the
  // message is shown whole on its own line.
  w.receive(board(json::array({row("Asha", 0, "WIN", kFourGroups)}), -1, "The table is closing"));
  w.frame();
  EXPECT_FALSE(b.footerTextObject->activeSelf());
  EXPECT_EQ(b.scoreBoardDeclarationText->text(), "The table is closing");
}

TEST(PoolRummyScoreBoard, TheCurrentDealClearsTheTableAndTheLastDealTouchesNothing) {
  BoardTable t;
  TableWorld& w = t.w;
  // Two seats are laid out first so that the end of the test can tell clearing the cards from
  // clearing the seats.
  PoolRummy_TableSetting::Inst()->TableSetting(2, 2);
  w.receive(json{{"en", "PROVIDED_CARDS"},
                 {"data", {{"trumpCard", {"H_5_0_1"}}, {"openDeckCard", {"S_2_0_1"}}, {"totalPoint", 80},
                           {"cards", {group({"S_3_0_1", "S_4_0_1", "S_5_0_2", "D_9_0_1", "D_10_0_1", "D_11_0_1", "C_12_0_1",
                                             "H_12_0_1", "S_12_0_1", "J_J_J_1", "D_2_0_2", "S_7_0_1", "H_7_0_2"},
                                            "Invalid", 80)}}}}}
                .dump());
  // Gives the deal time to finish. The 13 cards are asserted because the later checks on a kept or
  // cleared hand mean nothing without a full hand.
  w.run(3.5);
  ASSERT_EQ(w.handCards().size(), 13u);
  // With the last deal flag the hand stays, the close button appears and the footer is hidden even
  // though the timer is 5.
  w.receive(board(json::array({row("Asha", 0, "WIN", kFourGroups)}), 5, "Next deal in 0 sec", true));
  w.run(0.2);
  EXPECT_EQ(w.handCards().size(), 13u);
  EXPECT_TRUE(scoreBoard().scoreBordClosedButton->object().activeSelf());
  EXPECT_FALSE(scoreBoard().footerTextObject->activeSelf());
  // While the board shows, a hand answer removes the labels but places nothing.
  w.receive(json{{"en", "CARDS_IN_SORTS"}, {"data", {{"userId", kUserId}, {"tableId", "t"}, {"cards", kFourGroups}, {"totalPoints", 0}}}}.dump());
  w.run(0.2);
  EXPECT_TRUE(w.hand().groupTypeList.empty());
  EXPECT_EQ(w.handCards()[0]->object().name(), "S_3_0_1");
  // The same board without the flag, sent while the other is still open, now clears the hand.
  w.receive(board(json::array({row("Asha", 0, "WIN", kFourGroups)}), 5, "Next deal in 0 sec"));
  w.run(0.2);
  EXPECT_TRUE(w.handCards().empty());
  EXPECT_EQ(PoolRummy_TableSetting::Inst()->playerList.size(), 2u) << "the seats stay";
  EXPECT_FALSE(w.centre().tableCard->activeSelf());
  // The scene was loaded without a connection, so a state other than None would mean that clearing
  // the table had started one.
  EXPECT_EQ(w.connection().socketState, SocketState::None) << "no reconnect follows";
}

TEST(PoolRummyScoreBoard, DeclarationsRefillByTheirSeatAndBadRowsAreSkipped) {
  BoardTable t;
  TableWorld& w = t.w;
  PoolRummy_ScoreBoard& b = scoreBoard();
  json rows = json::array();
  // Seat 1 and seat 2 get statuses the board does not know, and the two rows past the sixth have
  // no view. Each problem must be logged without stopping the rows after it.
  for (int k = 0; k < 8; ++k) rows.push_back(row("P" + std::to_string(k), k, k == 1 ? "SPLIT_AMOUNT" : (k == 2 ? "ASLEEP" : "DECLARING"), json::array(), false));
  json many = json::array();
  for (int g = 0; g < 10; ++g) many.push_back(group({"S_3_0_1"}, "Invalid", 3));
  // Replaces the row made in the loop with one that has ten groups, two more than there are label
  // views.
  rows[3] = row("P3", 3, "LOST", many);
  w.receive(board(rows, 5, "Next deal in 0 sec", false, "abc"));
  w.run(0.3);
  EXPECT_TRUE(w.log.contains("8 rows for 6 row views"));
  EXPECT_TRUE(w.log.contains("This type of player Status not found in ENUM SPLIT_AMOUNT"));
  EXPECT_TRUE(w.log.contains("This type of player Status not found in ENUM ASLEEP"));
  EXPECT_TRUE(w.log.contains("10 groups for 8 label views"));
  // An id shorter than eight characters is shown whole, so taking the tail must not start before
  // the beginning of the text.
  EXPECT_EQ(b.scoreBordTableId->text(), "#abc");
  // Seat 4 declares: its row fills; the others keep theirs.
  w.receive(json{{"en", "DECLARE_IN_SCORE_BOARD"}, {"data", json::array({row("P4", 4, "LOST", kFourGroups)})}}.dump());
  w.run(0.3);
  // The message held a single row at index 0 with seatIndex 4. It filled view 4 and left view 0
  // alone, so the seat picks the view and the place in the array does not.
  EXPECT_EQ(b.scoreboardUserDetailsList[4].look, "LOST");
  EXPECT_TRUE(b.scoreboardUserDetailsList[4].scoreBoardCardList[0]->object().activeSelf());
  EXPECT_EQ(b.scoreboardUserDetailsList[0].look, "DECLARING");
}

}  // namespace
}  // namespace PoolRummy::testing
