#pragma once
// The settings control: each click flips the settings panel between full size and nothing.

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Swapfire {

class Swapfire_SettingPanalHandler : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::core::Object> settingPanal;
  bool isclickOnSettingButton = false;

  void ClickOnSettingButton();
};

}  // namespace Swapfire
