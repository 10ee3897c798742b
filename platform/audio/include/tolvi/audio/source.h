#pragma once
// A sound source on an object: one clip of its own plus any number of overlapping one-shots.
//
// Rules of the facility:
// - A source never plays on wake; game code calls play().
// - play() starts the clip from its start (a playing clip restarts). Without a clip, or on a
//   source that is not active and enabled, it logs a warning and plays nothing.
// - playOneShot(clip, scale) plays over whatever sounds, at the source's volume times `scale`, at
//   its pitch, never looping.
// - Mute silences the clip and the one-shots, those playing and those started while muted; they
//   run on silently.
// - stop() stops the clip and every one-shot of the source. A source whose object becomes
//   inactive, or which is disabled or destroyed, stops the same way.
// - pause()/unpause() hold and resume the clip and the one-shots. isPlaying() tells about the
//   clip alone and reads false while paused.
// - Volume is kept in [0, 1], pitch in [0.05, 3]; setPitch(1) resets it. Loop and pitch changes
//   count from the next play; volume and mute changes reach the sounds at once.
// - Every call is recorded (AudioRecorder) with the source's path, the clip, the volume, loop
//   and mute; setters only when the value changes.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/audio/backend.h"
#include "tolvi/audio/clip.h"
#include "tolvi/core/component.h"

namespace tolvi::audio {

class AudioSource : public core::Component {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 3.0f;

  void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // For logs: "" without a clip.
  std::string clipName() const { return clip_ ? clip_->name() : std::string(); }

  void play();
  void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
  void stop();
  void pause();
  void unpause();
  bool isPlaying() const;

  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);

  std::string typeName() const override { return "AudioSource"; }

 protected:
  void onDisable() override;
  void onDestroy() override;

 private:
  struct OneShot {
    AudioBackend::Voice voice;
    float scale;
    std::shared_ptr<const AudioClip> clip;
  };
  bool canPlay(const AudioClip* clip, const char* missing) const;
  SoundSettings settings(float scale, bool loop) const;
  void note(SoundCallKind kind, const std::string& clip, float volume) const;
  void applyToVoices();
  void prune();
  void halt();
  void hold(bool paused);

  std::shared_ptr<const AudioClip> clip_;
  AudioBackend::Voice voice_ = 0;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace tolvi::audio
