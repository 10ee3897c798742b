// The settings toggles with their sounds and vibration, the how-to-play pages and the log file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dominoes_world.h"
#include "tolvi_custom_log_saver.h"
#include "tolvi/prefs/store.h"

namespace Dominoes::testing {
namespace {

// Loads the Dominoes scene with no network reachable, then drives its settings manager by direct
// calls and checks stored preferences, audio players, device vibrations, panel objects and the log
// file. The fixture sets the reachability before the load and steps one frame before a test body
// runs. Toggles are addressed by position: 0 for the sounds, 1 for the music, 2 for the vibration,
// so reordering them breaks these tests.
class DominoesSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
    world.load();
    world.engine.stepFrame(0);
  }
  DominoesSettingManager& settings() { return *DominoesSettingManager::instance(); }
  tolvi::audio::AudioSource& player(int toggle, std::size_t i) { return *settings().settingButton[static_cast<std::size_t>(toggle)].audioSource.at(i); }
  DominoesWorld world;
};

TEST_F(DominoesSettings, WithNothingStoredEveryToggleIsOnAndTheTurnStartVibrates) {
  for (const SettingButton& toggle : settings().settingButton) {
    EXPECT_EQ(toggle.storedValue(), "On") << toggle.buttonName;
    // The reverse of storedValue: with "On" in force this gives "Off".
    EXPECT_EQ(toggle.findCurrentValue(), "Off");
  }
  EXPECT_EQ(settings().settingButton[1].buttonName, "MusicEffect");
  settings().PlayVirationEffect();
  // Comparing the whole list also fails on a second vibration, not just on a wrong length.
  EXPECT_EQ(world.device.vibrations().durationsMs, std::vector<int>{100});
}

TEST_F(DominoesSettings, AToggleSwitchedOffSilencesItsPlayersAndOnStartsTheMusicAgain) {
  SettingButton& music = settings().settingButton[1];
  SettingButton& sounds = settings().settingButton[0];
  // One method serves both directions: the first click stores "Off" and shows sprite 1, the second
  // brings back sprite 0.
  music.ButtonClicked();
  EXPECT_EQ(tolvi::prefs::Store::current()->getString("MusicEffect"), "Off");
  EXPECT_FALSE(player(1, 0).enabled());
  EXPECT_EQ(music.buttonImage->sprite(), music.sprites[1]);
  music.ButtonClicked();
  EXPECT_TRUE(player(1, 0).enabled());
  EXPECT_EQ(music.buttonImage->sprite(), music.sprites[0]);

  sounds.ButtonClicked();
  settings().PlaySound("Win");
  EXPECT_FALSE(player(0, 4).enabled());  // "Win" is the fifth sound
  EXPECT_EQ(player(0, 4).object().name(), "Win");
  settings().settingButton[2].ButtonClicked();
  settings().PlayVirationEffect();
  // An empty list also shows that neither the load nor the clicks above vibrated.
  EXPECT_TRUE(world.device.vibrations().durationsMs.empty());
}

TEST_F(DominoesSettings, HowToPlayHasFourPages) {
  DominoesSettingManager& s = settings();
  // Set before the panel opens, because the text checked below carries this number.
  world.requests().winningPoints = 150;
  s.OpenHowToPlayPanel();
  EXPECT_TRUE(s.howToPlayObj->activeSelf());
  EXPECT_EQ(s.pointTxt->text(), "To win you need to be the first to score <color=red>150</color> score.");
  EXPECT_FALSE(s.previsePage->interactable());
  EXPECT_TRUE(s.nextPage->interactable());
  // Three clicks lead from page 0 to page 3, the last, where the next button locks.
  for (int page = 1; page <= 3; ++page) s.nextPage->onClick().invoke();
  EXPECT_EQ(s.pageIndex, 3);
  EXPECT_FALSE(s.nextPage->interactable());
  EXPECT_TRUE(s.previsePage->interactable());
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s.pages[i]->activeSelf(), i == 3);
    EXPECT_EQ(s.pageIndicter[i]->sprite(), s.indicterSprites[i == 3 ? 0 : 1]);
  }
  // Opened again without being closed, the panel starts over at the first page.
  s.OpenHowToPlayPanel();
  EXPECT_EQ(s.pageIndex, 0);
  EXPECT_TRUE(s.pages[0]->activeSelf());
}

TEST_F(DominoesSettings, TheLogFileHoldsTheLinesWithoutTheToken) {
  auto* saver = Tolvi_CustomLogSaver::current();
  ASSERT_NE(saver, nullptr);
  EXPECT_NE(saver->filename.find("DominoesLog.text"), std::string::npos);
  world.connection().SendDataACK(world.requests().SIGNUP(false), DominoesEvents::SIGNUP, {});
  // Read while the saver is still running, so the line has to be in the file by now.
  std::ifstream in(saver->filename);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("]DominoesSocketConnection || SendDataACK"), std::string::npos);
  EXPECT_EQ(text.str().find(kAccessToken), std::string::npos);
  EXPECT_EQ(text.str().front(), '[');
}

}  // namespace
}  // namespace Dominoes::testing
