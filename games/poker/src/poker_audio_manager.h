#pragma once
// The table's sounds: the clips "Sound0" ... "Sound9" of the scene bundle by the table's sound
// index, on one source (a new sound cuts the one playing). The table lets a sound through only
// while "isMusicPlay" is 1; an index without a clip is logged and skipped.

#include <array>
#include <memory>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace TolviSDK {
class SceneArt;
}

namespace Merge_Poker {

class AudioManager : public tolvi::core::Component {
 public:
  static constexpr int kSounds = 10;

  std::array<std::shared_ptr<const tolvi::audio::AudioClip>, kSounds> gameAudios{};
  tolvi::core::Ref<tolvi::audio::AudioSource> ThisAudio;

  void LoadClips(TolviSDK::SceneArt& art);
  void PlaySound(int index);
  // The index of the clip last put on the source (-1: none).
  int lastPlayed() const { return lastPlayed_; }

 protected:
  void onWake() override;

 private:
  int lastPlayed_ = -1;
};

}  // namespace Merge_Poker
