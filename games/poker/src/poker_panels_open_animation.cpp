/*
 * Tracks which side panel is open by flipping flags as buttons and background clicks arrive. The
 * information and settings panels share one helper, so opening either closes the other.
 */
#include "poker_panels_open_animation.h"

#include <string>

#include "tolvi/core/log.h"

namespace Merge_Poker {

void Poker_PanelsOpenAnimation::PanelSelectionForOpen(bool& panel, bool isSettingPanel) {
  // `panel` is a reference to one of the two flags, so a press on an open panel closes it and
  // leaves the other alone.
  if (panel) {
    panel = false;
    return;
  }
  panel = true;
  if (isSettingPanel) {
    tableInfoPanel = false;
  } else {
    settingPanel = false;
  }
}

void Poker_PanelsOpenAnimation::OnClickPanelOpenAndSlide(int value) {
  if (value == 2) {
    PanelSelectionForOpen(tableInfoPanel, false);
  } else if (value == 1) {
    // Without this test a second press would reach the helper's toggle and close the settings
    // panel.
    if (!settingPanel) PanelSelectionForOpen(settingPanel, true);
  }
}

void Poker_PanelsOpenAnimation::OnClickClosePanels(int value) {
  if (value == 2) tableInfoPanel = false;
  if (value == 1) settingPanel = false;
}

void Poker_PanelsOpenAnimation::OnClickHowToPlay() {
  howtoPlayPanel = true;
  howToPlayTab = 0;
}

void Poker_PanelsOpenAnimation::OnClickButtonSelection(int value) {
  if (value < 0 || value >= kTabs) {
    tolvi::core::logWarning("HowToPlayPanelHandler || OnClickButtonSelection || no tab " + std::to_string(value));
    return;
  }
  howToPlayTab = value;
}

void Poker_PanelsOpenAnimation::OnPointerClick() {
  if (settingPanel) {
    settingPanel = false;
  } else if (tableInfoPanel) {
    tableInfoPanel = false;
  } else {
    return;
  }
  PanelOpenCloseSoundPlay();
}

void Poker_PanelsOpenAnimation::PanelOpenCloseSoundPlay() {
  // The callback may be unset, and calling an empty std::function throws.
  if (playSound) playSound(0);
}

void Poker_PanelsOpenAnimation::PanelsCloseAfterNewRound() {
  // `howToPlayTab` keeps its value here, since OnClickHowToPlay sets it back to 0.
  settingPanel = false;
  tableInfoPanel = false;
  cardValuePanel = false;
  howtoPlayPanel = false;
}

}  // namespace Merge_Poker
