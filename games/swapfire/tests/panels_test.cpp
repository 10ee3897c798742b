// The table's player panels, time stepped by hand: score counts (a new one replaces the running
// one), exact move marks, round marks, the seat lists with hints and tools, profile pictures
// (shared by address, the 20 s timeout, the abort by UnLoadIMG, the spinner), hostile seat data
// and the reset.

#include <cmath>

#include <gtest/gtest.h>

#include "messages.h"
#include "swapfire_asset_referance.h"
#include "swapfire_board.h"
#include "swapfire_world.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/image/image.h"
#include "tolvi/ui/effects.h"

namespace Swapfire::testing {
namespace {

namespace core = tolvi::core;
namespace http = tolvi::http;

// Both panels are given this one address in the picture test, so the stub's request count can show
// whether a second panel fetches it again.
constexpr const char* kRivalPicture = "https://cdn.test/rival.png";

// Fills a square of `side` pixels with one colour at full alpha. The tests compare addresses and
// sprites, not pixels, so the colour carries no meaning.
tolvi::image::Image opaque(int side) {
  tolvi::image::Image picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      auto* p = picture.pixel(x, y);
      p[0] = 200, p[1] = 40, p[2] = 90, p[3] = 255;
    }
  }
  return picture;
}

// No recording table is passed to the world here, so messages act on the real board and the tests
// read the result from its widgets. The sign-up in SetUp has already filled both panels once
// before a test body runs.
class SwapfirePanels : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadOffline(nullptr);
    world.receive(signUp());
    world.frame();
  }
  // Dereferenced without a check, so this and the two panel helpers below are usable only once
  // SetUp has loaded the scene.
  Swapfire_Board& board() { return *Swapfire_Board::Inst(); }
  Swapfire_PlayerController& self() { return *board().selfPlayer; }
  Swapfire_PlayerController& opponent() { return *board().opponentPlayer; }
  // Writes one character per mark, in list order, from the mark's own active flag. Two marks with
  // just the second one on give "01".
  static std::string marks(const std::vector<core::Ref<tolvi::ui::Image>>& list) {
    std::string out;
    for (const auto& m : list) out += m->object().activeSelf() ? '1' : '0';
    return out;
  }
  // Sends a whole further sign-up in which only the seats differ from the default table, then
  // steps a frame. Panels are therefore refilled over the values of the earlier sign-up, not built
  // afresh.
  void receiveSeats(const json& seats) {
    json info = tableInfo();
    info["seats"] = seats;
    world.receive(signUp(info));
    world.frame();
  }
  SwapfireWorld world;
};

TEST_F(SwapfirePanels, AScoreCountsFromTheOldScoreAndANewCountReplacesTheRunningOne) {
  // The sign-up starts a count of its own. Half a second lets it finish, so the timings below
  // belong to the answer alone.
  world.run(0.5);
  ASSERT_EQ(self().scoreText->text(), "0") << "the seat list's score";
  board().SetPlayerMoves(0, 1, 13, 10);
  // {seconds after the answer, the score shown}
  const double steps[][2] = {{0.27, 0}, {0.32, 10}, {0.42, 11}, {0.52, 12}, {0.62, 13}, {1.5, 13}};
  // `at` is the time already played, so each pass runs the difference: 0.27 s, then 0.05 s, then
  // 0.10 s. The rows show a start delay between 0.27 and 0.32 s, then the old score 10, then one
  // point about every 0.1 s up to 13.
  double at = 0;
  for (const auto& step : steps) {
    world.run(step[0] - at);
    at = step[0];
    EXPECT_EQ(self().scoreText->text(), std::to_string(static_cast<int>(step[1]))) << "at " << step[0] << " s";
  }
  EXPECT_EQ(opponent().scoreText->text(), "0") << "the other panel is untouched";

  // A long count overtaken by the next answer: the last answer's score stays.
  board().SetPlayerMoves(1, 1, 40, 0);
  // At the pace above, a count from 0 to 40 needs some four seconds and has barely begun here. The
  // 5 s run that follows outlasts it, so a first count left running would end by writing 40 over
  // the 45.
  world.run(0.5);
  board().SetPlayerMoves(1, 0, 45, 40);
  world.run(5.0);
  EXPECT_EQ(opponent().scoreText->text(), "45");
  // An old score above the new one shows the new one.
  board().SetPlayerMoves(1, 0, 5, 45);
  // Just past the start delay: with nothing to count upwards from 45 to 5, the new score has to be
  // there at once.
  world.run(0.35);
  EXPECT_EQ(opponent().scoreText->text(), "5");
}

TEST_F(SwapfirePanels, MoveMarksShowExactlyTheCount) {
  struct Case {
    int before, count;
    const char* shown;
  };
  // Marks go out from the front, so one move left is "01", not "10". `before` sets the state to
  // change from, which covers marks being switched on as well as off. Counts beyond the two marks
  // are held to the ends: -1 shows none and 3 shows both.
  const Case cases[] = {{2, 2, "11"}, {2, 1, "01"}, {2, 0, "00"}, {0, 1, "01"}, {1, 2, "11"}, {2, -1, "00"}, {0, 3, "11"}};
  for (const Case& c : cases) {
    self().SetPlayerMoveCount(c.before);
    self().SetPlayerMoveCount(c.count);
    EXPECT_EQ(marks(self().totalMove), c.shown) << c.before << " then " << c.count;
  }
  EXPECT_TRUE(world.log.contains("count -1 is outside the panel's 2 marks"));
}

TEST_F(SwapfirePanels, RoundMarksLightOneToTheRoundAndStayInsideTheirList) {
  struct Case {
    int round;
    int lit;
  };
  // The order matters because the marks keep their state between cases: going from 3 to 1 must
  // darken marks 2 and 3 again, and 0 after 9 must darken all five. Rounds past the ends are held
  // to 5 or 0 lit marks.
  for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{5, 5}, Case{9, 5}, Case{0, 0}, Case{-2, 0}}) {
    board().SetCurrentRound(c.round);
    for (int i = 0; i < 5; ++i) {
      // Index i stands for round i + 1. In round 3 the indices 0 to 2 are lit and read 1, 2 and 3,
      // while 3 and 4 have the disabled sprite and no text.
      const bool on = i < c.lit;
      EXPECT_EQ(board().roundImageList[i]->sprite(), on ? board().enableRoundSprite : board().disableRoundSprite)
          << "round " << c.round << " mark " << i + 1;
      EXPECT_EQ(board().roundTextList[i]->text(), on ? std::to_string(i + 1) : "") << "round " << c.round;
    }
  }
  EXPECT_TRUE(world.log.contains("round 9 is outside the 5 round marks"));
}

TEST_F(SwapfirePanels, TheSeatListsFillBothPanelsWithHintsToolsAndBoosterProgress) {
  json own = seat(kUserId, 1, 1);
  own["pp"] = "";
  own["totalPoints"] = 35;
  own["hintsCount"] = 0;
  own["isUseHammer"] = true;
  json rival = seat("bot-7", 0, 2);
  rival["isUseReshuffle"] = true;
  rival["isBoosterActivates"] = true;
  // Ten of ten together with the active flag is the charged state, in which the button replaces
  // the progress text. The own seat stays at 1 of 10 and shows the opposite pair.
  rival["playBoosterDetails"]["currentPieceCount"] = 10;
  receiveSeats(json::array({rival, own}));
  EXPECT_EQ(Swapfire_GameConfig::selfData.seatIndex, 1) << "the own seat found by user id, not by order";
  EXPECT_EQ(self().userNameText->text(), "Meera");
  EXPECT_EQ(opponent().userNameText->text(), "Rival");
  // Scores from a seat list go through the same delayed count, so the text is read after the
  // delay. The other values are set without waiting.
  world.run(0.35);
  EXPECT_EQ(self().scoreText->text(), "35");
  EXPECT_EQ(board().hintCount->text(), "0");
  EXPECT_FALSE(board().hintButton->interactable());
  EXPECT_EQ(marks(self().totalMove), "01");
  EXPECT_EQ(marks(opponent().totalMove), "11");
  EXPECT_FALSE(self().hummerButton->interactable()) << "a used hammer";
  EXPECT_TRUE(self().shuffleButton->interactable());
  EXPECT_TRUE(opponent().hummerButton->interactable());
  EXPECT_FALSE(opponent().shuffleButton->interactable());
  ASSERT_TRUE(self().bosterImage->sprite());
  EXPECT_EQ(self().bosterImage->sprite()->name(), "ROCKET");
  EXPECT_EQ(self().totalAndCurrentPieceText->text(), "1/10");
  EXPECT_EQ(marks(self().totalPieceBooster), "1000000000");
  EXPECT_TRUE(self().totalAndCurrentPieceText->object().activeSelf());
  EXPECT_FALSE(self().boosterButton->object().activeSelf());
  EXPECT_EQ(marks(opponent().totalPieceBooster), "1111111111");
  EXPECT_TRUE(opponent().boosterButton->object().activeSelf()) << "a charged booster shows its button";
  EXPECT_FALSE(opponent().totalAndCurrentPieceText->object().activeSelf());

  own["hintsCount"] = 2;
  // The entries now come in the other order with unchanged seat indices. The hint button must come
  // back to life, not just the number beside it.
  receiveSeats(json::array({own, rival}));
  EXPECT_EQ(board().hintCount->text(), "2");
  EXPECT_TRUE(board().hintButton->interactable());

  // The mover's booster progress from an answer, on the mover's panel (seat 1 is the own now).
  board().SetPlayerMoves(1, 0, 40, 35);
  // The first argument picks the panel, true being the own one. Marks fill from the left, so 4 of
  // 10 lights the first four.
  board().SetPlayBoosterDetails(true, 4, 10);
  EXPECT_EQ(self().totalAndCurrentPieceText->text(), "4/10");
  EXPECT_EQ(marks(self().totalPieceBooster), "1111000000");
  EXPECT_EQ(marks(self().totalMove), "00");
}

TEST_F(SwapfirePanels, HostileSeatDataIsLoggedAndStaysInsideThePanels) {
  // Seat index 5 and -1 moves here, seat index -3 and 7 moves for the rival: both fields lie
  // outside their range, one on either side. The move marks below are held to none and both.
  json own = seat(kUserId, 5, -1);
  own["playBoosterDetails"]["currentPieceCount"] = 400;
  json rival = seat("bot-7", -3, 7);
  rival.erase("playBoosterDetails");
  receiveSeats(json::array({own, rival}));
  EXPECT_EQ(Swapfire_GameConfig::selfData.seatIndex, 0) << "a seat the table has not is not taken";
  EXPECT_TRUE(world.log.contains("own seat 5 is not one of the table's seats"));
  EXPECT_EQ(marks(self().totalPieceBooster), "1111111111") << "400 shows every mark";
  // The text shows the number as received, while the marks stop at the ten that exist.
  EXPECT_EQ(self().totalAndCurrentPieceText->text(), "400/10");
  EXPECT_EQ(marks(self().totalMove), "00");
  EXPECT_EQ(marks(opponent().totalMove), "11");
  EXPECT_TRUE(world.log.contains("has no playBoosterDetails"));
  board().SetPlayBoosterDetails(false, -3, 10);
  EXPECT_EQ(marks(opponent().totalPieceBooster), "0000000000");

  // A turn or an answer for a seat the table has not: logged, nothing starts or counts.
  world.receive(message("USER_TURN_STARTED", {{"currentTurnSI", 7}, {"turnTimer", 30}, {"currentRound", 9}, {"remainingMove", 2},
                                              {"isNewRound", true}}));
  world.frame();
  // The bad seat stops the timers and leaves the board locked, but the round of the same message
  // is still applied, held to five marks.
  EXPECT_TRUE(world.log.contains("seat 7 is not one of the table's 2 seats"));
  EXPECT_FALSE(self().TimerRunning());
  EXPECT_FALSE(opponent().TimerRunning());
  EXPECT_TRUE(board().IsLocked());
  EXPECT_EQ(board().roundTextList[4]->text(), "5") << "round 9 lights all five marks";
  board().SetPlayerMoves(-1, 1, 99, 0);
  // Long enough to pass the start delay, so a count begun for seat -1 would show in one of the
  // panels.
  world.run(1.0);
  EXPECT_EQ(self().scoreText->text(), "0");
  EXPECT_EQ(opponent().scoreText->text(), "0");
}

TEST_F(SwapfirePanels, PicturesAreSharedByAddressTimeOutAfterTwentySecondsAndAbortOnUnload) {
  auto* stub = world.scope.stub;
  ASSERT_NE(stub, nullptr);
  stub->route(kRivalPicture, http::Route::picture(opaque(16), 0.2));
  Swapfire_PlayerController& rival = opponent();
  // Taken before any picture is set, as the sprite that the timeout and unload checks compare
  // against.
  const auto empty = Swapfire_AssetReferance::instance()->emptyProfilePic;
  rival.SetPlayerDetails("Rival", kRivalPicture);
  EXPECT_TRUE(rival.preloader->activeSelf()) << "the spinner turns while loading";
  ASSERT_TRUE(rival.www);
  EXPECT_EQ(rival.www->timeout(), 20);
  world.frame();
  world.frame();
  world.frame();
  const float z = rival.preloader->transform().localEulerAngles().z;
  // Three frames of 5 degrees make -15. Adding 360 before the remainder gives 345 whether the
  // angle is reported as -15 or as 345.
  EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 360.0f - 15.0f, 0.01f) << "5 degrees clockwise a frame";
  world.run(0.3);
  EXPECT_EQ(rival.shownPicture(), kRivalPicture);
  EXPECT_FALSE(rival.preloader->activeSelf());
  EXPECT_EQ(rival.profileImage->sprite()->pixelsPerUnit(), 100);

  // Another panel of the same address finds it at once.
  self().SetPlayerDetails("Meera", kRivalPicture);
  EXPECT_EQ(self().shownPicture(), kRivalPicture);
  EXPECT_FALSE(self().preloader->activeSelf());
  // Still one request after two panels asked: the second was served from the stored picture.
  EXPECT_EQ(stub->count(kRivalPicture), 1u);
  EXPECT_TRUE(world.log.contains(" Image Found in Old Stored data Set Old Image "));

  // A picture that never answers: after 20 s the spinner goes and the picture stays.
  const std::string slow = "https://cdn.test/slow.png";
  stub->route(slow, http::Route::hanging());
  // Puts the empty picture back first, since this panel still shows the rival's. The timeout then
  // has a known picture to leave in place.
  self().UnLoadIMG();
  EXPECT_EQ(self().profileImage->sprite(), empty);
  self().SetUserProfile(slow);
  // Steps of 0.25 s keep the long wait short to run. The checks at 19.5 s and 20.5 s lie on either
  // side of the limit.
  world.run(19.5, 0.25);
  EXPECT_TRUE(self().preloader->activeSelf());
  world.run(1.0, 0.25);
  EXPECT_FALSE(self().preloader->activeSelf());
  EXPECT_EQ(self().profileImage->sprite(), empty);

  // An unload during a download aborts it: the empty picture, nothing shown later.
  stub->route(slow, http::Route::picture(opaque(8), 1.0));
  rival.SetUserProfile(slow);
  // A reference of the test's own, because the panel drops `www` on unload and the aborted flag
  // could not be read through it afterwards.
  auto running = rival.www;
  ASSERT_TRUE(running);
  rival.UnLoadIMG();
  EXPECT_TRUE(running->aborted());
  EXPECT_FALSE(rival.www);
  EXPECT_TRUE(rival.isSeatEmpty);
  EXPECT_FALSE(rival.preloader->activeSelf());
  EXPECT_EQ(rival.profileImage->sprite(), empty);
  // Runs past the 1 s at which the stub would have answered, so a late result would have replaced
  // the empty picture by now.
  world.run(2.0);
  EXPECT_EQ(rival.profileImage->sprite(), empty);
}

TEST_F(SwapfirePanels, TheResetEmptiesThePanelsAndPutsTheMarksBack) {
  world.receive(message("USER_TURN_STARTED", {{"currentTurnSI", 0}, {"turnTimer", 30}, {"currentRound", 4}, {"remainingMove", 1},
                                              {"isNewRound", true}}));
  // A count from 0 to 50 takes seconds, so it is still under way when the reset comes half a
  // second later.
  board().SetPlayerMoves(0, 1, 50, 0);
  board().SetPlayBoosterDetails(true, 6, 10);
  self().StartHammerAnimation(true);
  board().reShuffleBG->setActive(true);
  // Created below the board's own holder, with no field pointing to it, so the reset has to find
  // it by walking the children.
  auto* sparkle = core::Object::create("Sparkle", board().allBoxHolderBg.get())
                      ->addComponent<tolvi::ui::ParticleSystem>();
  sparkle->play();
  world.run(0.5);
  Swapfire_GameManager::ResetAllGameAction();
  // The reset starts a count from 0 to 0, whose text is written after the usual delay.
  world.run(0.35);
  for (auto* p : {&self(), &opponent()}) {
    EXPECT_EQ(p->userNameText->text(), "");
    EXPECT_EQ(p->scoreText->text(), "0") << "the running count is replaced by 0 to 0";
    EXPECT_EQ(marks(p->totalMove), "11");
    EXPECT_EQ(p->totalAndCurrentPieceText->text(), "0/0");
    EXPECT_EQ(marks(p->totalPieceBooster), "0000000000");
    EXPECT_FALSE(p->hammerAnimationObject->activeSelf());
    EXPECT_FALSE(p->TimerRunning());
  }
  // The reset state is round 1, not round 0: the first mark stays lit and the second is empty.
  EXPECT_EQ(board().roundTextList[0]->text(), "1");
  EXPECT_EQ(board().roundTextList[1]->text(), "");
  EXPECT_EQ(board().hintCount->text(), "5");
  for (const auto& o : board().movesAnimationList) EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(board().reShuffleBG->activeSelf());
  EXPECT_FALSE(board().IsLocked());
  EXPECT_TRUE(world.log.contains("partical system name Sparkle"));
  EXPECT_FALSE(sparkle->isEmitting());
}

}  // namespace
}  // namespace Swapfire::testing
