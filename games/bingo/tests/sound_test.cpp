// The sound controller offline: the stored music switch, the toggle muting and restarting every
// source, the scene's switches, the ball calls, one controller across scene loads, and the font
// and particle loaders.
#include <gtest/gtest.h>

#include "bingo_partical_effect_matirial_loader.h"
#include "bingo_sound_controller.h"
#include "bingo_text_mesh_shader_loader.h"
#include "table_scene.h"
#include "tolvi/ui/effects.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

SoundController& sounds() { return *SoundController::instance(); }

std::vector<tolvi::audio::AudioSource*> allSources() {
  return {sounds().backgroundAudioSource.get(), sounds().normalAudioSource.get(), sounds().timeUpAudioSource.get(),
          sounds().ballGenerateAudioSource.get()};
}

TEST(BingoSound, TheMusicSwitchIsStoredAndMutesAndRestartsEverySource) {
  TableScene s;
  auto& store = s.world.scope.store;
  ASSERT_FALSE(store.has(SoundController::kMusicKey));
  // The countdown's end with nothing stored: music on, nothing written.
  s.table().BGAudioPlay();
  EXPECT_TRUE(sounds().isMusicOn);
  EXPECT_FALSE(store.has(SoundController::kMusicKey));
  EXPECT_TRUE(sounds().backgroundAudioSource->isPlaying());
  EXPECT_EQ(sounds().backgroundAudioSource->clipName(), "Music");
  EXPECT_TRUE(s.world.shown("Bingo/Footer/MusicOn"));
  EXPECT_FALSE(s.world.shown("Bingo/Footer/MusicOff"));

  s.ball(22);
  EXPECT_EQ(sounds().ballGenerateAudioSource->clipName(), "Ball22");
  s.table().PlayEffect("daubMatchClip");
  EXPECT_EQ(sounds().normalAudioSource->clipName(), "DaubMatch");
  EXPECT_TRUE(sounds().normalAudioSource->isPlaying());

  // Off: stored 0, every source muted and stopped, the ball call and the effects too.
  ASSERT_TRUE(s.world.driver.tap("Bingo/Footer/MusicOn"));
  EXPECT_EQ(store.getInt(SoundController::kMusicKey, -1), 0);
  EXPECT_FALSE(sounds().isMusicOn);
  for (auto* source : allSources()) {
    EXPECT_TRUE(source->mute()) << source->object().name();
    EXPECT_FALSE(source->isPlaying()) << source->object().name();
  }
  EXPECT_TRUE(s.world.shown("Bingo/Footer/MusicOff"));
  // On again: stored 1, every source back with the clip it held.
  ASSERT_TRUE(s.world.driver.tap("Bingo/Footer/MusicOff"));
  EXPECT_EQ(store.getInt(SoundController::kMusicKey, -1), 1);
  for (auto* source : allSources()) EXPECT_FALSE(source->mute()) << source->object().name();
  EXPECT_TRUE(sounds().ballGenerateAudioSource->isPlaying());
  EXPECT_EQ(sounds().ballGenerateAudioSource->clipName(), "Ball22");
  EXPECT_TRUE(sounds().normalAudioSource->isPlaying());

  // A stored 0 keeps the next countdown's end silent.
  store.setInt(SoundController::kMusicKey, 0);
  s.table().BGAudioPlay();
  EXPECT_FALSE(sounds().isMusicOn);
  EXPECT_FALSE(sounds().backgroundAudioSource->isPlaying());
  EXPECT_TRUE(sounds().backgroundAudioSource->mute());
}

TEST(BingoSound, ASourceWhoseSwitchIsOffStopsInsteadOfPlaying) {
  BingoWorld world;
  world.loadOffline(nullptr, [](json& settings) {
    settings["allOtherSound"] = 0;
    settings["ballGenerate"] = 0;
  });
  world.builder().selfUserID = kUserId;
  auto& table = *world.manager().sceneTable;
  table.PlayEffect("bingoSoundClip");
  EXPECT_EQ(sounds().normalAudioSource->clipName(), "BingoSound");
  EXPECT_FALSE(sounds().normalAudioSource->isPlaying());
  world.receive(message("SEND_BALL", {{"ballNumber", 5}, {"ballType", "B"}, {"totalTime", 6}, {"remainingTime", 6}}));
  EXPECT_FALSE(sounds().ballGenerateAudioSource->isPlaying());
  table.StartTimeUp();  // its switch is on
  EXPECT_TRUE(sounds().timeUpAudioSource->isPlaying());
  EXPECT_TRUE(sounds().timeUpAudioSource->loop());
  EXPECT_EQ(sounds().timeUpAudioSource->clipName(), "TimeUp");
  table.StopTimeUp();
  EXPECT_FALSE(sounds().timeUpAudioSource->isPlaying());
  // Numbers without a call are logged.
  world.receive(message("SEND_BALL", {{"ballNumber", 76}, {"ballType", "O"}, {"totalTime", 6}, {"remainingTime", 6}}));
  EXPECT_TRUE(world.log.contains("no ball call for the number 76"));
}

TEST(BingoSound, OneControllerLivesAcrossSceneLoadsAndTheNewToggleDrivesIt) {
  TableScene s;
  SoundController* first = SoundController::instance();
  s.world.loadOffline(nullptr);
  s.world.frame();
  EXPECT_EQ(SoundController::instance(), first);
  EXPECT_EQ(first->allBingoBallAudioClip.size(), 75u);
  ASSERT_TRUE(s.world.driver.tap("Bingo/Footer/MusicOn"));
  EXPECT_FALSE(first->isMusicOn);
  EXPECT_TRUE(s.world.shown("Bingo/Footer/MusicOff"));
}

TEST(BingoSound, TheLoadersKeepWhatTheyCannotReplaceAndSayWhy) {
  TableScene s;
  // No shared resource bundle in the test: the header texts keep the scene's font.
  EXPECT_TRUE(s.world.log.contains("TextMeshShaderLoader || the font is not found: "));
  EXPECT_TRUE(s.world.driver.find(path::kTime)->getComponent<tolvi::ui::Text>()->font());
  // A particle system without a material is logged; one with it keeps it.
  auto* bare = tolvi::core::Object::create("Bare");
  bare->addComponent<tolvi::ui::ParticleSystem>();
  bare->addComponent<ParticalEffectMatirialLoader>();
  auto* dressed = tolvi::core::Object::create("Dressed");
  auto* system = dressed->addComponent<tolvi::ui::ParticleSystem>();
  system->material = tolvi::ui::Material::make("Sparkle");
  auto* loader = dressed->addComponent<ParticalEffectMatirialLoader>();
  s.world.frame();
  EXPECT_TRUE(s.world.log.contains("Solitaire || ParticalEffectMatirialLoader || Particle Material Not Found ==> "));
  EXPECT_EQ(system->material->name, "Sparkle");
  EXPECT_EQ(loader->myMatirial, system->material);
}

}  // namespace
}  // namespace Bingo::testing
