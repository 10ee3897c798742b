#pragma once
// The settings panel's two switches, sound and vibration, on the integer preferences
// "isMusicPlay" and "isVibrate": on when the key is absent or holds 1, off otherwise; the shown
// state is stored back at start and at every press (1 on, 0 off).

#include "poker_table.h"
#include "tolvi/core/component.h"

namespace Merge_Poker {

class Poker_SettingPanelHandler : public tolvi::core::Component {
 public:
  static constexpr const char* kMusicKey = "isMusicPlay";
  static constexpr const char* kVibrateKey = "isVibrate";

  bool soundOn = true;
  bool vibrateOn = true;

  // The two start-up checks.
  void CheckSwitches();
  void OnClickSoundButton();
  void OnClickVibrateButton();
  // 1 when the key is absent or holds 1.
  static int Stored(const char* key);

 protected:
  void onStart() override { CheckSwitches(); }

 private:
  static void Store(const char* key, bool on);
};

}  // namespace Merge_Poker
