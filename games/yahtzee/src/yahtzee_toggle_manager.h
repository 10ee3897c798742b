#pragma once
// One settings toggle (sound, music or vibration) on its integer preference: read when the scene
// starts (missing, or left as another type by another game, counts as on), written at every
// change and so at every start.

#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/widgets.h"

namespace Yahtzee {

enum class SettingType { Sound = 0, Music = 1, Vibrate = 2 };

class Yahtzee_Toggle_Manager : public tolvi::core::Component {
 public:
  SettingType sType = SettingType::Sound;
  tolvi::ui::Toggle* currentTypeToggle = nullptr;
  tolvi::ui::Image* target = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> on, Off;

  static const char* keyOf(SettingType type);
  // The stored choice: true when the key is missing or not an integer.
  static bool getDefaultValue(SettingType type);
  void toggleChangeValue(bool value);

 protected:
  void onWake() override;
  void onStart() override;
};

}  // namespace Yahtzee
