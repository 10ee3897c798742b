// The table screens on the manual clock: scores and combos, the badge, the lives and the game-over
// overlay, the match-making timer and shuffle, the start countdown's clips, the bomb flash, the
// splash, the readouts, leaving, and the two resets.

#include <gtest/gtest.h>

#include "slicewave_world.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;

// Loads the table without a network and watches it through `world.play`, whose recorded calls show
// what the screens ask of the play. Time moves only when a test runs frames.
class ScreensTest : public ::testing::Test {
 protected:
  // The network goes off before loading, and the poll stops before any test runs time, so no
  // reconnect resets the screens. The calls made while loading are cleared last, so a test sees
  // just its own.
  void SetUp() override {
    world.network(false);
    world.load();
    world.connection().StopPoll();
    world.play.calls.clear();
  }
  UIManager& s() { return world.screens(); }
  // Counts by object name, since juice splashes share this layer. Each comparison adds 0 or 1.
  std::size_t badges() {
    std::size_t n = 0;
    for (int i = 0; i < s().splashLayer->childCount(); ++i) n += s().splashLayer->child(i)->name() == "ComboBadge";
    return n;
  }
  SlicewaveWorld world;
};

TEST_F(ScreensTest, ARemoveFruitsClosesTheWindowShowsTheScoreAndABadgeFromTwo) {
  // Covers text that isn't a number, an empty text, 1 as just below the limit, 3 with a badge and
  // 99 with no picture to show, which must be logged and not drawn.
  const struct {
    const char* combo;
    bool badge;
  } cases[] = {{"No combo Fruits", false}, {"1", false}, {"x", false}, {"", false}, {"3", true}, {"99", false}};
  int score = 0;
  for (const auto& c : cases) {
    world.play.calls.clear();
    const std::size_t before = badges();
    // The score rises with each case, 1 to 6, so a text left over from the previous case can't
    // pass.
    world.receive("REMOVE_FRUITS", {{"score", ++score}, {"combo", c.combo}});
    world.frame(0);
    EXPECT_EQ(world.play.calls, std::vector<std::string>{"CloseCutWindow"}) << c.combo;
    EXPECT_EQ(world.text(s().currentScoreText), std::to_string(score)) << c.combo;
    // Without a badge the count must not grow. With one, either a grown count or a live
    // `comboMainSprite` will do.
    EXPECT_EQ(badges() > before || (c.badge && s().comboMainSprite), c.badge) << c.combo;
    if (c.badge) {
      auto* badge = s().comboMainSprite.get();
      ASSERT_NE(badge, nullptr);
      EXPECT_EQ(world.spriteName(badge->getComponent<tolvi::ui::Image>()), "Combo3");
      const auto at = badge->transform().localPosition();
      // The badge's place varies, so the test checks the box it must fall in: x from -800 to 700
      // and y from -200 to 300.
      EXPECT_GE(at.x, -800.0f);
      EXPECT_LE(at.x, 700.0f);
      EXPECT_GE(at.y, -200.0f);
      EXPECT_LE(at.y, 300.0f);
      // The scale steps count real time: a stopped game clock does not hold them.
      world.engine.setTimeScale(0);
      // At 0.2 s the badge is at 1.5 times its size; by 1.2 s it must be gone, all with the game
      // clock at zero.
      world.run(0.2);
      EXPECT_NEAR(badge->transform().localScale().x, 1.5f, 0.05f);
      world.run(1.0);
      EXPECT_FALSE(s().comboMainSprite) << "gone after its steps";
      world.engine.setTimeScale(1);
    }
  }
  EXPECT_TRUE(world.log.contains("no badge for a combo of 99"));
  EXPECT_EQ(world.soundCalls("Effects", "Combo"), 1u);
}

// Sends lives out of range, then 2, 1 and 0. The count left is also the index of the image to
// mark: 2 marks the rightmost, 0 the first.
TEST_F(ScreensTest, MissesMarkTheLivesFromTheRightAndTheLastShowsTheOverlayHalfASecondLater) {
  // 7 and -1 have no image. They must be ignored, not clamped: clamping -1 to 0 would end the
  // game.
  world.receive("MISS_FRUIT", {{"life", 7}});
  world.receive("MISS_FRUIT", {{"life", -1}});
  for (auto* life : s().wrongImages) EXPECT_EQ(world.spriteName(life), "LifeLeft");
  world.receive("MISS_FRUIT", {{"life", 2}});
  EXPECT_EQ(world.spriteName(s().wrongImages[2]), "LifeLost");
  EXPECT_EQ(world.spriteName(s().wrongImages[1]), "LifeLeft");
  world.receive("MISS_FRUIT", {{"life", 1}});
  EXPECT_EQ(world.spriteName(s().wrongImages[1]), "LifeLost");
  world.receive("REMOVE_FRUITS", {{"score", 14}, {"combo", "No combo Fruits"}});
  world.receive("MISS_FRUIT", {{"life", 0}});
  EXPECT_EQ(world.spriteName(s().wrongImages[0]), "LifeLost");
  EXPECT_EQ(world.text(s().reasonTxt), "YOU MISS THREE FRUIT");
  EXPECT_EQ(world.text(s().gameoverScoreText), "14");
  EXPECT_TRUE(s().isWin);
  // 0.45 s and then 0.55 s, on either side of the half-second wait.
  world.run(0.45);
  EXPECT_FALSE(world.shown(GamePanels::GameOver));
  world.run(0.1);
  EXPECT_TRUE(world.shown(GamePanels::GameOver));
  EXPECT_TRUE(world.log.contains("GameOver || + 1"));
}

TEST_F(ScreensTest, TheOverlayOfTheLastLifeIsCancelledByTheScreensReset) {
  world.receive("MISS_FRUIT", {{"life", 0}});
  // The reset comes while the overlay is still waiting. The run of 1 s goes well past its mark, so
  // an overlay that wasn't cancelled would cover the loading screen.
  s().ResetData();
  world.run(1);
  EXPECT_FALSE(world.shown(GamePanels::GameOver));
  EXPECT_TRUE(world.shown(GamePanels::LoadingScreen));
  for (auto* life : s().wrongImages) EXPECT_EQ(world.spriteName(life), "LifeLeft");
  EXPECT_FALSE(s().isWin);
  EXPECT_TRUE(world.play.called("ResetForScreens"));
}

TEST_F(ScreensTest, TheMatchMakingTimerCountsDownAndStartsTheMusicAtZero) {
  world.receive("WAITING_PLAYER_TIMER", {{"timer", 10}});
  // 1.01 s is just past the first tick, so 10 has become 9. The next 9 s reach 10.01 s and zero,
  // where the music starts; 3 s more show that no tick starts it again.
  world.run(1.01);
  EXPECT_EQ(world.text(s().matchmakingTimertxt), "9");
  EXPECT_EQ(world.soundCalls("Music", "Music"), 0u);
  world.run(9.0);
  EXPECT_EQ(world.text(s().matchmakingTimertxt), "0");
  EXPECT_EQ(world.soundCalls("Music", "Music"), 1u);
  world.run(3);
  EXPECT_EQ(world.soundCalls("Music", "Music"), 1u) << "the repetition stopped";
}

TEST_F(ScreensTest, TheShuffleChangesTheOpponentPictureUntilNoMatchIsFound) {
  // A timer of 30 outlasts the 6 s of looking, so the countdown can't end the shuffle during the
  // check.
  world.receive("WAITING_PLAYER_TIMER", {{"timer", 30}});
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    world.run(0.3);
    seen.insert(world.spriteName(world.matchmaking().opponentProfileImage));
  }
  EXPECT_GE(seen.size(), 3u);
  world.receive("MATCH_NOT_FOUND", {{"alert", "none"}});
  EXPECT_EQ(world.spriteName(world.matchmaking().opponentProfileImage), "OpponentInfo");
  EXPECT_EQ(world.spriteName(world.matchmaking().matchTextIng), "MatchNotFound");
  EXPECT_TRUE(world.matchmaking().pleaseTryAgainImg->activeSelf());
  EXPECT_FALSE(world.matchmaking().findingObject->activeSelf());
  EXPECT_EQ(world.text(s().playerDetails[1].playerNameText.at(0)), "");
  // 1 s holds three steps of 0.3 s; a shuffle still running would have replaced the picture.
  world.run(1);
  EXPECT_EQ(world.spriteName(world.matchmaking().opponentProfileImage), "OpponentInfo") << "the shuffle stopped";
}

TEST_F(ScreensTest, AStartCountdownOfThreePlaysTheClipAtZeroOneAndTwoSeconds) {
  world.receive("GAME_START_COUNT_DOWN", {{"time", 3}});
  EXPECT_TRUE(world.master().isPlay);
  EXPECT_TRUE(s().isBladeShow);
  EXPECT_TRUE(world.master().titleAnimation->getBool("isTitle"));
  EXPECT_EQ(world.text(world.master().gamestartCountDowntext), "3");
  // Looked at between the ticks, at 0.5, 1.5 and 2.5 s.
  world.run(0.5);
  EXPECT_EQ(world.soundCalls("Effects", "CounDown"), 1u);
  world.run(1.0);
  EXPECT_EQ(world.soundCalls("Effects", "CounDown"), 2u);
  world.run(1.0);
  EXPECT_EQ(world.soundCalls("Effects", "CounDown"), 3u);
  // Runs past zero: the third clip was the last, so a countdown of 3 gives three clips and not a
  // fourth at its end.
  world.run(3);
  EXPECT_EQ(world.soundCalls("Effects", "CounDown"), 3u);
  EXPECT_EQ(world.soundCalls("Music", "Music"), 1u);
}

TEST_F(ScreensTest, ARejoinCountdownHoldsTheStartCountdownsTicks) {
  // With the flag set, the event arrives but its timer must stay at 3 and play no clip, since the
  // rejoin has its own countdown with the same clip.
  s().isRejoin = true;
  world.receive("GAME_START_COUNT_DOWN", {{"time", 3}});
  world.run(2.5);
  EXPECT_EQ(world.soundCalls("Effects", "CounDown"), 0u);
  EXPECT_EQ(GameMaster::gameStartCountTimer, 3);
}

// Looks at 0.75, 1.3 and 2.05 s. The order matters: the strike is hidden after the overlay is up,
// and blade input comes back last, once the flash has faded.
TEST_F(ScreensTest, TheBombFlashFadesInShowsTheOverlayThenFadesAndGivesTheBladesBack) {
  s().SplashScreenAnimation();
  world.run(0.75);
  EXPECT_TRUE(world.shown(GamePanels::GameOver));
  EXPECT_TRUE(world.log.contains("GameOver || + 2"));
  for (auto* life : s().wrongImages) EXPECT_EQ(world.spriteName(life), "LifeLost");
  EXPECT_FALSE(world.play.called("HideStrike"));
  world.run(0.55);
  EXPECT_TRUE(world.play.called("HideStrike"));
  EXPECT_EQ(world.soundCalls("Effects", "GameOver"), 1u);
  EXPECT_FALSE(world.play.called("EnableBladeInput"));
  world.run(0.75);
  EXPECT_TRUE(world.play.called("EnableBladeInput"));
  EXPECT_NEAR(s().splashImage->color().a, 0.0f, 0.01f);
}

TEST_F(ScreensTest, JuiceSplashesTakeTheFruitsColourAndFadeAway) {
  tolvi::core::Object* fruit = tolvi::core::Object::create("Fruit", s().splashLayer);
  fruit->transform().setPosition({3, 2, 0});
  // Green of 0.5 is neither of the usual 0 and 1, so finding it on the splash shows the colour was
  // passed on. The splash must also have its own depth, not the fruit's z of 0.
  AllAction::SpawnSplash()(fruit->transform(), tolvi::core::Color{1, 0.5f, 0, 1}, 35.0f);
  std::size_t splashes = 0;
  for (int i = 0; i < s().splashLayer->childCount(); ++i) {
    tolvi::core::Object* o = s().splashLayer->child(i);
    if (o->name() != "Splash") continue;
    ++splashes;
    EXPECT_EQ(o->getComponent<tolvi::ui::Image>()->color().g, 0.5f);
    EXPECT_EQ(o->transform().position().z, 25.0f);
  }
  // One call may make one or two splashes, so the count is a range.
  EXPECT_GE(splashes, 1u);
  EXPECT_LE(splashes, 2u);
  EXPECT_EQ(world.audio.recorder().calls().empty(), false);
  world.run(3.2);
  for (int i = 0; i < s().splashLayer->childCount(); ++i) EXPECT_NE(s().splashLayer->child(i)->name(), "Splash");
}

TEST_F(ScreensTest, TheSplashFillsOverFiveSecondsThenShowsMatchMaking) {
  EXPECT_TRUE(world.shown(GamePanels::LoadingScreen));
  world.run(2.5);
  const std::string half = world.text(world.engine.find("Slicewave/Loading/Percentage")->getComponent<tolvi::ui::Text>());
  EXPECT_EQ(half.back(), '%');
  // `std::stod` stops at the percent sign. Half of the 5 s should read 50, with 2 either way for
  // frame steps.
  EXPECT_NEAR(std::stod(half), 50, 2);
  world.run(2.6);
  EXPECT_TRUE(world.shown(GamePanels::MatchcMaking));
}

// The match starts at 1 s, while the splash is still filling, and the look comes at 5.5 s, after
// its end at 5 s. Switching panels then without a check would hide the running match.
TEST_F(ScreensTest, TheSplashsEndLeavesAMatchThatHasAlreadyBegunOnItsPanel) {
  world.connection().StopPoll();
  world.run(1.0);
  world.receive("GAME_START_COUNT_DOWN", {{"time", 3}});
  ASSERT_TRUE(world.shown(GamePanels::Gameplay));
  world.run(4.5);
  EXPECT_TRUE(world.shown(GamePanels::Gameplay));
  EXPECT_FALSE(world.shown(GamePanels::MatchcMaking));
}

TEST_F(ScreensTest, TheFrameRateIsRoundedHalfToEvenAndAStillFrameChangesNothing) {
  world.frame(0.5 / 121.0 * 2);  // 1 / dt = 121
  world.run(0.5, 0.5 / 121.0 * 2);
  EXPECT_EQ(world.text(s().fpsText), "121");
  const std::string before = world.text(s().fpsText);
  // A frame of zero length has no rate, as 1 / dt would be infinite. Forty of them must leave the
  // last good text in place.
  for (int i = 0; i < 40; ++i) world.frame(0);
  EXPECT_EQ(world.text(s().fpsText), before);
  EXPECT_EQ(world.text(s().realTimeText).size(), 8u);
}

TEST_F(ScreensTest, ALeaveAnswerQuitsOnlyForTheOwnId) {
  s().userOwnId = kUserId;
  // The opponent's leave comes first and must not end the activity; the same event with the own id
  // does. A frame runs after each before the result is read.
  world.receive("LEAVE_TABLE_RESPONSE", {{"userId", "bot-1"}, {"seatindex", 1}});
  world.frame();
  EXPECT_FALSE(world.ended());
  world.receive("LEAVE_TABLE_RESPONSE", {{"userId", kUserId}, {"seatindex", 0}});
  world.frame();
  EXPECT_TRUE(world.ended());
  EXPECT_EQ(world.scope.activity().ending(), tolvi::host::Ending::Finished);
}

TEST_F(ScreensTest, BackToLobbyInDeveloperModeQuitsTheApplication) {
  world.connection().isGameRunOnSDK = false;
  s().BackToLobby();
  world.frame();
  // Outside the SDK the whole application quits, unlike a leave answer, which just finishes the
  // activity.
  EXPECT_EQ(world.scope.activity().ending(), tolvi::host::Ending::QuitApplication);
}

TEST_F(ScreensTest, TheResetHubClearsTheTableForANewMatch) {
  // Every value is made dirty first, so the checks below show the reset's work and not the state
  // after loading. Any object serves as an old fruit, as only the emptied list is checked.
  s().currentScoreText->setText("9");
  s().reasonTxt->setText("YOU MISS THREE FRUIT");
  s().isWin = s().isGameOver = s().isRejoin = s().isBladeShow = true;
  s().oldFruitList.push_back(&s().object());
  MatchmakingHandler::matchMakingTimer = 5;
  world.receive("MISS_FRUIT", {{"life", 1}});
  // One call to the hub must reach the screens, the match-making handler and the play; the checks
  // below take something from each. A state added to one of them needs clearing here too, or it
  // carries over into the next match.
  AllAction::ResetAll()();
  EXPECT_TRUE(world.shown(GamePanels::MatchcMaking));
  EXPECT_FALSE(s().isWin || s().isGameOver || s().isRejoin || s().isBladeShow);
  EXPECT_TRUE(s().oldFruitList.empty());
  EXPECT_EQ(MatchmakingHandler::matchMakingTimer, 0);
  EXPECT_EQ(world.text(s().currentScoreText), "");
  EXPECT_EQ(world.text(s().reasonTxt), "");
  for (auto* life : s().wrongImages) EXPECT_EQ(world.spriteName(life), "LifeLeft");
  EXPECT_EQ(world.spriteName(s().winStatus), "Waiting");
  EXPECT_EQ(world.spriteName(world.matchmaking().opponentProfileImage), "Profile2");
  EXPECT_TRUE(world.play.called("ResetAllGame"));
  EXPECT_FALSE(s().playBattle->interactable());
}

}  // namespace
}  // namespace Slicewave::testing
