// The table offline, fed as the server would: seats and table id, the board, daubs and their
// marks, the score texts and totals, the balls and the strip, the claim, the time over, the score
// board, the winner screen and the reset.
#include <gtest/gtest.h>

#include <array>

#include "bingo_winner_screen_handler.h"
#include "table_scene.h"
#include "tolvi/testkit/reference_picture.h"
#include "tolvi/ui/rect_transform.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;
namespace core = tolvi::core;

// Seats are matched by user id, not by place in the list: the own entry comes second and carries
// seat 1, so the rival's seat becomes 0. The board travels with JOIN_TABLE, but its numbers are
// checked in the cells only after GAME_START.
TEST(BingoTable, JoinSeatsThePlayersAndGameStartDealsTheFirst25Numbers) {
  TableScene s;
  s.receive("JOIN_TABLE", {{"tableId", "bingo-table-000123ab"}, {"totalTime", 90},
                           {"playersArray", {{{"userId", "bot-1"}, {"userName", "Rival"}, {"seatIndex", 0}},
                                             {{"userId", kUserId}, {"userName", "Meera"}, {"seatIndex", 1}}}},
                           {"board", json::array()}});
  // The label is "#" and the last eight characters of the id, so the 20 characters of
  // "bingo-table-000123ab" shorten to "#000123ab".
  EXPECT_EQ(s.world.text(path::kTableId), "#000123ab");
  EXPECT_EQ(UiEventHandler::Instance()->selfUserSeatIndex, 1);
  EXPECT_EQ(s.table().opponentUserSeatIndex, 0);
  EXPECT_EQ(s.world.text("Bingo/Profiles/SelfProfile/Name"), "Meera");
  EXPECT_EQ(s.world.text("Bingo/Profiles/OpponentProfile/Name"), "Rival");

  // A short id shows whole; a board of 30 numbers fills only the 25 cells.
  json board = sampleBoard();
  // Adds 70 to 74 behind the 25 sample numbers. The surplus must be logged and must not run past
  // the last cell.
  for (int i = 0; i < 5; ++i) board.push_back(70 + i);
  s.receive("JOIN_TABLE", {{"tableId", "t-7"}, {"playersArray", {{{"userId", kUserId}, {"seatIndex", 0}}}}, {"board", board}});
  EXPECT_EQ(s.world.text(path::kTableId), "#t-7");
  s.receive("GAME_START", {{"timer", 0}});
  for (int i = 0; i < 25; ++i) EXPECT_EQ(s.world.text(path::cell(i) + "/Number"), std::to_string(boardNumber(i))) << i;
  EXPECT_TRUE(s.world.log.contains("30 numbers for 25 cells"));
  // Position 12 is the middle of the five by five board (2 * 5 + 2) and carries the star; its
  // neighbour 11 must not.
  EXPECT_TRUE(s.world.shown(path::cell(12) + "/Star"));
  EXPECT_FALSE(s.world.shown(path::cell(11) + "/Star"));

  // A board of 10 numbers deals 10 cells and leaves the rest empty.
  s.world.manager().ResetGame();
  // The reset above empties the cells of the earlier deal, so the empty text in cell 10 cannot be
  // mistaken for a leftover. The tenth number, 20, lands in cell 9.
  s.receive("JOIN_TABLE", {{"tableId", "t-8"}, {"playersArray", json::array()}, {"board", {1, 2, 3, 4, 5, 16, 17, 18, 19, 20}}});
  s.receive("GAME_START", {{"timer", 0}});
  EXPECT_EQ(s.world.text(path::cell(9) + "/Number"), "20");
  EXPECT_EQ(s.world.text(path::cell(10) + "/Number"), "");
}

// The cell is found by the number in the answer, so the test takes the number from the board
// first. A gain without a loss is what makes the answer count as accepted; the next test sends
// neither and gets a miss.
TEST(BingoTable, AnAcceptedDaubMarksTheCellAndCountsTheGain) {
  TableScene s;
  s.seatAndStart();
  const int n = boardNumber(3);
  s.ball(n);
  s.answer(n, 5, 0, "GOOD");
  SelectButtonClick& cell = s.cell(3);
  EXPECT_TRUE(s.world.shown(path::cell(3) + "/Daub"));
  // A daubed cell takes no more taps; the reset is what makes it tappable again.
  EXPECT_FALSE(cell.clickableButton->interactable());
  EXPECT_EQ(cell.ballNumberText->color(), SelectButtonClick::kDaubedNumber);
  EXPECT_TRUE(s.world.shown(path::kDaubType));
  // The answer's type text picks the picture: "GOOD" must give the good sprite of the play
  // handler.
  EXPECT_EQ(s.world.driver.find(path::kDaubType)->getComponent<tolvi::ui::Image>()->sprite(), s.table().gamePlayHandling->good);
  // The score text is animated, so it is read 0.3 s in, while "+5" still stands.
  s.world.run(0.3);
  EXPECT_EQ(s.world.text(path::kAddScore), "+5");
  EXPECT_FALSE(s.world.shown(path::kRemoveScore));
  // The answer's seat never moves the own seat.
  s.receive("SELECT_BALL", {{"seatIndex", 1}, {"selectedBall", 99}, {"addScore", -1}});
  // The message above names seat 1 for the ball 99, while the own player sits on seat 0. Totals
  // are looked up by the own seat, so letting an answer overwrite it would swap the two scores.
  EXPECT_EQ(UiEventHandler::Instance()->selfUserSeatIndex, 0);
  s.world.run(2);
  // The text goes away by shrinking to scale 0, so the scale is checked here and not whether the
  // object is shown.
  EXPECT_EQ(s.score().selfUserAddScoreText->transform().localScale().x, 0);
}

// An answer with gain 0 and loss 0 is a miss: the cell stays open for another try, and neither
// score text may appear.
TEST(BingoTable, AMissFlashesTheCellAndShowsTheMissText) {
  TableScene s;
  s.seatAndStart();
  const int n = boardNumber(7);
  s.answer(n, 0, 0, "OOPS");
  SelectButtonClick& cell = s.cell(7);
  EXPECT_TRUE(cell.clickableButton->interactable());
  EXPECT_FALSE(s.world.shown(path::cell(7) + "/Daub"));
  const core::Color flash = cell.background->color();
  // The flash is a running colour animation, so its alpha is set to 1 before the comparison and
  // only red, green and blue have to match.
  EXPECT_EQ(flash.withAlpha(1), SelectButtonClick::kMissFlash);
  EXPECT_TRUE(s.world.shown(path::kOops));
  EXPECT_EQ(s.world.text(path::kOops), "OOPS");
  EXPECT_FALSE(s.world.shown(path::kAddScore));
  EXPECT_FALSE(s.world.shown(path::kRemoveScore));
  // By 0.9 s the flash must have ended on plain white, or the cell would stay tinted.
  s.world.run(0.9);
  EXPECT_EQ(cell.background->color(), core::Color::white());
  // A loss with a gain shows only the loss.
  s.answer(boardNumber(8), 5, 2);
  // With a gain of 5 and a loss of 2 the text reads "-2": the loss wins over the gain and the two
  // are not netted to +3.
  s.world.run(0.3);
  EXPECT_EQ(s.world.text(path::kRemoveScore), "-2");
  EXPECT_FALSE(s.world.shown(path::kAddScore));
}

// The first message lists seat 1 before seat 0, so reading the totals by list position would give
// the own player 40 instead of 25.
TEST(BingoTable, TotalsAreReadBySeatAndAMissingSeatKeepsItsTotal) {
  TableScene s;
  s.seatAndStart();
  s.receive("USERS_SCORE", {{"allUserScore", {{{"seatIndex", 1}, {"userScore", 40}}, {{"seatIndex", 0}, {"userScore", 25}}}}});
  EXPECT_EQ(s.world.text(path::kSelfScore), "25");
  EXPECT_EQ(s.world.text(path::kOpponentScore), "40");
  // Only seat 0 is listed, so the rival's 40 must stay and not fall to 0 or to an empty text. The
  // empty list further down changes neither total.
  s.receive("USERS_SCORE", {{"allUserScore", {{{"seatIndex", 0}, {"userScore", 55}}}}});
  EXPECT_EQ(s.world.text(path::kSelfScore), "55");
  EXPECT_EQ(s.world.text(path::kOpponentScore), "40");
  s.receive("USERS_SCORE", {{"allUserScore", json::array()}});
  EXPECT_EQ(s.world.text(path::kSelfScore), "55");
}

TEST(BingoTable, BallsRunTheirRingIntoTheStripAndTheFifthPushesTheOldestOut) {
  TableScene s;
  s.seatAndStart();
  // The ball arrives with 5 of its 10 seconds left, so the ring starts at 5 / 10 = 0.5. After 0.1
  // s it stands at 4.9 / 10 = 0.49, inside the tolerance of 0.02.
  s.ball(3, 10, 5);
  s.world.run(0.1);
  BallPrefab* first = s.world.manager().ballPrefabScript.get();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->fill(), 0.5f, 0.02f);
  EXPECT_EQ(first->ballColorImage->sprite(), s.balls().redBall);
  // This outlasts the 5 seconds the ball had left and leaves time for its move into the strip.
  s.world.run(5.2);
  EXPECT_EQ(s.balls().ballInEmptyObjList.size(), 1u);
  // Four more balls of one second each make five in all. Each gets 1.6 s, so it has reached the
  // strip before the next one is sent.
  for (int i = 0; i < 4; ++i) {
    s.ball(20 + i, 1, 1);
    s.world.run(1.6);
  }
  s.world.run(0.5);
  EXPECT_EQ(s.balls().ballInEmptyObjList.size(), 4u);
  // The list and the scene are checked separately: the pushed-out ball must leave the strip's
  // children too, not only the list.
  EXPECT_EQ(s.balls().ballParent->childCount(), 4);
  // A ball that starts empty stays at the launcher; a letter outside B I N G O has no picture.
  s.receive("SEND_BALL", {{"ballNumber", 999}, {"ballType", "X"}, {"totalTime", 6}, {"remainingTime", 0}});
  s.world.run(1);
  // With 0 of 6 seconds left there is no ring to run out, so the move to the strip does not start
  // and the ball keeps the launcher as its parent.
  BallPrefab* stuck = s.world.manager().ballPrefabScript.get();
  ASSERT_NE(stuck, nullptr);
  // The letter "X" leaves the picture null, and the number 999 is logged as having no call;
  // neither stops the ball from being made.
  EXPECT_EQ(stuck->ballColorImage->sprite(), nullptr);
  EXPECT_EQ(stuck->object().parent(), s.balls().ballInstantiateParent.get());
  EXPECT_TRUE(s.world.log.contains("no ball call for the number 999"));
}

// The last argument of an answer lights the claim button. A later answer with false must not put
// it out, because the line already earned is still unclaimed; the BINGO answer does that.
TEST(BingoTable, AClaimCoversItsCellsOneAfterAnotherAndALockHoldsUntilTheNextBall) {
  TableScene s;
  s.seatAndStart();
  s.ball(1);
  s.answer(1, 10, 0, "PERFECT", true);
  EXPECT_TRUE(s.claim().lit());
  s.answer(2, 10, 0, "PERFECT", false);
  EXPECT_TRUE(s.claim().lit());
  s.receive("BINGO", {{"seatIndex", 0}, {"addScore", 50}, {"bingoType", "Bingos"}, {"bingoIndexes", {0, 1, 2, 3, 4}}});
  EXPECT_FALSE(s.claim().lit());
  EXPECT_TRUE(s.world.shown(path::cell(0) + "/BingoMark"));
  // The marks are staggered: cell 0 is covered at once, cell 1 not yet, and all five within 0.2 s.
  EXPECT_FALSE(s.world.shown(path::cell(1) + "/BingoMark"));
  s.world.run(0.2);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.world.shown(path::cell(i) + "/BingoMark")) << i;
  EXPECT_EQ(s.table().bingoAnimationTextScript->bingoAnimationTextParent->childCount(), 1);
  // A claim without a line: no picture, the loss counted, the button locked until the next ball.
  s.receive("BINGO", {{"removeScore", 10}, {"isBingoLock", true}, {"bingoIndexes", json::array()}});
  EXPECT_FALSE(s.buttonOn());
  s.world.run(0.3);
  EXPECT_EQ(s.world.text(path::kRemoveScore), "-10");
  // The count is still 1, the picture of the first claim: an empty index list adds none.
  EXPECT_EQ(s.table().bingoAnimationTextScript->bingoAnimationTextParent->childCount(), 1);
  // The lock lasts until a ball arrives, so sending one is enough to switch the button back on.
  s.ball(5);
  EXPECT_TRUE(s.buttonOn());
  // Positions off the board are logged and skipped.
  s.receive("BINGO", {{"bingoIndexes", {25, -1, 12}}});
  // Of the three positions only 12 is on the board, which runs from 0 to 24. It comes last, so its
  // mark also proves that the bad ones before it do not end the loop.
  s.world.run(0.2);
  EXPECT_TRUE(s.world.log.contains("no cell at position 25"));
  EXPECT_TRUE(s.world.shown(path::cell(12) + "/BingoMark"));
  // A claim's mark does not switch the cell's button off; a daub does.
  EXPECT_TRUE(s.cell(12).clickableButton->interactable());
}

TEST(BingoTable, TimeOverCountsOnlyForTheOwnFinishedGame) {
  TableScene s;
  s.seatAndStart();
  // Starts the clock so that there is something to stop. The first two messages each fail one
  // condition, a foreign user id and an unfinished game, and must leave it running.
  s.clock().MainTimer(60);
  s.ball(1);
  s.receive("TIME_OVER", {{"userId", "bot-1"}, {"isGameFinished", true}, {"Message", "Time up"}});
  s.receive("TIME_OVER", {{"userId", kUserId}, {"isGameFinished", false}, {"Message", "Time up"}});
  EXPECT_FALSE(s.world.shown(path::kTimeOver));
  EXPECT_TRUE(s.clock().running());
  s.receive("TIME_OVER", {{"userId", kUserId}, {"isGameFinished", true}, {"Message", "Time up"}});
  EXPECT_TRUE(s.world.shown(path::kTimeOver));
  EXPECT_EQ(s.world.text(path::kTimeOver), "Time up");
  // The third message meets both conditions: the time drops straight to zero from about 60
  // seconds, the clock stops and the claim button goes off.
  EXPECT_EQ(s.world.text(path::kTime), "00:00");
  EXPECT_FALSE(s.clock().running());
  EXPECT_FALSE(s.buttonOn());
}

TEST(BingoTable, TheScoreBoardPlacesItsRowsOneAfterAnother) {
  TableScene s;
  s.seatAndStart();
  s.receive("SCORE_BOARD", {{"userId", kUserId}, {"userScore", 80}, {"scoreType", "TOTAL SCORE"},
                            {"scoreBoard", {{{"firstValue", 2}, {"scoreType", "PERFECT"}, {"totalPoints", 60}},
                                            {{"firstValue", 1}, {"scoreType", "GOOD"}, {"totalPoints", 20}},
                                            {{"firstValue", 0}, {"scoreType", "CORRECT"}, {"totalPoints", 0}}}}});
  EXPECT_TRUE(s.world.shown(path::kScoreBoard));
  auto& board = *s.table().scoreBoardGenerate;
  // The rows come in on a delay: none by 0.45 s, one by 0.65 s, two by 1.05 s and all four by 2.05
  // s. The fourth is the total, added after the three score entries.
  s.world.run(0.45);
  EXPECT_EQ(board.scoreCloneList.size(), 0u);
  s.world.run(0.2);
  EXPECT_EQ(board.scoreCloneList.size(), 1u);
  s.world.run(0.4);
  EXPECT_EQ(board.scoreCloneList.size(), 2u);
  s.world.run(1.0);
  ASSERT_EQ(board.scoreCloneList.size(), 4u);
  // The list's middle part moves down as rows are added, 170 for each of the three entries and 180
  // for the total: -485 - 510 - 180 = -1175. The reset must bring it back to -485, or the next
  // board would start too low.
  EXPECT_FLOAT_EQ(tolvi::ui::rectOf(board.middleObj.get())->anchoredPosition().y, -485 - 3 * 170 - 180);
  EXPECT_EQ(s.world.text(std::string(path::kScoreBoard) + "/List/Total/Points"), "80");
  EXPECT_EQ(s.world.text(std::string(path::kScoreBoard) + "/List/Row1/Type"), "PERFECT");
  s.world.manager().ResetGame();
  EXPECT_EQ(board.scoreCloneList.size(), 0u);
  EXPECT_FLOAT_EQ(tolvi::ui::rectOf(board.middleObj.get())->anchoredPosition().y, -485);
}

// The panels are filled by user id, so each result is run with the own entry first and second. A
// draw has both players flagged as winners, yet the draw flag takes precedence and neither crown
// shows.
TEST(BingoTable, TheWinnerScreenShowsTheOwnPlayerOnPanelZeroWhateverTheOrder) {
  struct Case {
    const char* name;
    bool ownFirst, ownWins, rivalWins, draw;
    const char* title;
    const char* ownCaption;
    bool ownCrown, rivalCrown;
  };
  const Case cases[] = {
      {"win", true, true, false, false, "topWinSprite", "YOUR SCORE", true, false},
      {"win, own second", false, true, false, false, "topWinSprite", "YOUR SCORE", true, false},
      {"loss", true, false, true, false, "topLooseSprite", "OPPONENT SCORE", false, true},
      {"loss, own second", false, false, true, false, "topLooseSprite", "OPPONENT SCORE", false, true},
      {"draw", true, true, true, true, "topGameTieSprite", "YOUR SCORE", false, false},
      {"draw, own second", false, true, true, true, "topGameTieSprite", "YOUR SCORE", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableScene s;
    s.seatAndStart();
    const json own = {{"userId", kUserId}, {"userName", "Meera"}, {"userScore", 70}, {"isWinner", c.ownWins}};
    const json rival = {{"userId", "bot-1"}, {"userName", "Rival"}, {"userScore", 40}, {"isWinner", c.rivalWins}};
    // Braces around two json objects build an array of them; nlohmann would make an object only if
    // each element were itself a pair starting with a string.
    s.receive("WINNER_DECLARE", {{"WinningArray", c.ownFirst ? json{own, rival} : json{rival, own}}, {"isDraw", c.draw},
                                 {"winAmount", 18.5}, {"entryFee", 10}});
    // The loader covers the wait first; the winner screen replaces it within 0.3 s.
    EXPECT_TRUE(s.world.shown(path::kLoader));
    s.world.run(0.3);
    EXPECT_FALSE(s.world.shown(path::kLoader));
    ASSERT_TRUE(s.world.shown(path::kWinner));
    auto& w = *s.table().winnerScreenHandler;
    EXPECT_EQ(s.world.text("Bingo/Winner/Own/Name"), "Meera");
    EXPECT_EQ(s.world.text("Bingo/Winner/Own/Score"), "70");
    EXPECT_EQ(s.world.text("Bingo/Winner/Opponent/Name"), "Rival");
    EXPECT_EQ(s.world.text("Bingo/Winner/Opponent/Score"), "40");
    // Stops the test here if there is no picture, since the next line reads the sprite's name
    // through the pointer.
    ASSERT_NE(w.topImage->sprite(), nullptr);
    EXPECT_EQ(w.topImage->sprite()->name(), c.title);
    EXPECT_EQ(s.world.text("Bingo/Winner/Own/Caption"), c.ownCaption);
    EXPECT_EQ(s.world.shown("Bingo/Winner/Own/Crown"), c.ownCrown);
    EXPECT_EQ(s.world.shown("Bingo/Winner/Opponent/Crown"), c.rivalCrown);
    EXPECT_EQ(s.world.text("Bingo/Winner/WinAmount"), "18.5");
    EXPECT_EQ(s.world.text("Bingo/Winner/EntryFee"), "10");
  }
}

// Before the reset the table holds a daubed cell, a lit claim button, a total and a ball in play,
// so each check below has something to find if the reset leaves it behind.
TEST(BingoTable, TheResetClearsTheBoardTheBallsAndTheScores) {
  TableScene s;
  s.seatAndStart();
  s.ball(1);
  s.answer(1, 10, 0, "PERFECT", true);
  s.receive("USERS_SCORE", {{"allUserScore", {{{"seatIndex", 0}, {"userScore", 10}}}}});
  s.world.run(0.6);
  s.world.manager().ResetGame();
  for (int i = 0; i < 25; ++i) {
    EXPECT_TRUE(s.cell(i).clickableButton->interactable()) << i;
    EXPECT_EQ(s.world.text(path::cell(i) + "/Number"), "") << i;
    EXPECT_FALSE(s.world.shown(path::cell(i) + "/Daub")) << i;
    // The star is part of the empty board: it must be shown on cell 12 after the reset, and on no
    // other cell.
    EXPECT_EQ(s.world.shown(path::cell(i) + "/Star"), i == 12) << i;
  }
  EXPECT_FALSE(s.claim().lit());
  EXPECT_EQ(s.table().footerFillBar->fillAmount(), 0);
  EXPECT_EQ(s.world.text(path::kSelfScore), "");
  EXPECT_EQ(s.balls().ballInstantiateParent->childCount(), 0);
  // The manager's reference must read null as well, or later code could still reach the removed
  // ball.
  EXPECT_EQ(s.world.manager().ballPrefabScript.get(), nullptr);
}

TEST(BingoTable, TheHeaderButtonsOpenTheExitPopupAndHowToPlay) {
  TableScene s;
  ASSERT_TRUE(s.world.driver.tap("Bingo/Header/ExitButton"));
  EXPECT_TRUE(s.world.shown(path::kExit));
  ASSERT_TRUE(s.world.driver.tap(std::string(path::kExit) + "/Content/No"));
  EXPECT_FALSE(s.world.shown(path::kExit));
  ASSERT_TRUE(s.world.driver.tap("Bingo/Header/HowToPlayButton"));
  EXPECT_TRUE(s.world.shown(path::kHowToPlay));
  // Leaves the first page before closing, so that page 0 afterwards proves the close rewinds it.
  s.table().rect->setPage(2);
  ASSERT_TRUE(s.world.driver.tap(std::string(path::kHowToPlay) + "/Box/Close"));
  EXPECT_FALSE(s.world.shown(path::kHowToPlay));
  EXPECT_EQ(s.table().rect->page(), 0);
  // The back key shows the exit popup.
  s.world.driver.back();
  // The back key takes effect in a frame, so one is run before the popup is checked.
  s.world.frame();
  EXPECT_TRUE(s.world.shown(path::kExit));
}

TEST(BingoTable, AMidMatchCaptureShowsTheBoardTheBallsAndThePanelsWhereTheLayoutPutsThem) {
  TableScene s;
  s.seatAndStart();
  // These balls last 0.2 s and get 0.3 s each, so all four move on to the strip; the next one has
  // 60 s and is still at the launcher when the picture is taken.
  for (int i = 0; i < 4; ++i) {
    s.ball(20 + i, 0.2f, 0.2f);
    s.world.run(0.3, 0.05);
  }
  s.world.run(1, 0.05);
  s.ball(boardNumber(0), 60, 60);
  s.answer(boardNumber(0), 30);
  s.world.run(0.2, 0.05);
  ASSERT_EQ(s.balls().ballInEmptyObjList.size(), 4u);

  // Dereferences the state and its rectangle unchecked, so the path must name an object that is on
  // the screen.
  auto rect = [&](const std::string& path) { return *s.world.driver.state(path)->screenRect; };
  const auto board = rect("Bingo/GamePlay/Board");
  const auto strip = rect("Bingo/Balls/Strip");
  const auto launcher = rect("Bingo/Balls/Launcher");
  const auto header = rect("Bingo/SecondHeader");
  const auto footer = rect("Bingo/Footer");
  const auto screen = rect("Bingo");
  // Layout units are based on a screen 1080 wide. At 540 the scale is 0.5 and the board of 900
  // units must measure 450.
  const float scale = screen.width / 1080;
  EXPECT_NEAR(screen.height, 1920 * scale, 2);
  EXPECT_NEAR(board.width, 900 * scale, 1);
  EXPECT_NEAR(board.x + board.width / 2, screen.x + screen.width / 2, 1);
  // Screen y grows upwards, so from bottom to top the order is footer, board, strip, second
  // header.
  EXPECT_GT(strip.y, board.y + board.height);
  EXPECT_NEAR(launcher.y, strip.y, 12 * scale);
  EXPECT_GT(launcher.x, strip.x);
  EXPECT_GT(header.y, strip.y + strip.height);
  EXPECT_LT(footer.y + footer.height, board.y);
  // The strip's balls in a row right of its origin, the newest nearest; the ball in play at the launcher.
  float last = strip.x;
  // The list runs from oldest to newest. Walking it backwards starts with the newest ball, so x
  // must grow at every step.
  for (auto it = s.balls().ballInEmptyObjList.rbegin(); it != s.balls().ballInEmptyObjList.rend(); ++it) {
    const auto ball = *s.world.driver.state((*it)->object().path())->screenRect;
    EXPECT_GT(ball.x, last);
    last = ball.x;
  }
  const auto inPlay = *s.world.driver.state(s.world.manager().ballPrefabScript->object().path())->screenRect;
  EXPECT_NEAR(inPlay.x + inPlay.width / 2, launcher.x + launcher.width / 2, 1);

  // The capture: a daubed cell looks unlike an open one, and the board unlike the ground.
  const auto shot = s.world.driver.capture();
  ASSERT_GT(shot.width, 0);
  // The capture may have another resolution than the screen rectangles, so positions are
  // multiplied by this ratio before a pixel is read.
  const float pixels = static_cast<float>(shot.width) / screen.width;
  auto colourAt = [&](const std::string& path) {
    const auto r = rect(path);
    const int x = static_cast<int>((r.x + r.width / 2 + 30 * scale) * pixels);
    // Picture rows count from the top while screen y counts from the bottom: in a picture 1920
    // high, y 0 is row 1919. The sample is taken 30 units right of and above the centre.
    const int y = shot.height - 1 - static_cast<int>((r.y + r.height / 2 + 30 * scale) * pixels);
    const std::uint8_t* p = shot.pixel(x, y);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // Cell 0 was daubed above and cell 1 was not.
  EXPECT_NE(colourAt(path::cell(0)), colourAt(path::cell(1)));
  EXPECT_NE(colourAt(path::cell(1)), colourAt("Bingo/Balls/Strip"));
  // And the whole screen as the reference picture shows it (the manual clock makes every run alike).
  const auto match = tolvi::testkit::compareWithReference(shot, std::string(TOLVI_SOURCE_DIR) + "/games/bingo/tests/data/table_mid_match.png");
  // When this run has just written the reference picture there is nothing to compare against, so
  // the match is not judged.
  if (!match.referenceWritten) {
    EXPECT_TRUE(match.close()) << match.describe();
  }
}

}  // namespace
}  // namespace Bingo::testing
