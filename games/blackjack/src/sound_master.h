#pragma once
// The table's sounds and the three settings toggles: the effects of `SoundEffects` and the emoji
// clips on the effects source, the music on its own source, and the vibration.
//
// Rules:
// - Each effect or emoji clip plays once over whatever sounds; an effect or emoji without a clip
//   is logged and plays nothing. Sound off mutes the effects source, so emoji sounds too; music
//   keeps its own switch.
// - The vibration is one pulse, only while "VIBRATION" reads on (read at each pulse).
// - At start the icons show the stored settings and the sources are muted where they read off;
//   the music starts (looping).
// - The clips are the scene bundle's sounds named like the effects ("Deal" ... "Win"), "Emoji<n>"
//   and "Music", unless the scene gave its own.
// - It listens on `PlaySoundEvent`, `EmojiPlaySoundEvent` and `PlayVibrationEvent` while enabled.

#include <array>
#include <memory>
#include <vector>

#include "game_events.h"
#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::bundle {
class Bundle;
}

namespace Blackjack {

using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;

class SoundMaster : public tolvi::core::SingleComponent<SoundMaster, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SoundMaster* instance() { return current(); }

  // Set in the scene.
  std::array<Clip, kSoundEffectCount> audioClipsOfGameplay{};
  std::vector<Clip> emojiAudioClip;
  Clip musicClip;
  int emojiCount = 0;  // clips "Emoji0" ... looked up in the bundle
  tolvi::core::Ref<tolvi::audio::AudioSource> soundSource, bgSoundSource;
  tolvi::core::Ref<tolvi::ui::Image> soundImage, musicImage, vibrationImage;
  std::shared_ptr<tolvi::ui::Sprite> onBtnSprite, offBtnSprite;

  void PlaySoundEffect(SoundEffects effect);
  void PlayEmojiSoundEffect(int emoji);
  void PlayVibration();
  void SoundBtnClick();
  void MusicBtnClick();
  void VibrationBtnClick();
  void ChangeSprite();
  bool HasEmojiClip(int emoji) const;
  void LoadClips(const tolvi::bundle::Bundle& bundle);

 protected:
  void onWake() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Blackjack
