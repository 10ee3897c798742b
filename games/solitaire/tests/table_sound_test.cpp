// The scene's sounds as the silent audio backend records them: the music at the start
// countdown's end with "BGSound" unset, on or off; the effects at the board's moments; the music
// switch silencing the effects and the timer, and stored.
#include <gtest/gtest.h>

#include "mid_match.h"
#include "solitaire_audio_manager.h"

namespace Solitaire::testing {
namespace {

using tolvi::audio::SoundCall;
using tolvi::audio::SoundCallKind;

const std::string kMusic = "Solitaire/SolitaireAudioManager/GameSound";
const std::string kTimer = "Solitaire/SolitaireAudioManager/EndTimerSound";
const std::string kEffects = "Solitaire/SolitaireAudioManager/AllOthersAudioSource";

std::vector<SoundCall> plays(TableWorld& w, const std::string& source) {
  std::vector<SoundCall> out;
  for (const SoundCall& c : w.audio.recorder().callsOf(source)) {
    if (c.kind == SoundCallKind::Play) out.push_back(c);
  }
  return out;
}

TEST(SolitaireSound, TheMusicStartsAtTheCountdownsEndAsBGSoundSays) {
  const struct {
    const char* name;
    std::optional<int> stored;
    bool music;
  } cases[] = {{"unset", std::nullopt, true}, {"on", 1, true}, {"off", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableWorld w;
    if (c.stored) w.scope.store.setInt("BGSound", *c.stored);
    w.load({}, false);
    w.receive("GAME_START_COUNT_DOWN", {{"time", 2}});
    w.run(1.5);
    EXPECT_TRUE(plays(w, kMusic).empty()) << "not before the countdown's end";
    w.run(1.0);
    const auto music = plays(w, kMusic);
    ASSERT_EQ(music.size(), c.music ? 1u : 0u);
    if (c.music) {
      EXPECT_EQ(music[0].clip, "gameSoundMusic");
      EXPECT_TRUE(music[0].loop);
      EXPECT_FALSE(music[0].muted);
    }
    EXPECT_EQ(SolitaireAudioManager::instance()->isMusicOn, c.music);
  }
}

TEST(SolitaireSound, TheMusicSwitchSilencesTheEffectsAndTheTimerAndIsStored) {
  TableWorld w;
  playToMidMatch(w);
  SolitaireAudioManager& sounds = *SolitaireAudioManager::instance();
  sounds.BgAudioPlay();
  ASSERT_TRUE(sounds.isMusicOn);

  // The board's moments play their clips on the effects source.
  w.table->FoundationCardAnimation("Heart");
  sounds.AllChangedAudioPlay(std::string("undoMusic"));
  auto effects = plays(w, kEffects);
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].clip, "setFoundationMusic");
  EXPECT_EQ(effects[1].clip, "undoMusic");
  EXPECT_FALSE(effects[1].muted);

  // Off: stored 0, the music stops, effects and timer play muted.
  sounds.OnMusicButtonClick();
  EXPECT_FALSE(sounds.isMusicOn);
  EXPECT_EQ(w.scope.store.getInt("BGSound", -1), 0);
  EXPECT_FALSE(w.engine.find(kMusic)->getComponent<tolvi::audio::AudioSource>()->isPlaying());
  w.audio.recorder().clear();
  sounds.AllChangedAudioPlay(sounds.cardSwipeMusic);
  w.table->SetGamePlayTimer(10);  // shows 00:09 at once
  effects = plays(w, kEffects);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(effects[0].muted);
  auto timer = plays(w, kTimer);
  ASSERT_EQ(timer.size(), 1u);
  EXPECT_EQ(timer[0].clip, "timeUp");
  EXPECT_TRUE(timer[0].muted) << "the timer keeps the switch's silence";

  // On again: stored 1, the music plays, the effects are heard.
  sounds.OnMusicButtonClick();
  EXPECT_EQ(w.scope.store.getInt("BGSound", -1), 1);
  ASSERT_EQ(plays(w, kMusic).size(), 1u);
  w.audio.recorder().clear();
  sounds.AllChangedAudioPlay(sounds.cardEndDragMusic);
  effects = plays(w, kEffects);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FALSE(effects[0].muted);
}

}  // namespace
}  // namespace Solitaire::testing
