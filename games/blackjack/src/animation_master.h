#pragma once
// The settings menu's slide (anchored X 0 is open, 700 closed: its parent hides) and the leave
// popup's scale (1 open, 0 closed: its parent hides).

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/rect_transform.h"

namespace Blackjack {

class AnimationMaster : public tolvi::core::Component {
 public:
  static constexpr float kMenuClosedX = 700;

  tolvi::core::Ref<tolvi::ui::RectTransform> settingMenu;
  tolvi::core::Ref<tolvi::core::Object> leaveTableMenu;

  void SettingMenuMove(float X);
  void LeaveTablePopup(int scale);
};

}  // namespace Blackjack
