/*
 * Plays the table's one-shot effects and its looping music, and applies the settings toggles.
 * onWake creates the missing sources and loads the missing clips, and onStart relies on both when
 * it applies the stored settings and starts the music. While the component is enabled, three game
 * events lead to the Play methods. Sound and music settings act as mutes on the two sources, while
 * the vibration setting is tested at each pulse.
 */
#include "sound_master.h"

#include <string>

#include "status.h"
#include "tolvi/bundle/bundle.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"

namespace Blackjack {

namespace core = tolvi::core;
namespace audio = tolvi::audio;

namespace {

audio::AudioSource* makeSource(core::Object& parent, const char* name, bool loop) {
  auto* source = core::Object::create(name, &parent)->addComponent<audio::AudioSource>();
  source->setLoop(loop);
  return source;
}

// Returns null after a warning when the bundle has no such sound, so one missing clip does not
// stop the others from loading.
Clip clipFrom(const tolvi::bundle::Bundle& bundle, const std::string& name) {
  auto asset = bundle.asset(name, tolvi::bundle::AssetType::Audio);
  if (!asset) {
    core::logWarning("SoundMaster || LoadClips || no sound " + name + " in " + bundle.path());
    return nullptr;
  }
  return audio::AudioClip::fromBytes(name, std::move(asset->bytes));
}

}  // namespace

// Sources assigned in the scene are kept; only unset ones are created here.
void SoundMaster::onWake() {
  if (!soundSource) soundSource = makeSource(object(), "SoundSource", false);
  if (!bgSoundSource) bgSoundSource = makeSource(object(), "MusicSource", true);
  if (auto bundle = tolvi::bundle::sceneBundleFor(engine().scenes().activeName())) LoadClips(*bundle);
}

// Fills only what is still empty, so clips from the scene win and a second call retries missing
// effects and music. The emoji list is filled as a whole and left alone once it has entries.
void SoundMaster::LoadClips(const tolvi::bundle::Bundle& bundle) {
  for (int i = 0; i < kSoundEffectCount; ++i) {
    if (!audioClipsOfGameplay[i]) audioClipsOfGameplay[i] = clipFrom(bundle, kSoundEffectNames[i]);
  }
  if (emojiAudioClip.empty()) {
    // A missing clip is still pushed, as null, to keep list index and emoji number equal. With
    // emojiCount 3 and no "Emoji1" the list is clip, null, clip, and emoji 2 still finds its own
    // sound.
    for (int i = 0; i < emojiCount; ++i) emojiAudioClip.push_back(clipFrom(bundle, "Emoji" + std::to_string(i)));
  }
  if (!musicClip) musicClip = clipFrom(bundle, "Music");
}

void SoundMaster::onEnable() {
  GameEvents::PlaySoundEvent.join(this, [this](SoundEffects effect) { PlaySoundEffect(effect); });
  GameEvents::EmojiPlaySoundEvent.join(this, [this](int emoji) { PlayEmojiSoundEffect(emoji); });
  GameEvents::PlayVibrationEvent.join(this, [this] { PlayVibration(); });
}

void SoundMaster::onDisable() {
  GameEvents::PlaySoundEvent.leave(this);
  GameEvents::EmojiPlaySoundEvent.leave(this);
  GameEvents::PlayVibrationEvent.leave(this);
}

void SoundMaster::onStart() {
  ChangeSprite();
  if (soundSource) soundSource->setMute(!Status::isSound());
  if (bgSoundSource) {
    // Muted music is started all the same, so that MusicBtnClick only has to lift the mute to make
    // it heard.
    bgSoundSource->setMute(!Status::isMusic());
    if (musicClip) {
      bgSoundSource->setClip(musicClip);
      bgSoundSource->play();
    }
  }
}

void SoundMaster::PlaySoundEffect(SoundEffects effect) {
  // A negative value turns into a very large index here, so the single upper bound test below
  // rejects it too.
  const auto index = static_cast<std::size_t>(effect);
  if (index >= audioClipsOfGameplay.size() || !audioClipsOfGameplay[index]) {
    core::logWarning("SoundMaster || PlaySoundEffect || no clip for effect " + std::to_string(index));
    return;
  }
  if (soundSource) soundSource->playOneShot(audioClipsOfGameplay[index]);
}

// The sign is tested before the cast, and the range before the element is read. A null entry
// counts as no clip.
bool SoundMaster::HasEmojiClip(int emoji) const {
  return emoji >= 0 && static_cast<std::size_t>(emoji) < emojiAudioClip.size() && emojiAudioClip[emoji] != nullptr;
}

void SoundMaster::PlayEmojiSoundEffect(int emoji) {
  if (!HasEmojiClip(emoji)) {
    core::logWarning("SoundMaster || PlayEmojiSoundEffect || no clip for emoji " + std::to_string(emoji));
    return;
  }
  if (soundSource) soundSource->playOneShot(emojiAudioClip[emoji]);
}

void SoundMaster::PlayVibration() {
  if (!Status::isVibration()) return;
  if (auto* device = tolvi::device::Device::current()) device->vibrate();
}

void SoundMaster::ChangeSprite() {
  auto show = [this](const core::Ref<tolvi::ui::Image>& image, bool on) {
    if (image) image->setSprite(on ? onBtnSprite : offBtnSprite);
  };
  show(soundImage, Status::isSound());
  show(musicImage, Status::isMusic());
  show(vibrationImage, Status::isVibration());
}

// The new value is stored first, because ChangeSprite reads the settings back to draw all three
// icons.
void SoundMaster::SoundBtnClick() {
  const bool on = !Status::isSound();
  Status::setSound(on);
  if (soundImage) soundImage->setSprite(on ? onBtnSprite : offBtnSprite);
  if (soundSource) soundSource->setMute(!on);
  ChangeSprite();
}

void SoundMaster::MusicBtnClick() {
  const bool on = !Status::isMusic();
  Status::setMusic(on);
  if (musicImage) musicImage->setSprite(on ? onBtnSprite : offBtnSprite);
  if (bgSoundSource) bgSoundSource->setMute(!on);
  ChangeSprite();
}

// There is no source to mute: PlayVibration reads the stored value itself.
void SoundMaster::VibrationBtnClick() {
  Status::setVibration(!Status::isVibration());
  ChangeSprite();
}

}  // namespace Blackjack
