/*
 * Shows one tooltip at a time as the current one and closes it after `ActiveDuration` or at the
 * next press, whichever comes first.
 */
#include "yahtzee_tooltip_manager.h"

#include "yahtzee_view_ops.h"
#include "tolvi/ui/ui_system.h"

namespace Yahtzee {

namespace {
constexpr const char* kClose = "CloseTooltip";
}

void Yahtzee_Tooltip_Manager::onWake() { registerOperation(kClose, [this] { CloseTooltip(); }); }

void Yahtzee_Tooltip_Manager::ShowTooltip(tolvi::core::Object* toolTip) {
  // Drops an earlier countdown, which would otherwise close the new tooltip too soon.
  cancel(kClose);
  currenttoolTipPanel = toolTip;
  view::scaleOver(toolTip, 1, 0.03);
  tooltipActive = true;
  callLater(kClose, ActiveDuration);
}

void Yahtzee_Tooltip_Manager::CloseTooltip() {
  // After a close by press, the pending timed close must not run as well.
  cancel(kClose);
  view::scaleOver(currenttoolTipPanel, 0, 0.03);
  tooltipActive = false;
}

void Yahtzee_Tooltip_Manager::onUpdate(const tolvi::core::FrameTime&) {
  // Runs before the press reaches the buttons: an info button's own tooltip opens after this.
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (tooltipActive && ui != nullptr && ui->input().anyPressThisFrame()) CloseTooltip();
}

}  // namespace Yahtzee
