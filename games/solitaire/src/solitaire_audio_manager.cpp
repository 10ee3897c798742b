/*
 * Loads the game's clips and plays them through three sources, with one stored music switch
 * deciding what is heard. LoadClips has to run first, because the play methods use only the clips
 * it put in the fields. After that BgAudioPlay takes the switch from the preferences and
 * OnMusicButtonClick flips it, both passing through muteAll and showSwitch so that sound and
 * button agree. Each source is checked before use, so a scene without one of them stays silent
 * there.
 */
#include "solitaire_audio_manager.h"

#include <utility>

#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/prefs/store.h"

namespace Solitaire {

namespace audio = tolvi::audio;

namespace {

constexpr const char* kMusicKey = "BGSound";

// Without a preference store the answer is 1 as well, so music starts switched on.
int storedMusic() {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr && store->has(kMusicKey) ? store->getInt(kMusicKey, 1) : 1;
}

void storeMusic(int value) {
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(kMusicKey, value);
}

}  // namespace

// A clip missing from the bundle leaves its field as it was. The `gameSound` source must be
// assigned before this call, since its clip and looping are set nowhere else here.
void SolitaireAudioManager::LoadClips(const tolvi::bundle::Bundle& bundle) {
  const std::pair<Clip*, const char*> named[] = {
      {&cardSwipeMusic, "cardSwipeMusic"},       {&cardEndDragMusic, "cardEndDragMusic"}, {&winMusic, "winMusic"},
      {&setColumnMusic, "setColumnMusic"},       {&setFoundationMusic, "setFoundationMusic"},
      {&undoMusic, "undoMusic"},                 {&timeUp, "timeUp"},                     {&gameSoundMusic, "gameSoundMusic"}};
  for (const auto& [field, name] : named) {
    auto asset = bundle.asset(name, tolvi::bundle::AssetType::Audio);
    if (!asset) {
      tolvi::core::logWarning(std::string("SolitaireAudioManager || no sound ") + name);
      continue;
    }
    *field = audio::AudioClip::fromBytes(name, std::move(asset->bytes));
  }
  if (gameSound) {
    gameSound->setClip(gameSoundMusic);
    gameSound->setLoop(true);
  }
}

// Returns the address of the field, not a copy, so a non-null result can still point to an empty
// clip. `timeUp` and `gameSoundMusic` are not found by name: TimerSound and BgAudioPlay play them
// on their own sources.
const SolitaireAudioManager::Clip* SolitaireAudioManager::clipNamed(const std::string& name) const {
  const std::pair<const Clip*, const char*> named[] = {
      {&cardSwipeMusic, "cardSwipeMusic"}, {&cardEndDragMusic, "cardEndDragMusic"}, {&winMusic, "winMusic"},
      {&setColumnMusic, "setColumnMusic"}, {&setFoundationMusic, "setFoundationMusic"}, {&undoMusic, "undoMusic"}};
  for (const auto& [field, fieldName] : named) {
    if (name == fieldName) return field;
  }
  return nullptr;
}

void SolitaireAudioManager::AllChangedAudioPlay(const std::string& clipName) {
  const Clip* clip = clipNamed(clipName);
  if (clip == nullptr) {
    tolvi::core::logError("SolitaireAudioManager || AllChangedAudioPlay || no clip " + clipName);
    return;
  }
  AllChangedAudioPlay(*clip);
}

void SolitaireAudioManager::AllChangedAudioPlay(const Clip& clip) {
  audio::AudioSource* source = allOthersAudioSource.get();
  if (source == nullptr) return;
  source->setClip(clip);
  if (allOtherSound == 1) {
    source->setLoop(false);
    if (clip) source->play();
  } else {
    source->setMute(true);
    source->stop();
  }
}

void SolitaireAudioManager::TimerSound(bool on) {
  audio::AudioSource* source = endTimerSound.get();
  if (source == nullptr) return;
  source->setClip(timeUp);
  // Heard only while the music switch is on: the switch silences every sound of the game.
  source->setMute(!isMusicOn);
  if (on) {
    if (timeUp) source->play();
  } else {
    // Muted but not stopped; StopAll is what ends the playback.
    source->setMute(true);
  }
}

void SolitaireAudioManager::OnMusicButtonClick() {
  isMusicOn = !isMusicOn;
  if (!isMusicOn) {
    showSwitch(false);
    storeMusic(0);
    muteAll(true);
    if (gameSound) gameSound->stop();
  } else {
    storeMusic(1);
    showSwitch(true);
    muteAll(false);
    if (gameSound && gameSoundMusic) gameSound->play();
  }
}

void SolitaireAudioManager::BgAudioPlay() {
  bgSound = storedMusic();
  // Only exactly 1 counts as on; a stored 0 or 2 both give silence.
  isMusicOn = bgSound == 1;
  showSwitch(isMusicOn);
  muteAll(!isMusicOn);
  if (!gameSound) return;
  if (isMusicOn) {
    if (gameSoundMusic) gameSound->play();
  } else {
    gameSound->stop();
  }
}

void SolitaireAudioManager::StopAll() {
  for (audio::AudioSource* source : {gameSound.get(), endTimerSound.get(), allOthersAudioSource.get()}) {
    if (source != nullptr) source->stop();
  }
}

void SolitaireAudioManager::muteAll(bool muted) {
  for (audio::AudioSource* source : {gameSound.get(), endTimerSound.get(), allOthersAudioSource.get()}) {
    if (source != nullptr) source->setMute(muted);
  }
}

void SolitaireAudioManager::showSwitch(bool on) {
  if (soundOn) soundOn->setActive(on);
  if (soundOff) soundOff->setActive(!on);
}

}  // namespace Solitaire
