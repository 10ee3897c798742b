// The settings panel and the line log in the whole scene: the stored "True"/"False" texts, what
// they switch, the click wired once however often the panel is enabled; the log file of a run
// replacing the previous run's, and no access token in it over a whole game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "chowka_custom_log_saver.h"
#include "chowka_setting_panel_controller.h"
#include "chowka_sound_settings.h"
#include "own_seat_player.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

// Usable only after a load, because the instance pointer is dereferenced without a check.
SettingPanelController& settings() { return *SettingPanelController::instance(); }

// Reads the file afresh on each call. A file that can't be opened gives an empty text, so a check
// that something is absent needs another that something is present.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Preferences a test wants applied must be stored before this call, since the loading scene reads
// them.
void loadWithoutConnection(SceneWorld& w) {
  w.config().lobbyData.IsFTUE = true;  // no connection
  w.load();
}

TEST(ChowkaSettings, AFirstRunStoresTrueThreeTimesAndAppliesEachOn) {
  SceneWorld w;
  loadWithoutConnection(w);
  // Nothing was stored beforehand, so these texts come from the load itself.
  for (std::string_view key : {SettingPanelController::kSound, SettingPanelController::kVibrate, SettingPanelController::kEmoji}) {
    EXPECT_EQ(w.store.getString(key), "True") << key;
  }
  EXPECT_TRUE(w.gm().isVibrate);
  // The button takes its sprite from the pair on the panel, the icon from the pair in the
  // setting's own data; both must change together.
  EXPECT_EQ(settings().soundData.onOffButton->getComponent<tolvi::ui::Image>()->sprite(), settings().onSprite);
  EXPECT_EQ(settings().soundData.iconImage->sprite(), settings().soundData.onSprite);
}

TEST(ChowkaSettings, AStoredOnIsNotTrueSoTheSoundIsOff) {
  SceneWorld w;
  // Only the exact text "True" means on. "ON" therefore reads as off, and applying it rewrites the
  // store to "False".
  w.store.setString("Sound", "ON");
  w.store.setString("Vibrate", "False");
  loadWithoutConnection(w);
  EXPECT_TRUE(SoundSettings::instance()->backgroundAudioSource->mute());
  EXPECT_EQ(settings().soundData.onOffButton->getComponent<tolvi::ui::Image>()->sprite(), settings().offSprite);
  EXPECT_EQ(settings().soundData.iconImage->sprite(), settings().soundData.offSprite);
  EXPECT_EQ(w.store.getString("Sound"), "False") << "applying stores the text it applied";
  EXPECT_FALSE(w.gm().isVibrate);
}

TEST(ChowkaSettings, EnablingTwiceWiresTheClickOnce) {
  SceneWorld w;
  loadWithoutConnection(w);
  for (int i = 0; i < 2; ++i) {
    settings().setEnabled(false);
    settings().setEnabled(true);
  }
  // Invokes the click event directly, without a pointer. The load stored "True", so a single flip
  // ends at "False".
  settings().vibrateData.onOffButton->onClick().invoke();
  EXPECT_EQ(w.store.getString("Vibrate"), "False") << "one click, one change";
  EXPECT_FALSE(w.gm().isVibrate);
  settings().soundData.onOffButton->onClick().invoke();
  EXPECT_EQ(w.store.getString("Sound"), "False");
  EXPECT_TRUE(SoundSettings::instance()->backgroundAudioSource->mute());
  settings().emojiData.onOffButton->onClick().invoke();
  EXPECT_EQ(w.store.getString("Emoji"), "False");
}

TEST(ChowkaLogFile, ASecondStartLeavesOnlyItsOwnLines) {
  SceneWorld w;
  loadWithoutConnection(w);
  const std::string path = Tolvi_CustomLogSaver::current()->filename;
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path, w.scope.device.persistentDataPath().string() + "/ChowkaBaraLog.text");
  tolvi::core::logInfo("first run marker");
  EXPECT_NE(fileText(path).find("first run marker"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test.
  EXPECT_EQ(fileText(path).rfind("[", 0), 0u) << "a line starts with its date and time in brackets";

  // A second load in the same world stands for the next run: the data folder is the same, so the
  // old file is there to be replaced. The scene registration and settings of the first load still
  // apply.
  w.engine.scenes().load("ChowkaBara");
  w.frame();
  w.frame();
  tolvi::core::logInfo("second run marker");
  const std::string second = fileText(Tolvi_CustomLogSaver::current()->filename);
  EXPECT_EQ(second.find("first run marker"), std::string::npos);
  EXPECT_NE(second.find("second run marker"), std::string::npos);
}

TEST(ChowkaLogFile, TheLogSwitchOffWritesNoFile) {
  SceneWorld w;
  w.config().lobbyData.IsFTUE = true;
  // The edit changes only the parsed copy of the settings, not the asset on disk. It needs load()
  // directly, as the helper takes no edit.
  w.load([](nlohmann::json& settings) { settings["writeToFile"] = false; });
  tolvi::core::logInfo("a line for no file");
  EXPECT_FALSE(std::filesystem::exists(w.scope.device.persistentDataPath() / "ChowkaBaraLog.text"));
}

TEST(ChowkaLogFile, AWholeGameLeavesNoTokenInTheFile) {
  // The server is given the same token that sampleConfiguration puts into the client's
  // configuration.
  ScriptedServer s({"--pace", "fast", "--scenario", "race", "--players", "2", "--set", std::string("token=") + kAccessToken});
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  // Set before the load to match the server's two players.
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  OwnSeatPlayer me(w);
  ASSERT_TRUE(me.playUntil([&] { return shownOnScreen(w.gm().winPanel); }));
  // Two more seconds let lines written after the win panel appears reach the file as well.
  w.run(2);
  const std::string file = fileText(Tolvi_CustomLogSaver::current()->filename);
  // These two finds show that the log spans the game from sign-up to winner; without them an empty
  // file would pass the token check.
  EXPECT_NE(file.find("SIGNUP"), std::string::npos) << "the sign-up is logged";
  EXPECT_NE(file.find("WINNER_DECLARE"), std::string::npos);
  EXPECT_EQ(file.find(kAccessToken), std::string::npos);
  // The captured log is held to the same rule as the file.
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
