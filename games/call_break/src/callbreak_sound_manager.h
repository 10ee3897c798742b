#pragma once
// The sound manager of the Call Break scene: plays the effects and the background music and
// keeps the sound, music and vibration choices in the preference store.
//
// Rules:
// - The preferences "Sound", "Music" and "Vibrate" hold "ON" or "OFF"; any other value, or a
//   value of another type left by another game, counts as off. When the manager wakes, a missing
//   "Sound" writes "Sound" and "Vibrate" as "ON", and a missing "Music" writes "Music" as "ON";
//   nothing else is ever written here.
// - `PlaySFX` plays a clip once on the effects player, over whatever sounds, only while "Sound"
//   is "ON".
// - When it starts it shows the stored choices (`ShowStoredChoices`) on the table controller's
//   switches. Switches set from code never fire their change handlers, so none of those changes
//   counts as a press and no later press is swallowed. The music plays when "Music" is "ON" and
//   is stopped otherwise.
// - The clips are the scene bundle's audio assets named as the fields (`kClipNames`); the players
//   are children "SFX" and "BackgroundAudio" (the music looping) unless the scene gives its own.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/widgets.h"

namespace tolvi::bundle {
class Bundle;
}

namespace MarloGamesCallBreak {

using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;

// The table controller's sound, music and vibration switches, as the stored choices are shown on
// them.
struct SettingSwitches {
  tolvi::core::Ref<tolvi::ui::Toggle> soundToggle, musicToggle, vibrateToggle;
  tolvi::core::Ref<tolvi::ui::Image> soundSelectImage, musicSelectImage, vibrationSelectImage;
  std::shared_ptr<tolvi::ui::Sprite> selectSprite, deselectSprite;
};

// The stored choices: each true when its preference is "ON".
struct SoundChoices {
  bool sound = false, music = false, vibrate = false;
  bool operator==(const SoundChoices&) const = default;
};

class CallBreak_SoundManager
    : public tolvi::core::SingleComponent<CallBreak_SoundManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr std::string_view kOn = "ON";
  static constexpr std::string_view kOff = "OFF";
  static constexpr std::array<std::string_view, 6> kClipNames = {"CardDealing", "HandCollect", "UserTurn",
                                                                 "ButtonClick", "ThrowCard",   "backClip"};

  static CallBreak_SoundManager* Inst() { return current(); }


  tolvi::core::Ref<tolvi::audio::AudioSource> SFX;
  tolvi::core::Ref<tolvi::audio::AudioSource> backGroundAudio;
  Clip CardDealing, HandCollect, UserTurn, ButtonClick, ThrowCard, backClip;
  // The switches the stored choices are shown on when the manager starts.
  SettingSwitches switches;

  void PlaySFX(const Clip& clip);
  // Sets the switches without notifying and starts or stops the music; gives the choices (the
  // table controller's `vibrateActive` is the vibration choice).
  SoundChoices ShowStoredChoices(const SettingSwitches& on);
  static SoundChoices StoredChoices();
  // Fills the clips still unset from the bundle's audio assets of their names.
  void LoadClips(const tolvi::bundle::Bundle& bundle);

 protected:
  void onWake() override;
  void onStart() override;

 private:
  Clip* clipNamed(std::string_view name);
};

}  // namespace MarloGamesCallBreak
