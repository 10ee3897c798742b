// The table's screens and timers on the manual clock: the start countdown and its end, the match
// clock (a repeated start replaces the running one), the turn ring and its ticking on the own
// turn, the move-number list of NUMBER mode, the panels, the waiting toast and the player
// pictures.

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "ludo_world.h"
#include "sound_manager.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic::testing {
namespace {

// Counted from the second start, the checks fall at 1.01 s, 3.21 s and 4.41 s: two seconds left,
// none left but no banner yet, then the banner.
TEST(LudoScreens, TheStartCountdownAndItsBanner) {
  LudoWorld w;
  w.load();
  table().timerCountScreen->setActive(true);
  table().CountDownStart(3);
  w.run(1.01);
  EXPECT_EQ(table().timerMessageText->text(), "New Game Begin in 2 Seconds");
  table().CountDownStart(3);  // a repeated start replaces the running countdown
  w.run(1.01);
  // This is 2.02 s after the first start, when a countdown that had not begun again would be past
  // 2.
  EXPECT_EQ(table().timerMessageText->text(), "New Game Begin in 2 Seconds");
  w.run(2.2);
  EXPECT_EQ(table().timerMessageText->text(), "New Game Begin in 0 Seconds");
  EXPECT_FALSE(table().startPanel->activeSelf());
  w.run(1.2);
  EXPECT_TRUE(table().startPanel->activeSelf()) << "0.5 s after the last count the start banner grows";
  // A start with nothing to count must leave the counter at 0 and not below it.
  table().CountDownStart(0);
  EXPECT_EQ(table().waitingTimer, 0);
}

// The first second comes off within 0.11 s of a start, so 600 reads 09:59 almost at once, and
// 09:58 needs about one second more. The short runs are chosen around those two steps.
TEST(LudoScreens, TheMatchClockCountsDownOnceAWhateverTheStarts) {
  LudoWorld w;
  w.load();
  table().MainTimer(600);
  w.run(0.11);
  EXPECT_EQ(table().timerText->text(), "09:59");
  table().MainTimer(600);
  table().MainTimer(600);
  // Long enough for two steps of one clock, 600 to 598. Clocks left over from the earlier starts
  // would take off more and show a lower time.
  w.run(1.2);
  EXPECT_EQ(table().timerText->text(), "09:58") << "one clock, not three";
  // A fractional start is shown in whole seconds, rounded down: 90.5 less one is 89.5, which reads
  // 01:29.
  table().MainTimer(90.5);
  w.run(0.11);
  EXPECT_EQ(table().timerText->text(), "01:29");
  table().MainTimer(2);
  // Runs a second longer than the clock has, to show that it stops at zero and does not go
  // negative.
  w.run(3);
  EXPECT_EQ(table().timerText->text(), "00:00");
}

// With a 15 s turn three tenths are 4.5 s, so the ticking has to begin 10.5 s in. The checks sit
// on both sides of that mark: 4.6 s left is silent, 4.4 s left ticks.
TEST(LudoScreens, TheTurnRingTicksOnTheOwnTurnFromThreeTenths) {
  LudoWorld w;
  w.load();
  w.store.setString("isSound", "Off");
  LudoNumberPlayerControl& own = *table().ludoNumberPlayerControl[0];
  own.object().setActive(true);
  own.ludoNumbersUserData.dice->setActive(true);
  // Own seat and turn seat must be equal, since the ticking belongs to the own turn.
  w.receiver().signUpResponce.data.thisPlayerSeatIndex = 0;
  w.receiver().userTurnStart.data.startTurnSeatIndex = 0;
  UserTimer& ring = *own.timer;
  ring.Reapet(15, 15, tolvi::core::Color(0, 1, 0, 1));
  ring.Reapet(15, 15, tolvi::core::Color(0, 1, 0, 1));  // replaces, never doubles
  w.run(10.4, 0.02);
  // Also guards the repeated `Reapet`: a ring drained twice as fast would have passed the mark
  // long before 10.4 s.
  EXPECT_FALSE(SoundManager::instance()->ticking);
  w.run(0.2, 0.02);
  EXPECT_TRUE(SoundManager::instance()->ticking) << "4.5 s left: the ticking starts, whatever \"isSound\" says";
  // Brings the total to 15.6 s, past the end of the turn. The ring must then hide its image and
  // stop the sound by itself.
  w.run(5, 0.02);
  EXPECT_FALSE(ring.running());
  EXPECT_FALSE(ring.AllPlayerTimerImage->object().activeSelf());
  EXPECT_FALSE(SoundManager::instance()->ticking);
}

// The list's parent is resized to suit the count, 340 high for 24 numbers and 120 for one.
// `userTurnCount` is used as a zero-based index into both the small list and the "view more" list.
TEST(LudoScreens, TheMoveNumberList) {
  LudoWorld w;
  w.load();
  LudoNumberUiManager& screens = w.screens();
  std::vector<int> numbers(24, 3);
  screens.NumberGeneration(numbers);
  EXPECT_EQ(tolvi::ui::rectOf(screens.perFabParent)->sizeDelta().y, 340);
  EXPECT_EQ(screens.numberListObjects.size(), 24u);
  // A shorter list after a longer one shows that the height also shrinks.
  screens.NumberGeneration({5});
  EXPECT_EQ(tolvi::ui::rectOf(screens.perFabParent)->sizeDelta().y, 120);
  // The full list has to be back before the highlight, because a list of one number has no entry
  // 2.
  screens.NumberGeneration(numbers);
  w.receiver().userTurnCount = 2;
  screens.HighlightCurrentMoveNumber();
  EXPECT_TRUE(screens.numberListObjects[2].highlighted);
  EXPECT_TRUE(screens.viewMoreListObjects[2].highlighted);
  // Moves the strip along and retires the current entry: it loses its highlight and fades to 0.3
  // alpha.
  screens.NumberAnimation();
  w.run(0.6);
  EXPECT_EQ(tolvi::ui::rectOf(screens.viewPort)->anchoredPosition().x, -345);
  EXPECT_FALSE(screens.numberListObjects[2].highlighted);
  EXPECT_FLOAT_EQ(screens.numberListObjects[2].image->color().a, 0.3f);
  // An index past the 24 entries must end in a log line and not in a read outside the list.
  w.receiver().userTurnCount = 30;
  screens.HighlightCurrentMoveNumber();
  EXPECT_TRUE(w.log.contains("turn 30 has no move number"));
}

float scaleX(tolvi::core::Object* o) { return o->transform().localScale().x; }
// The box that grows and shrinks is the panel's first child, so reordering the children in the
// scene breaks these checks.
float dialogScale(tolvi::core::Object* panel) { return scaleX(panel->child(0)); }
// Needs an `Image` on the panel object itself. It reads the component's enabled flag, which is
// separate from the object being active.
bool backgroundOn(tolvi::core::Object* panel) { return panel->getComponent<tolvi::ui::Image>()->enabled(); }

// Opening and closing take up to 0.3 s, hence the runs between presses. The leave box opens over
// the settings, and closing it must leave the settings open at full scale.
TEST(LudoScreens, TheDialogs) {
  LudoWorld w;
  w.load();
  LudoNumberUiManager& s = w.screens();
  s.OnClickBackBtn();
  w.run(0.3);
  EXPECT_TRUE(w.shown(s.settingPanel));
  EXPECT_FLOAT_EQ(dialogScale(s.settingPanel), 1);
  s.ExitYesBtn();
  w.run(0.3);
  EXPECT_TRUE(w.shown(s.leavePanel));
  EXPECT_TRUE(backgroundOn(s.leavePanel));
  s.LeaveNoBtn();
  w.run(0.1);
  EXPECT_TRUE(w.shown(s.leavePanel)) << "the box shrinks first";
  w.run(0.2);
  EXPECT_FALSE(w.shown(s.leavePanel));
  EXPECT_FALSE(backgroundOn(s.leavePanel));
  EXPECT_TRUE(w.shown(s.settingPanel)) << "the settings stay under the leave confirmation";
  EXPECT_FLOAT_EQ(dialogScale(s.settingPanel), 1);
  s.ExitNoBtn();
  w.run(0.3);
  EXPECT_FALSE(w.shown(s.settingPanel));

  // Scrolls the help text away first; otherwise finding it at 0 would prove nothing about `Help`
  // resetting it.
  s.helpPanelContant->transform().setLocalPosition({0, 420, 0});
  s.Help();
  w.run(0.3);
  EXPECT_TRUE(w.shown(s.helpPanel));
  EXPECT_FLOAT_EQ(s.helpPanelContant->transform().localPosition().y, 0) << "help opens at the top";
  s.HelpCloseBtn();
  w.run(0.3);
  EXPECT_FALSE(w.shown(s.helpPanel));
}

// The emoji panel and the own info panel exclude each other and switch within a frame, while the
// yellow panel is animated. Closed is seen here as a scale of 0, so the tests read the scale and
// not the active flag.
TEST(LudoScreens, TheInfoPanelsViewsAndEmojiPanel) {
  LudoWorld w;
  w.load();
  LudoNumberUiManager& s = w.screens();
  s.EmojiOpen();
  w.frame();
  EXPECT_FLOAT_EQ(scaleX(s.emojiPanel), 1);
  EXPECT_TRUE(w.shown(s.emojiCloseBtn));
  EXPECT_FALSE(w.shown(s.emojiBtn));
  s.GreenInfoBtn();
  w.frame();
  EXPECT_FLOAT_EQ(scaleX(s.emojiPanel), 0) << "the own info closes the emoji panel";
  EXPECT_FALSE(w.shown(s.emojiCloseBtn));
  EXPECT_TRUE(w.shown(s.emojiBtn));
  // Full size has a z of 0, so comparing with a scale of all ones would fail.
  EXPECT_EQ(s.greenInfoPanel->transform().localScale(), (tolvi::core::Vec3{1, 1, 0}));
  s.EmojiOpen();
  w.frame();
  EXPECT_FLOAT_EQ(scaleX(s.greenInfoPanel), 0) << "the emoji panel closes the own info";

  s.YellowInfoBtn();
  w.run(0.25);
  EXPECT_GT(scaleX(s.yellowInfoPanel), 0);
  EXPECT_LT(scaleX(s.yellowInfoPanel), 1) << "the other colours' panels grow over 0.5 s";
  w.run(0.3);
  EXPECT_EQ(s.yellowInfoPanel->transform().localScale(), (tolvi::core::Vec3{1, 1, 0}));
  s.YellowCloseBtn();
  w.run(0.6);
  EXPECT_FLOAT_EQ(scaleX(s.yellowInfoPanel), 0);

  s.SmallToBig();
  EXPECT_TRUE(w.shown(s.bigViewPart));
  EXPECT_FALSE(w.shown(s.smallViewPart));
  s.BigToSmall();
  EXPECT_FALSE(w.shown(s.bigViewPart));
  EXPECT_TRUE(w.shown(s.smallViewPart));

  // Opens several panels again so that the reset has something to close. No frame runs between
  // `ResetGame` and the loop, so the hiding must not wait for an animation.
  s.SmallToBig();
  s.OnClickBackBtn();
  s.ExitYesBtn();
  s.Help();
  s.ResetGame();
  for (tolvi::core::Object* o : {s.emojiPanel, s.bigViewPart, s.leavePanel, s.helpPanel, s.greenInfoPanel, s.yellowInfoPanel}) {
    EXPECT_FALSE(w.shown(o)) << o->name();
  }
}

// The toast rests off screen at x -1120 and slides to 0. `HideWaitForPlayerToast(false)` waits a
// second and then slides it back, while `true` hides it within the call.
TEST(LudoScreens, TheWaitingToastSlidesInAndOut) {
  LudoWorld w;
  w.load();
  LudoNumberTostMessage& toast = *LudoNumberGsNew::instance()->tostMessage;
  tolvi::core::Object* shown = toast.WaitingForPlayerMessage;
  EXPECT_FLOAT_EQ(shown->transform().localPosition().x, -1120);
  toast.ShowToastMessages(ToastMessage::EXTRAMOVE);
  EXPECT_FALSE(w.shown(shown)) << "only the waiting toast shows anything";
  toast.ShowToastMessages(ToastMessage::WAITFORPLAYER);
  // Two calls count as two, although the first kind showed nothing.
  EXPECT_EQ(toast.toastCount, 2);
  EXPECT_TRUE(w.shown(shown));
  w.run(1.0);
  // Still on its way at 1.0 s; at 1.8 s, just past the 1.75 s slide, it must have arrived.
  EXPECT_NE(shown->transform().localPosition().x, 0);
  w.run(0.8);
  EXPECT_FLOAT_EQ(shown->transform().localPosition().x, 0) << "in over 1.75 s";
  toast.HideWaitForPlayerToast(false);
  w.run(0.9);
  EXPECT_FLOAT_EQ(shown->transform().localPosition().x, 0) << "out after a second";
  w.run(1.9);
  EXPECT_FLOAT_EQ(shown->transform().localPosition().x, -1120);
  toast.ShowToastMessages(ToastMessage::WAITFORPLAYER);
  toast.HideWaitForPlayerToast(true);
  EXPECT_FALSE(w.shown(shown)) << "hidden at once";
}

// Sprites are kept in `profilePicSpriteList` by address and only after a successful download, so a
// failure can be tried again.
TEST(LudoScreens, PlayerPicturesAreCachedByTheirAddress) {
  LudoWorld w;
  w.load();
  const std::string good = "https://cdn.test/asha.png";
  const std::string bad = "https://cdn.test/missing.png";
  tolvi::image::Image picture(12, 12);
  // The answer takes 0.2 s, so the runs of 0.5 s are enough to see it arrive.
  w.scope.stub->route(good, tolvi::http::Route::picture(picture, 0.2));
  w.scope.stub->route(bad, tolvi::http::Route::failing("refused"));
  LudoNumberUiManager& s = w.screens();
  tolvi::ui::Image* seat = LudoNumberGsNew::instance()->ludoNumberPlayerControl[0]->ludoNumbersUserData.userImage;
  tolvi::ui::Image* row = LudoNumberGsNew::instance()->twoPlayerDataList[0].profilePic;
  const auto before = seat->sprite();
  s.SpriteLoder(seat, bad);
  w.run(0.5);
  EXPECT_EQ(seat->sprite(), before) << "a failed download leaves the picture";
  EXPECT_EQ(s.profilePicSpriteList.count(bad), 0u);
  s.SpriteLoder(seat, good);
  w.run(0.5);
  ASSERT_NE(seat->sprite(), nullptr);
  EXPECT_EQ(seat->sprite()->name(), good);
  const std::size_t requests = w.scope.stub->requests().size();
  // No time runs before the next check, so the sprite can only come from the cache.
  s.SpriteLoder(row, good);
  EXPECT_EQ(row->sprite(), seat->sprite()) << "the cached sprite, at once";
  s.SpriteLoder(seat, bad);
  w.run(0.5);
  // One more request in total covers both calls: the cached address added none, the failed one
  // added one.
  EXPECT_EQ(w.scope.stub->requests().size(), requests + 1) << "a failed address is asked for again";
  EXPECT_EQ(seat->sprite()->name(), good);
}

}  // namespace
}  // namespace LudoClassic::testing
