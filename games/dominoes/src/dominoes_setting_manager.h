#pragma once
// The Dominoes scene's settings: three toggles (sound effects, music, vibration) stored under
// their names as "On"/"Off" (a missing key reads "On"), the game's sounds and vibration through
// them, and the how-to-play pages.
//
// Rules:
// - A sound, the music or a vibration happens only while its toggle reads "On". A sound plays on
//   the first sound player whose object name is the sound's name; the music is the first player
//   of the "MusicEffect" toggle.
// - Switching a toggle off stops and disables its players (one named "SettingButton" excepted);
//   on enables them, and the music starts at once after the click.
// - How to play: four pages, 0 to 3; previous is unusable on page 0, next on page 3.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/audio/source.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Dominoes {

inline constexpr std::string_view kMusicToggle = "MusicEffect";

struct SettingButton {
  std::string buttonName;
  tolvi::core::Ref<tolvi::ui::Image> buttonImage;
  tolvi::core::Ref<tolvi::ui::Button> clickButton;
  std::array<std::shared_ptr<tolvi::ui::Sprite>, 2> sprites;
  std::vector<tolvi::core::Ref<tolvi::audio::AudioSource>> audioSource;

  void SetDefault();
  void ButtonClicked();
  std::string findCurrentValue() const;
  // The stored value, "On" when none is stored.
  std::string storedValue() const;
  void SetSprite(bool clicked);
  void PlaySound(std::string_view name);
  void StopSound(std::string_view name);
  void playVibration(long long ms);
};

class DominoesSettingManager
    : public tolvi::core::SingleComponent<DominoesSettingManager, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static DominoesSettingManager* instance() { return current(); }

  std::array<SettingButton, 3> settingButton;
  tolvi::core::Ref<tolvi::audio::AudioSource> audioSource;
  tolvi::core::Ref<tolvi::core::Object> howToPlayObj;
  tolvi::core::Ref<tolvi::ui::Button> settingHowToPlay, nextPage, previsePage;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> pages;
  std::vector<tolvi::core::Ref<tolvi::ui::Image>> pageIndicter;
  std::array<std::shared_ptr<tolvi::ui::Sprite>, 2> indicterSprites;
  float pageIndex = 0;
  tolvi::core::Ref<tolvi::ui::Text> pointTxt;

  void PlaySound(std::string_view name) { settingButton[0].PlaySound(name); }
  void StopSound(std::string_view name) { settingButton[0].StopSound(name); }
  void StartMusic() { settingButton[1].PlaySound({}); }
  void StopMusic() { settingButton[1].StopSound({}); }
  void PlayVirationEffect() { settingButton[2].playVibration(100); }
  void PlaySettingButtonSound();
  void OpenHowToPlayPanel();
  void checkPageButton();
  void SetPageAndIndicater(int page);
  void changePage(int step);

 protected:
  void onStart() override;
};

}  // namespace Dominoes
