#pragma once
// The side panels round the table: the hand ranking panel, the table information panel, the
// settings panel, the how-to-play panel and its three tabs, and the exit confirmation. These hold
// which panel shows; the scene's views slide and scale them (0.5 s) and hide them at the end.
//
// Rules:
// - The information panel's button toggles it; opening the settings panel slides the information
//   panel out, opening any other panel hides the settings panel.
// - A click behind the panels hides the settings panel when it shows, else the information panel
//   when it shows, and then plays sound 0; with neither shown it does nothing.
// - A turn start and the resets close every side panel.
// - The how-to-play panel opens on tab 0; a tab number outside 0..2 is logged and changes nothing.

#include <functional>

namespace Merge_Poker {

class Poker_PanelsOpenAnimation {
 public:
  static constexpr int kTabs = 3;
  static constexpr float kSlideTime = 0.5f;

  bool cardValuePanel = false;
  bool tableInfoPanel = false;
  bool settingPanel = false;
  bool howtoPlayPanel = false;
  int howToPlayTab = 0;

  std::function<void(int)> playSound;

  void OnClickPanelOnButton() { cardValuePanel = true; }
  void OnClickPanelCloseButton() { cardValuePanel = false; }
  // 2: the table information panel (toggled); 1: the settings panel.
  void OnClickPanelOpenAndSlide(int value);
  void OnClickClosePanels(int value);
  void OnClickHowToPlay();
  void OnClickHowToPlayClose() { howtoPlayPanel = false; }
  void OnClickButtonSelection(int value);
  // A click on the screen behind the panels.
  void OnPointerClick();
  void PanelOpenCloseSoundPlay();
  void PanelsCloseAfterNewRound();

 private:
  void PanelSelectionForOpen(bool& panel, bool isSettingPanel);
};

}  // namespace Merge_Poker
