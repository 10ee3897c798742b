#pragma once
// The tooltips of the scene's info buttons: one open at a time, for `ActiveDuration` seconds of
// game time; any primary press closes the open one (so another info button closes it before it
// opens its own).

#include "tolvi/core/single_component.h"

namespace Yahtzee {

class Yahtzee_Tooltip_Manager
    : public tolvi::core::SingleComponent<Yahtzee_Tooltip_Manager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static Yahtzee_Tooltip_Manager* instance() { return current(); }

  double ActiveDuration = 5;
  tolvi::core::Object* currenttoolTipPanel = nullptr;
  bool tooltipActive = false;

  void ShowTooltip(tolvi::core::Object* toolTip);
  void CloseTooltip();

 protected:
  void onWake() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

}  // namespace Yahtzee
