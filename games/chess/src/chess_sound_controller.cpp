/*
 * Plays the music and effects through four audio sources: background, general effects, last timer
 * and emoji. `LoadClips` fills the clips from a bundle, and a clip still empty is not played.
 * `BgAudioPlay` applies the stored music setting and `OnMusicButtonClick` flips and stores it;
 * both mute or unmute all four sources, so the music switch silences the effects too. General
 * effects share one source, so a new effect takes the place of the one still playing.
 */
#include "chess_sound_controller.h"

#include "chess_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace audio = tolvi::audio;

namespace {

constexpr const char* kPrefix = "SoundController || ";
constexpr const char* kMusicKey = "BGSound";

// Music counts as on (1) when there is no store or the player has never used the switch.
int storedMusic() {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr && store->has(kMusicKey) ? store->getInt(kMusicKey, 1) : 1;
}

void writeMusic(int value) {
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(kMusicKey, value);
}

}  // namespace

// Keeps the object through scene loads, so the loaded clips and the switch state stay with it.
void SoundController::onWake() { object().keepAcrossLoads(); }

// Callable from anywhere: with no controller alive, the effect is silently left out.
void SoundController::PlayEffect(Effect effect) {
  if (auto* sound = instance()) sound->AllOthersAudioClip(sound->clip(effect));
}

const SoundController::Clip& SoundController::clip(Effect effect) const {
  switch (effect) {
    case Effect::Move: return moveClip;
    case Effect::Promotion: return promotionClip;
    case Effect::Click: return clickClip;
    case Effect::Victory: return victoryClip;
    case Effect::Loss: return lossClip;
    case Effect::WrongClick: return wrongClickClip;
    case Effect::KingInCheck: return kingInCheckClip;
    case Effect::Kill: return killClip;
    case Effect::Agree: return agreeClip;
    case Effect::Disagree: return disagreeClip;
    case Effect::Draw: return drawClip;
    case Effect::MatchFinished: return matchFinishedClip;
    case Effect::Matchmaking: return matchmaking;
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a compiler can
  // warn when a new effect is not handled.
  return moveClip;
}

void SoundController::LoadClips(const tolvi::bundle::Bundle& bundle) {
  auto load = [&](Clip& into, const std::string& name) {
    // A clip already set is kept, so a second call fills only the gaps.
    if (into) return;
    auto asset = bundle.asset(name, tolvi::bundle::AssetType::Audio);
    if (!asset) {
      core::logWarning(std::string(kPrefix) + "LoadClips || no sound " + name);
      return;
    }
    into = audio::AudioClip::fromBytes(name, std::move(asset->bytes));
  };
  const std::pair<Clip*, const char*> named[] = {
      {&moveClip, "moveClip"},         {&promotionClip, "promotionClip"},     {&clickClip, "clickClip"},
      {&victoryClip, "victoryClip"},   {&lossClip, "lossClip"},               {&wrongClickClip, "wrongClickClip"},
      {&kingInCheckClip, "kingInCheckClip"}, {&killClip, "killClip"},         {&agreeClip, "agreeClip"},
      {&disagreeClip, "disagreeClip"}, {&drawClip, "drawClip"},               {&matchFinishedClip, "matchFinishedClip"},
      {&matchmaking, "matchmaking"},   {&lastTimerSoundClip, "lastTimerSoundClip"}, {&bgClip, "bgClip"}};
  for (const auto& [field, name] : named) load(*field, name);
  if (emojiSoundClip.empty()) {
    // Reads numbered names until the first one missing: with emojiSound0, emojiSound1 and
    // emojiSound3 in the bundle, two clips are loaded. The index in the list is thus the emoji's
    // number.
    for (int i = 0;; ++i) {
      const std::string name = "emojiSound" + std::to_string(i);
      if (!bundle.asset(name, tolvi::bundle::AssetType::Audio)) break;
      Clip clip;
      load(clip, name);
      // Added even if the clip came out empty, so later numbers keep their places.
      emojiSoundClip.push_back(clip);
    }
  }
  if (backgroundAudioSource && !backgroundAudioSource->clip()) {
    backgroundAudioSource->setClip(bgClip);
    backgroundAudioSource->setLoop(true);
  }
}

void SoundController::AllOthersAudioClip(const Clip& clip) {
  audio::AudioSource* source = allChangeAudioClipSource.get();
  if (source == nullptr) return;
  // The clip is set even when it is empty or sound is off, so the source no longer holds the
  // previous effect.
  source->setClip(clip);
  if (allOtherSound == 1) {
    source->setLoop(false);
    if (clip) source->play();
  } else {
    source->setMute(true);
    source->stop();
  }
}

void SoundController::LastTimerClipPlay(const Clip& clip) {
  audio::AudioSource* source = lastTimerAudioSource.get();
  if (source == nullptr) return;
  if (lastTimer != 1) {
    source->stop();
    source->setMute(true);
    return;
  }
  // A one-shot leaves the source's own clip alone and can overlap a tick still sounding.
  if (clip) source->playOneShot(clip);
}

void SoundController::EmojiSoundPlay(const std::vector<Clip>& list, int number) {
  audio::AudioSource* source = emojiSoundAudio.get();
  if (source == nullptr || list.empty()) return;
  // A list of 5 accepts 0 to 4; the number is checked because it indexes the list directly.
  if (number < 0 || static_cast<std::size_t>(number) >= list.size()) {
    core::logWarning(std::string(kPrefix) + "EmojiSoundPlay || no sound " + std::to_string(number));
    return;
  }
  source->setClip(list[static_cast<std::size_t>(number)]);
  if (emojiSound == 1) {
    source->setLoop(false);
    if (source->clip()) source->play();
  } else {
    source->stop();
  }
}

// Leaves the emoji source playing; `StopForReset` instead stops that one and leaves the last
// timer.
void SoundController::StopSound() {
  for (audio::AudioSource* source : {backgroundAudioSource.get(), lastTimerAudioSource.get(), allChangeAudioClipSource.get()}) {
    if (source != nullptr) source->stop();
  }
}

void SoundController::StopForReset() {
  for (audio::AudioSource* source : {allChangeAudioClipSource.get(), backgroundAudioSource.get(), emojiSoundAudio.get()}) {
    if (source != nullptr) source->stop();
  }
  // Drops the last effect, so the source holds no clip after the reset.
  if (allChangeAudioClipSource) allChangeAudioClipSource->setClip(nullptr);
}

void SoundController::muteAll(bool muted) {
  for (audio::AudioSource* source : {allChangeAudioClipSource.get(), lastTimerAudioSource.get(), backgroundAudioSource.get(),
                                     emojiSoundAudio.get()}) {
    if (source != nullptr) source->setMute(muted);
  }
}

// Also records the state that `OnMusicButtonClick` branches on, so icons and switch cannot drift
// apart.
void SoundController::showMusicIcons(bool on) {
  isMusicOn = on;
  SetShown(musicOn, on);
  SetShown(musicOff, !on);
}

// Brings the icons, the mute state and the music in line with the stored setting, without writing
// it.
void SoundController::BgAudioPlay() {
  bgSound = storedMusic();
  audio::AudioSource* music = backgroundAudioSource.get();
  if (bgSound == 1) {
    showMusicIcons(true);
    muteAll(false);
    if (music != nullptr) {
      music->setVolume(kMusicVolume);
      if (music->clip()) music->play();
    }
  } else {
    showMusicIcons(false);
    muteAll(true);
    if (music != nullptr) music->stop();
  }
}

// Flips `isMusicOn`, not the stored value, so `BgAudioPlay` should have run first to make the two
// agree.
void SoundController::OnMusicButtonClick() {
  audio::AudioSource* music = backgroundAudioSource.get();
  if (isMusicOn) {
    showMusicIcons(false);
    writeMusic(0);
    muteAll(true);
    if (music != nullptr) music->stop();
  } else {
    writeMusic(1);
    showMusicIcons(true);
    muteAll(false);
    if (music != nullptr) {
      music->setVolume(kMusicVolume);
      if (music->clip()) music->play();
    }
  }
  // Taken after `showMusicIcons` has changed `isMusicOn`, so it holds the new state: pressed while
  // on, it becomes 0.
  bgSound = isMusicOn ? 1 : 0;
}

}  // namespace Quick_Classic
