// The score board: columns by seat, rows per round, totals, the winner, ties and the countdowns,
// the two-seat layout, and leaving from the final board.

#include <gtest/gtest.h>

#include "callbreak_scoreboard.h"
#include "table_messages.h"
#include "table_world.h"
#include "tolvi/core/format.h"

namespace MarloGamesCallBreak::testing {
namespace {

// A board record whose lists run in `order` of seats (not seat order). `points[r][seat]`.
json board(int timer, std::vector<int> winners, const std::vector<std::vector<double>>& points, std::vector<int> order,
           const std::vector<std::string>& statuses = {}, int seats = 4) {
  // The outer loop follows `order`, but each value is looked up by seat, so list position and seat
  // number can differ. Each total is the sum of that seat's rounds: 4.1 and 2 give 6.1. Without
  // statuses everyone is "playing"; otherwise the list is indexed by seat as well.
  json users = json::array(), totals = json::array(), amounts = json::array(), rounds = json::array();
  for (int seat : order) {
    users.push_back({{"username", kNames[seat]},
                     {"profilePicture", ""},
                     {"seatIndex", seat},
                     {"userStatus", statuses.empty() ? "playing" : statuses[static_cast<std::size_t>(seat)]}});
    double total = 0;
    for (const auto& round : points) total += round[static_cast<std::size_t>(seat)];
    totals.push_back({{"totalPoint", total}, {"seatIndex", seat}});
    // Only a single winner gets an amount. With a tie or no winner, the record below carries an
    // empty winningAmount list instead.
    const bool won = winners.size() == 1 && winners[0] == seat;
    amounts.push_back({{"seatIndex", seat}, {"userId", "u" + std::to_string(seat)}, {"winningAmount", won ? "36" : "0"}});
  }
  for (std::size_t r = 0; r < points.size(); ++r) {
    json score = json::array();
    for (int seat : order) score.push_back({{"roundPoint", points[r][static_cast<std::size_t>(seat)]}, {"seatIndex", seat}});
    rounds.push_back({{"title", "Round " + std::to_string(r + 1)}, {"score", score}});
  }
  (void)seats;
  return {{"timer", timer},
          {"winner", winners},
          {"roundScoreHistory", {{"total", totals}, {"scores", rounds}, {"users", users}}},
          {"winningAmount", winners.size() == 1 ? amounts : json::array()},
          {"roundTableId", "6a1f00000000000000c0ffee-R2"},
          {"nextRound", static_cast<int>(points.size()) + 1}};
}

const std::string kBoard = "CallBreak/ScoreBoard/";
// Rows are numbered from 1 in the object names, so points[0] is found under "ROUND 1".
std::string row(int r, const std::string& cell) { return kBoard + "Scroll/Viewport/Content/ROUND " + std::to_string(r) + "/" + cell; }
std::string column(int c) { return "Column" + std::to_string(c); }

TEST(CallBreakBoard, ColumnsFollowEachEntrysSeatNotItsPlaceInTheList) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(1));
  const std::vector<std::vector<double>> points = {{3, -2, 4.1, 1}, {-3, 5, 2, 1.2}};
  // The order 2, 0, 3, 1 puts no seat at its own index except none by chance of layout, so a board
  // that filled columns by list position would put scores under the wrong names. The empty winner
  // list makes this a plain end of round.
  w.receive(message("WINNER_DECLARE", board(5, {}, points, {2, 0, 3, 1}, {"playing", "playing", "playing", "left"})));
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    EXPECT_EQ(w.text(kBoard + "RoundHeader/Players/Head" + std::to_string(seat) + "/Name"), kNames[seat]);
    EXPECT_EQ(w.text(row(1, column(seat))), tolvi::core::formatGeneral(points[0][static_cast<std::size_t>(seat)]));
    EXPECT_EQ(w.text(row(2, column(seat))), tolvi::core::formatGeneral(points[1][static_cast<std::size_t>(seat)]));
    const std::string total = tolvi::core::formatGeneral(points[0][static_cast<std::size_t>(seat)] + points[1][static_cast<std::size_t>(seat)]);
    EXPECT_EQ(w.text(kBoard + "Totals/Total" + std::to_string(seat)), total);
    // Own seat 1: panel k shows seat (1 + k) mod 4.
    EXPECT_EQ(w.text("CallBreak/Players/Player" + std::to_string((seat + 3) % 4 + 1) + "/MyScore"), total);
  }
  EXPECT_EQ(w.text(row(2, "Title")), "Round 2");
  EXPECT_FALSE(w.driver.state(kBoard + "RoundHeader/Players/Head0/Status")->activeSelf) << "playing shows no label";
  EXPECT_EQ(w.text(kBoard + "RoundHeader/Players/Head3/Status"), "left");
  EXPECT_EQ(w.text(kBoard + "TableNumber"), "0ffee-R2") << "the last eight characters";
  // The board may still be moving in at this point, so a live tween on it counts as well as being
  // open.
  EXPECT_TRUE(CallBreak_Scoreboard::Inst()->isOpen() || w.tweens.liveCount(CallBreak_Scoreboard::Inst()->object()) > 0);

  // The next round's countdown on the status line and in the centre toast, then the board closes.
  EXPECT_EQ(w.text(kBoard + "Status/Caption"), " Next round start in ");
  EXPECT_EQ(w.text(kBoard + "Status/Seconds"), "5");
  EXPECT_EQ(w.text("CallBreak/Messages/CenterMsgBG/Text"), " Next round start in  5 SECONDS");
  w.run(3.9);
  // After 3.9 seconds three whole seconds have been counted off, so 5 has become 2.
  EXPECT_EQ(w.text(kBoard + "Status/Seconds"), "2");
  w.run(0.3);
  // By 4.2 seconds, before the full five are over, the rows are gone and the board has been moved
  // aside to x = 25.
  EXPECT_EQ(CallBreak_Scoreboard::Inst()->RowCount(), 0);
  EXPECT_NEAR(CallBreak_Scoreboard::Inst()->transform().position().x, 25, 1e-3);
}

TEST(CallBreakBoard, TheFinalBoardCrownsOneWinnerAndCountsDownToANewGame) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(0));
  // Seat 2 is the only winner, and the lists run backwards, so the crown and the amount must also
  // be found by seat.
  w.receive(message("WINNER_DECLARE", board(3, {2}, {{3, -2, 4, 1}}, {3, 2, 1, 0})));
  auto* b = CallBreak_Scoreboard::Inst();
  EXPECT_TRUE(b->WinnerFound);
  // The winner mark is shown and hidden by its scale, 1 or 0, so checking whether the object is
  // active would not tell the seats apart.
  EXPECT_EQ(w.driver.state(kBoard + "RoundHeader/Players/Head2/WinnerMark")->scale.x, 1);
  EXPECT_EQ(w.driver.state(kBoard + "RoundHeader/Players/Head1/WinnerMark")->scale.x, 0);
  EXPECT_TRUE(w.driver.state(kBoard + "Highlights/Mask2")->activeSelf);
  EXPECT_EQ(w.text(kBoard + "WinAmounts/Win2"), "36");
  EXPECT_EQ(w.text(kBoard + "WinAmounts/Win0"), "0");
  EXPECT_TRUE(w.gs().isGameEnded);
  EXPECT_EQ(w.text(kBoard + "Status/Caption"), " New game start in ");
  w.run(0.3);
  // The final board offers no close button, unlike the tie board below.
  EXPECT_FALSE(w.shown(kBoard + "CloseBtn"));
  // The countdown's end signs up for a new game.
  w.log.clear();
  // With the 0.3 seconds above this makes 2.3 seconds of a timer of 3, so the new sign-up is also
  // sent before the full time has passed.
  w.run(2.0);
  EXPECT_TRUE(w.config().gameData.isPlay);
  EXPECT_TRUE(w.log.contains("event Name: SIGNUP"));
  EXPECT_TRUE(w.log.contains(R"("isPlay":true)"));
}

TEST(CallBreakBoard, ATieHighlightsTheFirstTwoTiedColumnsAndCountsDownToATieBreaker) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(0));
  // Seats 0, 2 and 3 tie on 3 points. More than one winner means a tie breaker, not a finished
  // game, so WinnerFound stays false.
  w.receive(message("WINNER_DECLARE", board(4, {0, 2, 3}, {{3, -2, 3, 3}}, {0, 1, 2, 3})));
  EXPECT_FALSE(CallBreak_Scoreboard::Inst()->WinnerFound);
  EXPECT_TRUE(w.table().isTieBreakerRound);
  EXPECT_EQ(w.text(kBoard + "Status/Caption"), " Next tie breaker round start In ");
  auto cellColour = [&](int c) { return *w.driver.state(row(1, column(c)))->color; };
  const tolvi::core::Color gold = CallBreak_Scoreboard::Inst()->WinPlayerTextColor;
  EXPECT_TRUE(tolvi::core::Color::nearlyEqual(cellColour(0), gold));
  EXPECT_TRUE(tolvi::core::Color::nearlyEqual(cellColour(2), gold));
  EXPECT_FALSE(tolvi::core::Color::nearlyEqual(cellColour(3), gold)) << "a third tied seat is not highlighted";
  EXPECT_TRUE(w.shown(kBoard + "CloseBtn"));
  // There is nothing to pay out yet: the record of a tie carries no amounts, and the whole row
  // stays hidden.
  EXPECT_FALSE(w.driver.state(kBoard + "WinAmounts")->activeSelf);
}

TEST(CallBreakBoard, AskedForInPlayTheBoardStartsNoCountdownAndAnEmptyHistoryWritesNoTotals) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(0));
  // With no rounds, board() still sends a total of 0 for each seat. The blank cell below therefore
  // comes from the empty round list, not from missing totals, while the player's panel goes on
  // showing "0".
  w.receive(message("SHOW_SCORE_BOARD", board(0, {}, {}, {0, 1, 2, 3})));
  EXPECT_EQ(w.text(kBoard + "Totals/Total0"), "");
  EXPECT_EQ(w.text("CallBreak/Players/Player1/MyScore"), "0");
  w.receive(message("SHOW_SCORE_BOARD", board(0, {}, {{2, 2, -1, 3}}, {0, 1, 2, 3})));
  EXPECT_EQ(CallBreak_Scoreboard::Inst()->RowCount(), 1);
  // The timer of 0 in the record is what keeps the countdown line hidden.
  EXPECT_FALSE(w.driver.state(kBoard + "Status")->activeSelf);
  // Pressing the in-play button clears the board before asking the server again.
  w.table().OpenScoreBoardInPlaying();
  // No answer from the server is fed in after the press, so the row can only have been removed by
  // the button's own handler.
  EXPECT_EQ(CallBreak_Scoreboard::Inst()->RowCount(), 0);
  EXPECT_TRUE(w.log.contains("event Name: SHOW_SCORE_BOARD"));
}

TEST(CallBreakBoard, ATwoSeatTableShowsTwoColumns) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(0, 2));
  // Only the seats in `order` reach the record, so the two trailing zeros are never sent. Listing
  // seat 1 first checks again that columns go by seat.
  w.receive(message("WINNER_DECLARE", board(3, {}, {{3, -2, 0, 0}}, {1, 0})));
  EXPECT_TRUE(w.driver.state(row(1, column(1)))->activeInHierarchy);
  // The cells of the unused seats can still be found by path, but they must be inactive in the
  // hierarchy, either themselves or through a parent.
  EXPECT_FALSE(w.driver.state(row(1, column(2)))->activeInHierarchy);
  EXPECT_FALSE(w.driver.state(row(1, column(3)))->activeInHierarchy);
  EXPECT_FALSE(w.driver.state(kBoard + "Totals/Total2")->activeSelf);
  // The scroll area has its own width for two seats, so a change to that layout has to be matched
  // here.
  EXPECT_EQ(w.driver.state(kBoard + "Scroll")->screenRect->width, 930);
  EXPECT_EQ(w.text(row(1, column(0))), "3");
  EXPECT_EQ(w.text(row(1, column(1))), "-2");
}

TEST(CallBreakBoard, LeavingTheFinalBoardQuitsOnceTheLeaveIsAcknowledgedOrASecondHasPassed) {
  TableWorld w;
  w.load(false);
  w.receive(signUp(0));
  w.receive(message("WINNER_DECLARE", board(0, {1}, {{3, 5, 4, 1}}, {0, 1, 2, 3})));
  // The rest of the test is about leaving a finished game, so it stops here if no winner was
  // recognised.
  ASSERT_TRUE(CallBreak_Scoreboard::Inst()->WinnerFound);
  ASSERT_TRUE(w.driver.tap(kBoard + "LeaveBtn"));
  EXPECT_TRUE(w.log.contains(R"(event Name: LEAVE_TABLE)"));
  // The flag tells the server that the player left from the score board.
  EXPECT_TRUE(w.log.contains(R"("isLeaveFromScoreBoard":true)"));
  // Not connected: no acknowledgement comes, the host quit waits its second.
  w.run(0.8);
  // These two checks bracket the one-second wait: at 0.8 seconds the host must still be running,
  // and at 1.1 it must have finished.
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None);
  w.run(0.3);
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
