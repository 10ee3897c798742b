// The split in the whole scene: the split line of the score board, the offer and result popups on
// one canvas, their countdowns and the answer marks.
#include <gtest/gtest.h>

#include "pool_rummy_score_board.h"
#include "pool_rummy_split_pop_up_handler.h"
#include "table_world.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

PoolRummy_SplitPopUpHandler& split() { return *PoolRummy_SplitPopUpHandler::instance(); }

// The name doubles as the userId. The 2 remaining drops and the score of 42 are fixed, so the
// result popup's texts can be told apart from the amount.
json entry(const char* name, const char* status, double amount) {
  return {{"userId", name}, {"amount", amount}, {"splitStatus", status}, {"remainDrops", 2}, {"socketId", ""},
          {"userName", name}, {"gameScore", 42}};
}

// Serves the offer and the result, which have the same data and differ in their event name. Both a
// message and a title are sent, and the result's header shows the title.
std::string splitMessage(const char* en, int timer, json entries) {
  return json{{"en", en},
              {"data", {{"tableId", "t"}, {"message", "Split the prize?"}, {"title", "Split result"}, {"timer", timer},
                        {"playersSplitAmountDetails", std::move(entries)}}}}
      .dump();
}

TEST(PoolRummySplit, TheBoardsSplitLineShowsTheButtonOnlyForTheNamedPlayers) {
  TableWorld w;
  w.load(false);
  w.gm().playerUniqueId = kUserId;
  w.gm().rummyType = "DEALS_RUMMY";
  PoolRummy_ScoreBoard& board = *PoolRummy_ScoreBoard::Inst();
  // Opens the board without rows, as the split line belongs to it. The assert after it fixes the
  // starting point: no split button yet.
  board.OpenAndSetScoreBoard({}, {}, "t", 5, "Next deal in 0 sec", false, true, false);
  ASSERT_FALSE(split().splitButtonOnScoreBoard->object().activeSelf());
  // isSplit is true in each message sent through here, so whether the button appears depends on
  // the listed users alone.
  const auto timerAndSplit = [&](int timer, json users, bool leave) {
    w.receive(json{{"en", "SCOREBOARD_TIMER_AND_SPLIT"},
                   {"data", {{"timer", timer}, {"message", "Split in 0 sec"}, {"isSplit", true}, {"splitUsers", users}, {"isLeaveBtn", leave}}}}
                  .dump());
  };
  // A split that names someone else hides the button from this player, but its countdown still
  // runs on the board.
  timerAndSplit(8, json::array({{{"userId", "other"}, {"seatIndex", 1}}}), false);
  // The message itself sets this flag; the test has not touched it.
  EXPECT_TRUE(w.gm().isFromScoreBord);
  EXPECT_FALSE(split().splitButtonOnScoreBoard->object().activeSelf());
  EXPECT_FALSE(board.scoreBordExitButton->object().activeSelf()) << "deals follow isLeaveBtn";
  EXPECT_EQ(board.scoreBordTimerText->text(), "8");
  // Now the own id is listed, so the button appears. The timer of -1 also swaps the countdown for
  // the plain message line, where the 0 in the text stays as it was sent.
  timerAndSplit(-1, json::array({{{"userId", kUserId}, {"seatIndex", 0}}}), true);
  EXPECT_TRUE(split().splitButtonOnScoreBoard->object().activeSelf());
  EXPECT_TRUE(board.scoreBordExitButton->object().activeSelf());
  EXPECT_FALSE(board.footerTextObject->activeSelf());
  EXPECT_TRUE(board.scoreBoardDeclarationText->object().activeSelf());
  EXPECT_EQ(board.scoreBoardDeclarationText->text(), "Split in 0 sec");
  // The board opening again hides the button.
  board.OpenAndSetScoreBoard({}, {}, "t", 5, "Next deal in 0 sec", false, true, false);
  EXPECT_FALSE(split().splitButtonOnScoreBoard->object().activeSelf());
}

TEST(PoolRummySplit, TheOfferAndTheResultShareOneCanvasAndCountDownToZero) {
  TableWorld w;
  w.load(false);
  PoolRummy_SplitPopUpHandler& s = split();
  w.receive(splitMessage("MANUAL_SPLIT_AMOUNT", 2, json::array({entry("Asha", "Waiting", 150.5), entry("Kabir", "Waiting", 149.5)})));
  EXPECT_TRUE(s.splitPopUpCanvas->enabled());
  EXPECT_TRUE(s.isManualSplitPopUpOpen);
  // Checked before a frame has run: the canvas is already on while the popup still has scale 0.
  EXPECT_EQ(s.splitPopupObject->transform().localScale().x, 0) << "scaling in";
  EXPECT_EQ(s.splitPopUpTimerText->text(), " Time remaining : <color=yellow>2 seconds </color>");
  // In the offer the prize text holds the amount and the status text the answer so far; the drop
  // count is hidden.
  EXPECT_EQ(s.splitPopUpPlayerDetailHolderList[0].playerPrizeText->text(), "150.5");
  EXPECT_EQ(s.splitPopUpPlayerDetailHolderList[1].statusText->text(), "Waiting");
  EXPECT_FALSE(s.splitPopUpPlayerDetailHolderList[0].dropCountText->object().activeSelf());
  // Two players were sent, so the third holder stays off.
  EXPECT_FALSE(s.splitPopUpPlayerDetailHolderList[2].object->activeSelf());
  w.run(0.35);
  // The scale has reached full size after 0.35 s. The offer sent later must not start it from 0
  // again, which would make an open popup blink.
  EXPECT_EQ(s.splitPopupObject->transform().localScale().x, 1);
  // A second offer while open: full size at once, the countdown again.
  w.run(1.0);
  w.receive(splitMessage("MANUAL_SPLIT_AMOUNT", 5, json::array({entry("Asha", "Waiting", 100)})));
  EXPECT_EQ(s.splitPopupObject->transform().localScale().x, 1);
  EXPECT_EQ(s.splitPopUpTimerText->text(), " Time remaining : <color=yellow>5 seconds </color>");

  // The result closes the offer and scales in; its count is bare and ends at 0, the popup open.
  w.receive(splitMessage("SPLIT_AMOUNT", 2, json::array({entry("Asha", "Yes", 150), entry("Kabir", "No", 150), entry("Meera", "Later", 0)})));
  // The two flags change together while the shared canvas stays on, so closing the offer must not
  // switch off the canvas the result needs.
  EXPECT_FALSE(s.isManualSplitPopUpOpen);
  EXPECT_TRUE(s.isResultSplitPopUpOpen);
  EXPECT_TRUE(s.splitPopUpCanvas->enabled());
  EXPECT_EQ(s.splitResultPopupObject->transform().localScale().x, 0);
  EXPECT_EQ(s.splitResultPopUpMessageHeaderText->text(), "Split result");
  const auto& rows = s.splitResultPopupPlayerDetailHolderList;
  EXPECT_EQ(rows[0].mark, "yes");
  EXPECT_EQ(rows[1].mark, "no");
  // "Later" is neither Yes nor No, so the row has no mark but is still accepted.
  EXPECT_EQ(rows[2].mark, "") << "an unknown answer leaves the mark";
  // The result uses the same three texts in another way: the prize text holds the game score, the
  // drop text the remaining drops and the status text the amount.
  EXPECT_EQ(rows[0].playerPrizeText->text(), "42");
  EXPECT_EQ(rows[0].dropCountText->text(), "2");
  EXPECT_EQ(rows[0].statusText->text(), "150");
  EXPECT_EQ(s.splitResultPopUpTimerText->text(), "2");
  // Slightly more than a second, so the check does not fall exactly on the moment the number
  // changes.
  w.run(1.02);
  EXPECT_EQ(s.splitResultPopUpTimerText->text(), "1");
  w.run(1.0);
  EXPECT_EQ(s.splitResultPopUpTimerText->text(), "0");
  // Three more seconds show that the count rests at 0 and that running out does not close the
  // popup.
  w.run(3.0);
  EXPECT_EQ(s.splitResultPopUpTimerText->text(), "0");
  EXPECT_TRUE(s.isResultSplitPopUpOpen);
  // A reset closes both.
  w.gm().isFromScoreBord = true;
  w.gm().ResetGame();
  EXPECT_FALSE(s.isResultSplitPopUpOpen);
  // With the offer and the result both closed, the shared canvas is off too.
  EXPECT_FALSE(s.splitPopUpCanvas->enabled());
}

}  // namespace
}  // namespace PoolRummy::testing
