// The table's screens and timers on the manual clock: the start countdown and its end, the match
// clock (a repeated start replaces the running one), the turn ring and its ticking on the own
// turn, and the move-number list of NUMBER mode.

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "ludo_world.h"
#include "sound_manager.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic::testing {
namespace {

LudoNumberGsNew& table() { return *LudoNumberGsNew::instance(); }

TEST(LudoScreens, TheStartCountdownAndItsBanner) {
  LudoWorld w;
  w.load();
  table().timerCountScreen->setActive(true);
  table().CountDownStart(3);
  w.run(1.01);
  EXPECT_EQ(table().timerMessageText->text(), "New Game Begin in 2 Seconds");
  table().CountDownStart(3);  // a repeated start replaces the running countdown
  w.run(1.01);
  EXPECT_EQ(table().timerMessageText->text(), "New Game Begin in 2 Seconds");
  w.run(2.2);
  EXPECT_EQ(table().timerMessageText->text(), "New Game Begin in 0 Seconds");
  EXPECT_FALSE(table().startPanel->activeSelf());
  w.run(1.2);
  EXPECT_TRUE(table().startPanel->activeSelf()) << "0.5 s after the last count the start banner grows";
  table().CountDownStart(0);
  EXPECT_EQ(table().waitingTimer, 0);
}

TEST(LudoScreens, TheMatchClockCountsDownOnceAWhateverTheStarts) {
  LudoWorld w;
  w.load();
  table().MainTimer(600);
  w.run(0.11);
  EXPECT_EQ(table().timerText->text(), "09:59");
  table().MainTimer(600);
  table().MainTimer(600);
  w.run(1.2);
  EXPECT_EQ(table().timerText->text(), "09:58") << "one clock, not three";
  table().MainTimer(90.5);
  w.run(0.11);
  EXPECT_EQ(table().timerText->text(), "01:29");
  table().MainTimer(2);
  w.run(3);
  EXPECT_EQ(table().timerText->text(), "00:00");
}

TEST(LudoScreens, TheTurnRingTicksOnTheOwnTurnFromThreeTenths) {
  LudoWorld w;
  w.load();
  w.store.setString("isSound", "Off");
  LudoNumberPlayerControl& own = *table().ludoNumberPlayerControl[0];
  own.object().setActive(true);
  own.ludoNumbersUserData.dice->setActive(true);
  w.receiver().signUpResponce.data.thisPlayerSeatIndex = 0;
  w.receiver().userTurnStart.data.startTurnSeatIndex = 0;
  UserTimer& ring = *own.timer;
  ring.Reapet(15, 15, tolvi::core::Color(0, 1, 0, 1));
  ring.Reapet(15, 15, tolvi::core::Color(0, 1, 0, 1));  // replaces, never doubles
  w.run(10.4, 0.02);
  EXPECT_FALSE(SoundManager::instance()->ticking);
  w.run(0.2, 0.02);
  EXPECT_TRUE(SoundManager::instance()->ticking) << "4.5 s left: the ticking starts, whatever \"isSound\" says";
  w.run(5, 0.02);
  EXPECT_FALSE(ring.running());
  EXPECT_FALSE(ring.AllPlayerTimerImage->object().activeSelf());
  EXPECT_FALSE(SoundManager::instance()->ticking);
}

TEST(LudoScreens, TheMoveNumberList) {
  LudoWorld w;
  w.load();
  LudoNumberUiManager& screens = w.screens();
  std::vector<int> numbers(24, 3);
  screens.NumberGeneration(numbers);
  EXPECT_EQ(tolvi::ui::rectOf(screens.perFabParent)->sizeDelta().y, 340);
  EXPECT_EQ(screens.numberListObjects.size(), 24u);
  screens.NumberGeneration({5});
  EXPECT_EQ(tolvi::ui::rectOf(screens.perFabParent)->sizeDelta().y, 120);
  screens.NumberGeneration(numbers);
  w.receiver().userTurnCount = 2;
  screens.HighlightCurrentMoveNumber();
  EXPECT_TRUE(screens.numberListObjects[2].highlighted);
  EXPECT_TRUE(screens.viewMoreListObjects[2].highlighted);
  screens.NumberAnimation();
  w.run(0.6);
  EXPECT_EQ(tolvi::ui::rectOf(screens.viewPort)->anchoredPosition().x, -345);
  EXPECT_FALSE(screens.numberListObjects[2].highlighted);
  EXPECT_FLOAT_EQ(screens.numberListObjects[2].image->color().a, 0.3f);
  w.receiver().userTurnCount = 30;
  screens.HighlightCurrentMoveNumber();
  EXPECT_TRUE(w.log.contains("turn 30 has no move number"));
}

}  // namespace
}  // namespace LudoClassic::testing
