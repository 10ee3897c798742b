/*
 * Tests the splash component alone, on a hand-built object tree instead of the boot scene. Each
 * test makes a Splash, calls the manager directly, steps its engine where time matters, and then
 * looks at which picture is active and what the texts say. Between them the tests pin the
 * half-second loading animation, the choice of a game picture by scene name, the independence of
 * the warning line and the rule for which manager is the instance.
 */
#include "tolvi/shell/tolvi_splash_screen_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"

namespace TolviSDK {
namespace {

namespace core = tolvi::core;

struct Splash {
  // Declared first so that the engine is alive when the constructor body creates its objects.
  core::Engine engine;
  TolviSplashScreenManager* manager = nullptr;

  // The names and the number of pictures are given separately, so a test can build a list entry
  // that has no picture.
  explicit Splash(std::vector<std::string> names, std::size_t pictures) {
    core::Object* root = core::Object::create("Splash");
    manager = root->addComponent<TolviSplashScreenManager>();
    manager->MarloGameSpalshImage = core::Object::create("Default", root);
    manager->laodingText = core::Object::create("Loading", root)->addComponent<tolvi::ui::Text>();
    manager->warningText = core::Object::create("Warning", root, false)->addComponent<tolvi::ui::Text>();
    for (std::size_t i = 0; i < pictures; ++i) {
      // Game pictures start inactive; only the default splash shows until a scene name matches.
      manager->allGameSplashImageList.emplace_back(core::Object::create("Picture" + std::to_string(i), root, false));
    }
    manager->allGameSceneNameList = std::move(names);
  }
  // The index of the game picture shown, -1 for the default splash.
  int shown() const {
    for (std::size_t i = 0; i < manager->allGameSplashImageList.size(); ++i) {
      if (manager->allGameSplashImageList[i]->activeSelf()) return static_cast<int>(i);
    }
    // -2 means that nothing is shown at all, which keeps a vanished default splash apart from the
    // normal -1.
    return manager->MarloGameSpalshImage->activeSelf() ? -1 : -2;
  }
  std::string text() const { return manager->laodingText->text(); }
};

TEST(Splash, TheLoadingTextCyclesEveryHalfSecond) {
  Splash splash({}, 0);
  splash.manager->LoadingAnimation();
  std::vector<std::string> seen{splash.text()};
  // Moves the samples to 0.75 s, 1.25 s and so on, while the text changes at 0.5 s, 1.0 s and so
  // on. Sampling right on a change would leave the result to rounding.
  tolvi::testkit::runFor(splash.engine, 0.25);  // samples between the steps
  for (int i = 0; i < 6; ++i) {
    tolvi::testkit::runFor(splash.engine, 0.5);
    seen.push_back(splash.text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading.",
                                            "Loading.."}));
}

// The list entry has to contain the scene name, not the other way round: "Omaha" finds entry 4,
// but "CallBreakPro" finds nothing although "CallBreak" is listed. "Patti" occurs in entries 1 and
// 2, and the lower index wins.
TEST(Splash, TheFirstEntryHoldingTheSceneNameWinsRegardlessOfCase) {
  const std::vector<std::string> names = {"CallBreak", "TeenPatti", "OfflineTeenPatti", "CHOWKABARA BOARD GAME",
                                          "Poker Poker_Texas Poker_Omaha5"};
  struct Case {
    const char* scene;
    int picture;  // -1: no match, the default splash stays
  };
  for (const Case& c : std::vector<Case>{{"CallBreak", 0},
                                         {"callbreak", 0},
                                         {"TeenPatti", 1},
                                         {"OfflineTeenPatti", 2},
                                         {"Patti", 1},
                                         {"ChowkaBara", 3},
                                         {"Poker_Omaha5", 4},
                                         {"Omaha", 4},
                                         {"Ludo", -1},
                                         {"CallBreakPro", -1}}) {
    SCOPED_TRACE(c.scene);
    tolvi::testkit::LogCapture log;
    // A fresh splash for each case, since a match stops the animation and swaps the picture.
    Splash splash(names, names.size());
    splash.manager->LoadingAnimation();
    splash.manager->ChangeSplashScreen(c.scene);
    EXPECT_EQ(splash.shown(), c.picture);
    EXPECT_TRUE(log.contains(std::string("TolviSplashScreenManager || ChangeSplashScreen || Scene Name  ") + c.scene));
    EXPECT_EQ(log.contains("TolviSplashScreenManager || ChangeSplashScreen || Succedd  "), c.picture >= 0);
    // The animation stops with a game picture and goes on without one.
    const std::string before = splash.text();
    // 0.6 s spans one half-second change, so an animation that is still running must show another
    // text.
    tolvi::testkit::runFor(splash.engine, 0.6);
    EXPECT_EQ(splash.text() == before, c.picture >= 0) << splash.text();
  }
}

TEST(Splash, AWarningStaysWithTheGamePicture) {
  Splash splash({"Chess"}, 1);
  EXPECT_FALSE(splash.manager->warningText->object().activeSelf());
  // The warning is set before the picture changes, to show that the change neither hides nor
  // rewrites it.
  splash.manager->SetWarningText(" accessToken is not found PLEASE TRY AFTER SOME TIME  ");
  splash.manager->ChangeSplashScreen("Chess");
  EXPECT_EQ(splash.shown(), 0);
  EXPECT_TRUE(splash.manager->warningText->object().activeSelf());
  EXPECT_EQ(splash.manager->warningText->text(), " accessToken is not found PLEASE TRY AFTER SOME TIME  ");
}

TEST(Splash, AnEntryWithoutAPictureChangesNothing) {
  tolvi::testkit::LogCapture log;
  // "Chess" is entry 1, but the only picture has index 0. The default splash stays, one warning is
  // logged and the animation runs on.
  Splash splash({"CallBreak", "Chess"}, 1);
  splash.manager->LoadingAnimation();
  splash.manager->ChangeSplashScreen("Chess");
  EXPECT_EQ(splash.shown(), -1);
  EXPECT_EQ(log.count(core::LogLevel::Warning), 1u);
  tolvi::testkit::runFor(splash.engine, 0.6);
  EXPECT_EQ(splash.text(), "Loading.");
}

TEST(Splash, TheLastSplashToWakeIsTheInstance) {
  // `first` stays alive to the end, so the second check shows a replacement and not merely a gap
  // being filled.
  Splash first({}, 0);
  EXPECT_EQ(TolviSplashScreenManager::instance(), first.manager);
  auto* later = core::Object::create("Later")->addComponent<TolviSplashScreenManager>();
  EXPECT_EQ(TolviSplashScreenManager::instance(), later);
}

}  // namespace
}  // namespace TolviSDK
