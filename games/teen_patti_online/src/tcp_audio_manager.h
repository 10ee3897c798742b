#pragma once
// The table's sound effects, all on the effects source, and the music button.
//
// Rules:
// - Every sound operation plays its clip once at volume 1 (overlapping sounds mix); a missing clip
//   plays nothing.
// - `StopMusic` (also its reset) stops the effects source and clears it: pitch 1, volume 1, no
//   loop, no clip.
// - The music button toggles the preference "IsMusicOn" between 0 (on) and 1 (off) and shows the
//   matching picture; no sound of the table consults it (nothing plays background music).

#include <memory>
#include <vector>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Image;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_AudioManager : public tolvi::core::SingleComponent<TCP_AudioManager, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;
  static TCP_AudioManager* instance() { return current(); }
  static constexpr const char* kMusicPreference = "IsMusicOn";

  tolvi::core::Ref<tolvi::audio::AudioSource> AudioSource_SFX;
  tolvi::core::Ref<tolvi::audio::AudioSource> AudioSource_BG;
  Clip audioClip_OnButtonPressed, audioClip_OnUserTurnChanged, audioClip_OnCardDealing, audioClip_OnWinPoints,
      audioClip_OnMatch, audioClip_OnPack, audioClip_OnSidepot, audioClip_OnSideShow;
  bool isMusicEnabled = true;
  bool isVibrateEnabled = false;
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> Image_Music;
  std::shared_ptr<tolvi::ui::Sprite> M_Sprite_On, M_Sprite_Off;

  void PlayOneShot(float volumn, const Clip& audio);
  void Sound_ButtonPressed();
  void Sound_OnClickMatch() { PlayOneShot(1, audioClip_OnMatch); }
  void Sound_OnClickPack() { PlayOneShot(1, audioClip_OnPack); }
  void Sound_OnSideShow() { PlayOneShot(1, audioClip_OnSideShow); }
  void Sound_OnSidePot() { PlayOneShot(1, audioClip_OnSidepot); }
  void Sound_OnCardDealing() { PlayOneShot(1, audioClip_OnCardDealing); }
  void Sound_UserTurnChanged() { PlayOneShot(1, audioClip_OnUserTurnChanged); }
  void Sound_OnWinPoints() { PlayOneShot(1, audioClip_OnWinPoints); }
  void Sound_TimerEnds();
  void StopMusic();
  bool isSoundON() const { return true; }
  static bool isVibrateON() { return instance() && instance()->isVibrateEnabled; }
  void SoundActiveOnStartCheck();
  void MusicCheck();
  void OnMusicButtonPressed() { SetMusicOnOff(); }
  void SetMusicOnOff();

 protected:
  void onStart() override;
  void onDestroy() override;
};

}  // namespace TeenPatti
