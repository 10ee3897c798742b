/*
 * Plays the table's effects and music and shows the stored sound settings on the switches. Waking
 * comes first: it fills missing preferences, then provides the two players, then loads the clips
 * from the active scene's bundle. Starting relies on all three, since it reads the preferences and
 * hands the loaded music clip to its player. The preference store is the only record of the
 * choices, and it is read again whenever they are needed.
 */
#include "callbreak_sound_manager.h"

#include <string>

#include "tolvi/bundle/bundle.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/bundle/shared_bytes.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace audio = tolvi::audio;
namespace {

bool isOn(const tolvi::prefs::Store* store, std::string_view key) {
  // The match is exact, so "on" in small letters counts as off, as does having no store at all.
  return store != nullptr && store->getString(key) == CallBreak_SoundManager::kOn;
}

audio::AudioSource* makePlayer(core::Object& parent, const char* name, bool loop) {
  auto* source = core::Object::create(name, &parent)->addComponent<audio::AudioSource>();
  source->setLoop(loop);
  return source;
}

void showChoice(const SettingSwitches& on, bool chosen, const core::Ref<tolvi::ui::Toggle>& toggle,
                const core::Ref<tolvi::ui::Image>& image) {
  if (chosen && toggle) toggle->setIsOnWithoutNotify(true);
  if (image) image->setSprite(chosen ? on.selectSprite : on.deselectSprite);
}

}  // namespace

void CallBreak_SoundManager::onWake() {
  if (tolvi::prefs::Store* store = tolvi::prefs::Store::current()) {
    // Only "Sound" is tested for the pair: a store with "Vibrate" as "OFF" but no "Sound" ends
    // with both "ON".
    if (!store->has("Sound")) {
      store->setString("Sound", kOn);
      store->setString("Vibrate", kOn);
    }
    if (!store->has("Music")) store->setString("Music", kOn);
  } else {
    core::logWarning("CallBreak_SoundManager || no preference store: sound and music stay off");
  }
  if (!SFX) SFX = makePlayer(object(), "SFX", false);
  if (!backGroundAudio) backGroundAudio = makePlayer(object(), "BackgroundAudio", true);
  // Loading here, before onStart, means backClip is filled by the time the music is first started.
  // Without a bundle the clips stay as they were.
  if (auto bundle = tolvi::bundle::sceneBundleFor(engine().scenes().activeName())) LoadClips(*bundle);
}

void CallBreak_SoundManager::onStart() { ShowStoredChoices(switches); }

SoundChoices CallBreak_SoundManager::StoredChoices() {
  const tolvi::prefs::Store* store = tolvi::prefs::Store::current();
  // The braces fill SoundChoices by position (sound, music, vibrate); all three are bool, so a
  // swapped order would still compile.
  return {isOn(store, "Sound"), isOn(store, "Music"), isOn(store, "Vibrate")};
}

SoundChoices CallBreak_SoundManager::ShowStoredChoices(const SettingSwitches& on) {
  const SoundChoices choices = StoredChoices();
  showChoice(on, choices.sound, on.soundToggle, on.soundSelectImage);
  showChoice(on, choices.vibrate, on.vibrateToggle, on.vibrationSelectImage);
  showChoice(on, choices.music, on.musicToggle, on.musicSelectImage);
  if (audio::AudioSource* music = backGroundAudio.get()) {
    if (choices.music) {
      music->setClip(backClip);
      music->play();
    } else {
      music->stop();
    }
  }
  return choices;
}

void CallBreak_SoundManager::PlaySFX(const Clip& clip) {
  if (!isOn(tolvi::prefs::Store::current(), "Sound")) return;
  if (audio::AudioSource* player = SFX.get()) player->playOneShot(clip);
}

Clip* CallBreak_SoundManager::clipNamed(std::string_view name) {
  // Must keep the order and length of kClipNames, because an index found there is used here:
  // "UserTurn" is at index 2 in both.
  Clip* const clips[] = {&CardDealing, &HandCollect, &UserTurn, &ButtonClick, &ThrowCard, &backClip};
  for (std::size_t i = 0; i < kClipNames.size(); ++i) {
    if (kClipNames[i] == name) return clips[i];
  }
  return nullptr;
}

void CallBreak_SoundManager::LoadClips(const tolvi::bundle::Bundle& bundle) {
  for (std::string_view name : kClipNames) {
    Clip* clip = clipNamed(name);
    // A clip that is already set is kept, so a later call with another bundle only fills the gaps.
    if (*clip) continue;
    auto bytes = tolvi::bundle::assetBytes(bundle, name, tolvi::bundle::AssetType::Audio);
    if (!bytes) {
      core::logWarning("CallBreak_SoundManager || LoadClips || no sound " + std::string(name) + " in " + bundle.path());
      continue;
    }
    *clip = audio::AudioClip::fromShared(std::string(name), std::move(bytes->owner), bytes->bytes);
  }
}

}  // namespace MarloGamesCallBreak
