// The sound switches, their buttons and the master rule, and the display's canvas rule.
#include <gtest/gtest.h>

#include "play_scene.h"
#include "tambola_canvas_handler.h"
#include "tambola_sound_master.h"
#include "tambola_status.h"

namespace Tambola::testing {
namespace {

// What one round of playing left behind: the names of the one-shot clips in the order they were
// played, and whether music is on at the moment of asking.
struct Heard {
  std::vector<std::string> effects;
  bool music = false;
};

// Effects come from the recorder's log, which keeps growing until it is cleared, so a test clears
// it first. Music is asked of the SoundMaster as a current state, so clearing the log does not
// reset it.
Heard heard(PlayScene& s) {
  Heard h;
  for (const auto& call : s.world.audio.recorder().callsOf("TambolaSound/Effects")) {
    if (call.kind == tolvi::audio::SoundCallKind::PlayOneShot) h.effects.push_back(call.clip);
  }
  h.music = SoundMaster::instance()->musicPlaying();
  return h;
}

// Asks for one sound of each kind: the winning clip obeys the effect switch, the click the sound
// switch, and the music its own. The expected lists depend on this order, Winning before Click.
void everything(SoundMaster& sound) {
  sound.ClipPlayOnCall(sound.winningAudio);
  sound.ClickAudioPlay();
  sound.PlayMusicIfOn();
}

TEST(TambolaSound, AnEmptyStoreHasEverySwitchOnAndOnlyOneMeansOn) {
  PlayScene s;
  for (std::string_view key : {Status::kMusic, Status::kSound, Status::kEffectSound, Status::kDisable, Status::kVibration}) {
    EXPECT_TRUE(Status::read(key)) << key;
  }
  // A stored 2 is neither on nor off by name, yet it reads as off because only 1 counts as on.
  s.world.scope.store.setInt(Status::kSound, 2);
  s.world.scope.store.setString(Status::kMusic, "1");
  EXPECT_FALSE(Status::isSound());
  EXPECT_TRUE(Status::isMusic());  // another game's text value: the default
  Status::setSound(true);
  EXPECT_EQ(s.world.scope.store.getInt(Status::kSound), 1);
}

TEST(TambolaSound, EffectsClicksAndMusicFollowTheirSwitchesAndTheMaster) {
  struct Case {
    int music, sound, effects, master;
    std::vector<std::string> effectsHeard;
    bool musicHeard;
  };
  const Case cases[] = {
      {1, 1, 1, 1, {"Winning", "Click"}, true},
      {1, 1, 0, 1, {"Click"}, true},
      {0, 0, 1, 1, {"Winning"}, false},
      {1, 1, 1, 0, {}, false},  // the master silences all
  };
  for (const Case& c : cases) {
    // A new scene for each case, so no switch or playing music carries over from the case before.
    PlayScene s;
    s.world.scope.store.setInt(Status::kMusic, c.music);
    s.world.scope.store.setInt(Status::kSound, c.sound);
    s.world.scope.store.setInt(Status::kEffectSound, c.effects);
    s.world.scope.store.setInt(Status::kDisable, c.master);
    // Drops what the scene's start recorded, leaving only the calls made by everything().
    s.world.audio.recorder().clear();
    everything(*SoundMaster::instance());
    const Heard h = heard(s);
    EXPECT_EQ(h.effects, c.effectsHeard);
    EXPECT_EQ(h.music, c.musicHeard);
  }
}

TEST(TambolaSound, TheMasterButtonBringsEverySwitchToItsValue) {
  PlayScene s;
  SoundMaster& sound = *SoundMaster::instance();
  // In the order music, sound, effects, master; vibration is not among them.
  auto all = [] { return std::vector<bool>{Status::isMusic(), Status::isSound(), Status::isEffectSound(), Status::isDisableSound()}; };
  auto sprite = [&](const char* row) {
    return s.world.driver.find(std::string("Tambola/Popups/Settings/Box/") + row + "/Toggle")->getComponent<tolvi::ui::Image>()->sprite()->name();
  };
  s.world.popups().OnClickSettingBtn();
  // Turning one switch off first leaves them mixed. If the master merely flipped each switch,
  // effects would come back on; the all-false result below shows that it sets them.
  ASSERT_TRUE(s.world.driver.tap("Tambola/Popups/Settings/Box/Effects/Toggle"));
  EXPECT_EQ(sprite("Effects"), "ToggleOff");
  ASSERT_TRUE(s.world.driver.tap("Tambola/Popups/Settings/Box/AllSounds/Toggle"));
  EXPECT_EQ(all(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(sprite("AllSounds"), "IconSoundOff");
  EXPECT_EQ(sprite("Music"), "ToggleOff");

  // With the master off, the music button flips its switch but the music stays silent.
  ASSERT_TRUE(s.world.driver.tap("Tambola/Popups/Settings/Box/Music/Toggle"));
  EXPECT_TRUE(Status::isMusic());
  EXPECT_FALSE(sound.musicPlaying());
  s.world.audio.recorder().clear();
  everything(sound);
  EXPECT_TRUE(heard(s).effects.empty());

  // Again from a mixed state, music on and the rest off, and the music starts without the test
  // asking for it.
  ASSERT_TRUE(s.world.driver.tap("Tambola/Popups/Settings/Box/AllSounds/Toggle"));
  EXPECT_EQ(all(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(sound.musicPlaying());
  EXPECT_EQ(sprite("AllSounds"), "IconSound");
  ASSERT_TRUE(s.world.driver.tap("Tambola/Popups/Settings/Box/Music/Toggle"));
  EXPECT_FALSE(sound.musicPlaying());
}

TEST(TambolaSound, TheMusicStartsAfterTheCountdownAndPausesOnTheWinnerScreen) {
  PlayScene s;
  s.selectTable();
  s.send("GAME_START", {{"timer", 1}});
  // With a timer of 1 the music is still silent after 2.5 s and plays by 3.1 s.
  s.world.run(2.5, 0.05);
  EXPECT_FALSE(SoundMaster::instance()->musicPlaying());
  s.world.run(0.6, 0.05);
  EXPECT_TRUE(SoundMaster::instance()->musicPlaying());
  s.send("WINNING", {{"winner", nlohmann::json::array()}});
  EXPECT_FALSE(SoundMaster::instance()->musicPlaying());
}

TEST(TambolaDisplay, TheCanvasMatchesTheHeightOfWideScreensAndTheFrameRateIsGuarded) {
  EXPECT_EQ(CanvasHandler::matchFor(1920, 1080), 1);
  EXPECT_EQ(CanvasHandler::matchFor(1280, 1024), 0);
  // 1400/1000 is 1.4 and matches height, while 1280/1024 is 1.25 and matches width, so the switch
  // lies between those ratios.
  EXPECT_EQ(CanvasHandler::matchFor(1400, 1000), 1);
  PlayScene s;
  EXPECT_EQ(s.world.driver.find("Tambola")->getComponent<tolvi::ui::CanvasScaler>()->matchWidthOrHeight(), 1);
  // Frames of 0.02 s give 1 / 0.02 = 50.
  s.world.run(1.05, 0.02);
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/Fps"), "50");
  // A frame that took no time: the next write finds no rate to show and leaves the label.
  s.world.engine.advanceGame(1.0);
  s.world.engine.stepFrame(0);
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/Fps"), "50");
  EXPECT_EQ(s.world.text("Tambola/GamePlay/Header/Clock").size(), 8u);
}

}  // namespace
}  // namespace Tambola::testing
