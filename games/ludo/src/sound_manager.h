#pragma once
// The Ludo sounds: the music, the effects, the turn ticking, the capture and the emoji sources,
// the clips by name, and the vibration. Effects and the capture play only while "isSound" is
// exactly "On", the music only while "isMusic" is, the vibration only while "isVibrate" is; the
// turn ticking ignores the preferences.
//
// A clip the scene bundle lacks still counts as played (`played` keeps the last names, for the
// screens' tests); the source then stays silent.

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/single_component.h"

namespace LudoClassic {

class SoundManager : public tolvi::core::SingleComponent<SoundManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SoundManager* instance() { return current(); }

  tolvi::audio::AudioSource* musicAudioSource = nullptr;
  tolvi::audio::AudioSource* soundAudioSource = nullptr;
  tolvi::audio::AudioSource* timeAudioSource = nullptr;
  tolvi::audio::AudioSource* tokenKillAudioSource = nullptr;
  tolvi::audio::AudioSource* emojiSoundAudio = nullptr;
  std::map<std::string, std::shared_ptr<const tolvi::audio::AudioClip>, std::less<>> clips;
  int emojiSound = 1;

  std::deque<std::string> played;
  bool ticking = false;

  static bool on(std::string_view key);

  void SoundPlay(const std::string& clip);
  void TokenKill(const std::string& clip);
  void Vibration();
  void MusicPlay();
  void TimeSound(const std::string& clip);
  void TimeSoundStop(const std::string& clip);
  void EmojiSoundPlay(int number);
  void StopAll();

 private:
  void note(const std::string& what);
  std::shared_ptr<const tolvi::audio::AudioClip> clip(const std::string& name) const;
};

}  // namespace LudoClassic
