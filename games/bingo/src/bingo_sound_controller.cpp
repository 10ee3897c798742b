/*
 * Plays sounds through four shared sources, so a new clip on a source takes the place of the one
 * before. `effectNamed` and `ballCall` only look clips up; the three clip methods put a clip on
 * their source and let an integer switch choose play or stop. The music switch works across them:
 * `BGAudioPlay` loads it from the preferences, `OnMusicButtonClick` flips and stores it, and both
 * apply it through `musicState` and then `everySource`. A source that is not set is skipped.
 */
#include "bingo_sound_controller.h"

#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"

namespace Bingo {

namespace core = tolvi::core;
using tolvi::audio::AudioSource;

void SoundController::onWake() { object().keepAcrossLoads(); }

// Built anew on each call and without the unset sources, so callers may dereference every entry.
std::vector<AudioSource*> SoundController::sources() const {
  std::vector<AudioSource*> out;
  for (const auto* source : {&backgroundAudioSource, &normalAudioSource, &timeUpAudioSource, &ballGenerateAudioSource}) {
    if (*source) out.push_back(source->get());
  }
  return out;
}

void SoundController::AllOthersAudioClip(const Clip& audioClip) {
  core::logInfo("all others audio clip ");
  if (!normalAudioSource) return;
  normalAudioSource->setClip(audioClip);
  if (allOtherSound == 1) normalAudioSource->play();
  else normalAudioSource->stop();
}

// The loop never ends by itself; it runs until `stop` or `clearClip` is called for "timeUp" or
// "all" sources are stopped.
void SoundController::TimeUpAudioClipPlay(const Clip& audioClip) {
  core::logInfo("timeUpAudio fun ");
  if (!timeUpAudioSource) return;
  timeUpAudioSource->setClip(audioClip);
  timeUpAudioSource->setLoop(true);
  if (timeUp == 1) timeUpAudioSource->play();
  else timeUpAudioSource->stop();
}

void SoundController::BallGenerateClip(const Clip& audioClip) {
  if (!ballGenerateAudioSource) return;
  ballGenerateAudioSource->setClip(audioClip);
  if (ballGenerate == 1) ballGenerateAudioSource->play();
  else ballGenerateAudioSource->stop();
}

// Only mutes and swaps the two button objects; starting and stopping is left to `everySource`.
void SoundController::musicState(bool on) {
  isMusicOn = on;
  if (musicOn) musicOn->setActive(on);
  if (musicOff) musicOff->setActive(!on);
  for (AudioSource* source : sources()) source->setMute(!on);
}

// Play starts each source with the clip it still holds, not only the music.
void SoundController::everySource(bool play) {
  for (AudioSource* source : sources()) {
    if (play) source->play();
    else source->stop();
  }
}

void SoundController::BGAudioPlay() {
  auto* store = tolvi::prefs::Store::current();
  isBgSound = store != nullptr ? store->getInt(kMusicKey, 1) : 1;
  // A music clip already on the source is kept.
  if (backgroundAudioSource && !backgroundAudioSource->clip()) backgroundAudioSource->setClip(backgroundClip);
  if (backgroundAudioSource) backgroundAudioSource->setLoop(true);
  musicState(isBgSound == 1);
  everySource(isBgSound == 1);
}

void SoundController::OnMusicButtonClick() {
  auto* store = tolvi::prefs::Store::current();
  // Read before `musicState` overwrites `isMusicOn`, since `everySource` needs the old value too.
  const bool wasOn = isMusicOn;
  isBgSound = wasOn ? 0 : 1;
  if (store != nullptr) store->setInt(kMusicKey, isBgSound);
  musicState(!wasOn);
  everySource(!wasOn);
}

SoundController::Clip SoundController::effectNamed(std::string_view name) const {
  if (name == "bingoSoundClip") return bingoSoundClip;
  if (name == "last30SecondsSoundClip") return last30SecondsSoundClip;
  if (name == "daubMatchClip") return daubMatchClip;
  if (name == "wrongDaubClip") return wrongDaubClip;
  if (name == "winningClip") return winningClip;
  if (name == "timeUpSound") return timeUpSound;
  // The names above are fixed words; the go and countdown clips match by the clip's own name.
  if (goSoundClip && name == goSoundClip->name()) return goSoundClip;
  for (const Clip& clip : game123TimerClip) {
    if (clip && clip->name() == name) return clip;
  }
  return nullptr;
}

SoundController::Clip SoundController::ballCall(int number) const {
  // The test for less than 1 comes first, so a negative number never reaches the unsigned cast.
  // With 75 clips, 75 gives index 74, while 0 and 76 give null.
  if (number < 1 || static_cast<std::size_t>(number) > allBingoBallAudioClip.size()) {
    core::logWarning("SoundController || no ball call for the number " + std::to_string(number));
    return nullptr;
  }
  return allBingoBallAudioClip[static_cast<std::size_t>(number - 1)];
}

// The clip stays on the source, unlike in `clearClip`.
void SoundController::stop(std::string_view source) {
  if ((source == "music" || source == "all") && backgroundAudioSource) backgroundAudioSource->stop();
  if ((source == "effect" || source == "all") && normalAudioSource) normalAudioSource->stop();
  if ((source == "timeUp" || source == "all") && timeUpAudioSource) timeUpAudioSource->stop();
  if ((source == "ballCall" || source == "all") && ballGenerateAudioSource) ballGenerateAudioSource->stop();
}

void SoundController::clearClip(std::string_view source) {
  auto clear = [](core::Ref<AudioSource>& s) {
    if (!s) return;
    s->stop();
    s->setClip(nullptr);
  };
  if (source == "effect") clear(normalAudioSource);
  if (source == "timeUp") clear(timeUpAudioSource);
  if (source == "ballCall") clear(ballGenerateAudioSource);
  if (source == "music") clear(backgroundAudioSource);
}

}  // namespace Bingo
