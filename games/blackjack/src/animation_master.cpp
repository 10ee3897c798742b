/*
 * Slides the settings menu and scales the leave popup. Both show the parent object before the
 * tween starts and hide it only when a closing tween completes, so the movement stays visible in
 * both directions. A missing target makes either call do nothing.
 */
#include "animation_master.h"

#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Blackjack {

namespace tween = tolvi::tween;

void AnimationMaster::SettingMenuMove(float X) {
  if (!settingMenu) return;
  if (tolvi::core::Object* parent = settingMenu->object().parent(); parent != nullptr) parent->setActive(true);
  tolvi::core::Ref<tolvi::ui::RectTransform> menu = settingMenu;
  tolvi::ui::tweenAnchoredX(*settingMenu, X, 0.5)
      .setEase(X == 0 ? tween::Ease::InOutSine : tween::Ease::InBack)
      .onComplete([menu, X] {
        // The comparison is exact: closing with any X other than 700 leaves the parent shown. The
        // menu is tested again because it may be gone by the time the tween ends.
        if (X == kMenuClosedX && menu && menu->object().parent() != nullptr) menu->object().parent()->setActive(false);
      });
}

void AnimationMaster::LeaveTablePopup(int scale) {
  if (!leaveTableMenu) return;
  if (tolvi::core::Object* parent = leaveTableMenu->parent(); parent != nullptr) parent->setActive(true);
  tolvi::core::Ref<tolvi::core::Object> popup = leaveTableMenu;
  tween::scale(leaveTableMenu->transform(), static_cast<float>(scale), 0.4)
      .setEase(scale == 1 ? tween::Ease::OutBack : tween::Ease::InBack)
      .onComplete([popup, scale] {
        if (scale == 0 && popup && popup->parent() != nullptr) popup->parent()->setActive(false);
      });
}

}  // namespace Blackjack
