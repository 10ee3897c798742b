// Turns on the scene's table, time stepped by hand: the own and the opponent's turn with the
// panels' timers, the shared bar and the turn text, the lock and the time-up popup at 2 s.

#include <cmath>

#include <gtest/gtest.h>

#include "messages.h"
#include "swapfire_board.h"
#include "swapfire_world.h"

namespace Swapfire::testing {
namespace {

namespace ui = tolvi::ui;

constexpr const char* kTimeUp = "Swapfire/Popups/TimeUp";

// Each case starts with an offline world that has taken the sign-up message and run one frame. The
// accessors look the board up through Inst() at every call, so none of them keeps a pointer
// between steps.
class SwapfireTurns : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadOffline(nullptr);
    world.receive(signUp());
    world.frame();
  }
  // Seat 0 is the own player and seat 1 the opponent. No frame is run here, so a check placed
  // right after this call sees only what handling the message did at once; the defaults describe a
  // turn in a running round with both moves left.
  void turn(int seat, double seconds, int round = 2, int moves = 2, bool isNewRound = false) {
    world.receive(message("USER_TURN_STARTED", {{"currentTurnSI", seat}, {"turnTimer", seconds}, {"currentRound", round},
                                                {"remainingMove", moves}, {"isNewRound", isNewRound}}));
  }
  Swapfire_Board& board() { return *Swapfire_Board::Inst(); }
  Swapfire_PlayerController& self() { return *board().selfPlayer; }
  Swapfire_PlayerController& opponent() { return *board().opponentPlayer; }
  float bar() { return board().commanTurnSlider->value(); }
  static std::string text(const tolvi::core::Ref<ui::Text>& t) { return t->text(); }
  static bool shown(const tolvi::core::Ref<tolvi::core::Object>& o) { return o->activeSelf(); }
  SwapfireWorld world;
};

// Follows one 30 s turn along its timeline, with each run() adding to the time before it. The text
// drops on whole seconds while the bar moves evenly, so the waits stop just before or just after a
// tick.
TEST_F(SwapfireTurns, AFreshOwnTurnRunsItsTimerAndThePinkBarAndLocksWithTheTimeUpPopupAtTwoSeconds) {
  turn(0, 30, 1, 2, true);
  Swapfire_Board& b = board();
  EXPECT_TRUE(Swapfire_GameConfig::selfData.isMyTurn);
  EXPECT_TRUE(b.userTurnText->object().activeSelf());
  EXPECT_EQ(text(b.userTurnText), "Your turn");
  EXPECT_EQ(b.sliderImage->sprite(), b.pink);
  EXPECT_EQ(b.commanTurnSlider->direction(), ui::Slider::Direction::LeftToRight);
  EXPECT_FLOAT_EQ(bar(), 1.0f);
  EXPECT_TRUE(shown(self().playerHighLight));
  EXPECT_FALSE(shown(opponent().playerHighLight));
  // The message names one seat only, yet a new round has to light both move marks on both panels.
  for (auto* p : {&self(), &opponent()}) {
    EXPECT_TRUE(p->totalMove[0]->object().activeSelf() && p->totalMove[1]->object().activeSelf()) << "a new round: both panels";
  }
  for (const auto& o : b.movesAnimationList) EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(world.shown(path::kToast));
  EXPECT_TRUE(b.IsLocked());

  // The timer text is read only after a frame has passed.
  world.frame();
  EXPECT_EQ(text(self().timerText), "30");
  EXPECT_TRUE(self().TimerRunning());
  EXPECT_FALSE(opponent().TimerRunning());
  // Fourteen whole seconds have gone by, so the text is 30 - 14 = 16, while the bar is already
  // close to 15/30.
  world.run(14.9);
  EXPECT_EQ(text(self().timerText), "16");
  EXPECT_NEAR(bar(), 0.5f, 0.01f) << "linear, time over total";
  EXPECT_FALSE(b.IsLocked()) << "unlocked after the shake";
  world.run(12.9);  // 27.8 s after the start: 3 shown, still playable
  EXPECT_EQ(text(self().timerText), "3");
  EXPECT_FALSE(b.IsLocked());
  EXPECT_FALSE(world.shown(kTimeUp));
  // This carries the total from 27.8 s to 28.05 s, just over the 28th tick: 30 - 28 = 2, the value
  // that locks the board.
  world.run(0.25);
  EXPECT_EQ(text(self().timerText), "2");
  EXPECT_TRUE(b.IsLocked()) << "2 s left locks the board";
  EXPECT_TRUE(world.shown(kTimeUp));
  EXPECT_TRUE(world.log.contains("Open disable screen"));
  EXPECT_FALSE(self().TimerRunning());
  // The total is now past 30 s. The bar has run on to empty although the text stopped at 2, so
  // stopping the panel's timer must not stop the bar.
  world.run(2.5);
  EXPECT_EQ(text(self().timerText), "2") << "the timer stopped";
  EXPECT_FLOAT_EQ(bar(), 0.0f);
  EXPECT_TRUE(b.IsLocked()) << "only the next turn start gives the board back";
}

TEST_F(SwapfireTurns, TheOpponentsTurnFillsTheBlueBarFromTheRightAndLeavesTheBoardLocked) {
  // A short own turn comes first so that the opponent's start has a running timer to stop.
  turn(0, 12);
  world.frame();
  ASSERT_TRUE(self().TimerRunning());
  turn(1, 30);
  Swapfire_Board& b = board();
  EXPECT_FALSE(Swapfire_GameConfig::selfData.isMyTurn);
  EXPECT_FALSE(self().TimerRunning()) << "the turn start stops the other timer";
  EXPECT_TRUE(opponent().TimerRunning());
  EXPECT_EQ(text(b.userTurnText), "Opponent turn");
  EXPECT_EQ(b.sliderImage->sprite(), b.blue);
  EXPECT_EQ(b.commanTurnSlider->direction(), ui::Slider::Direction::RightToLeft);
  EXPECT_FALSE(shown(self().playerHighLight));
  EXPECT_TRUE(shown(opponent().playerHighLight));
  EXPECT_TRUE(world.shown(path::kToast)) << "a fresh turn of the opponent opens the toast";
  // Three ticks fit into 3.5 s, so 30 - 3 = 27.
  world.run(3.5);
  EXPECT_TRUE(b.IsLocked());
  EXPECT_EQ(text(opponent().timerText), "27");
  EXPECT_EQ(text(self().timerText), "12") << "the own timer stands where it stopped";
  world.run(24.6);  // 28.1 s
  EXPECT_EQ(text(opponent().timerText), "2");
  EXPECT_TRUE(world.shown(kTimeUp)) << "both panels run the time-up rule";
  EXPECT_FALSE(opponent().TimerRunning());
}

TEST_F(SwapfireTurns, AContinuedTurnUnlocksAtOnceAndATimerOfFiveLocksOnItsFourthTick) {
  turn(0, 5, 3, 1);
  Swapfire_Board& b = board();
  EXPECT_FALSE(b.IsLocked());
  EXPECT_FALSE(world.shown(path::kToast));
  // The bar is measured against a full turn of 30 s and not against the 5 s in the message, so it
  // starts at a sixth.
  EXPECT_NEAR(bar(), 5.0f / 30.0f, 1e-5f);
  EXPECT_FALSE(self().totalMove[0]->object().activeSelf());
  EXPECT_TRUE(self().totalMove[1]->object().activeSelf()) << "one move left: one mark";
  world.frame();
  EXPECT_EQ(text(self().timerText), "5");
  world.run(1.0);
  EXPECT_EQ(text(self().timerText), "4");
  world.run(1.0);
  EXPECT_EQ(text(self().timerText), "3");
  // The total is 2.9 s, still short of the third whole second, so 3 is showing and the board stays
  // open.
  world.run(0.9);
  EXPECT_FALSE(b.IsLocked());
  world.run(0.15);  // 3.05 s after the start
  EXPECT_EQ(text(self().timerText), "2");
  EXPECT_TRUE(b.IsLocked());
  EXPECT_NEAR(bar(), 2.0f / 30.0f, 0.01f);
  // The total of 5.55 s is past the turn's 5 s, which lets the bar reach zero.
  world.run(2.5);
  EXPECT_FLOAT_EQ(bar(), 0.0f);

  // The next turn stops this timer and starts the other panel's.
  turn(1, 20);
  EXPECT_FALSE(self().TimerRunning());
  EXPECT_TRUE(opponent().TimerRunning());
  EXPECT_NEAR(bar(), 20.0f / 30.0f, 1e-5f);
}

TEST_F(SwapfireTurns, StoppingTheTimersKillsTheBarAndAResetFillsIt) {
  turn(0, 20);
  world.run(1.0);
  // Two more seconds of a live tween would take about 2/30 off this value, far more than the float
  // comparison below allows.
  const float at = bar();
  board().StopAllUserTimer();
  EXPECT_FALSE(self().TimerRunning());
  world.run(2.0);
  EXPECT_FLOAT_EQ(bar(), at) << "the bar's tween is killed";
  // The reset is called on the game manager but checked on the board: it must fill the bar again
  // and hide the turn text.
  Swapfire_GameManager::ResetAllGameAction();
  EXPECT_FLOAT_EQ(bar(), 1.0f);
  EXPECT_FALSE(board().userTurnText->object().activeSelf());
}

}  // namespace
}  // namespace Swapfire::testing
