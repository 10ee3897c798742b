/*
 * Applies the flag to the panel's scale, then inverts it: from false, the first click gives scale
 * 0.
 */
#include "swapfire_setting_panal_handler.h"

namespace Swapfire {

void Swapfire_SettingPanalHandler::ClickOnSettingButton() {
  const float scale = isclickOnSettingButton ? 1.0f : 0.0f;
  if (settingPanal) settingPanal->transform().setLocalScale({scale, scale, 1});
  isclickOnSettingButton = !isclickOnSettingButton;
}

}  // namespace Swapfire
