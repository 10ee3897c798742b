#pragma once
// The action bar: the legal buttons of the local turn, one request per tap (the bar locks until
// the next turn), and the raise popup with its slider over the raise amounts, the pot presets,
// plus, minus, min and max.
//
// Rules:
// - The pot is the rejoin snapshot's main pot while rejoining, else the turn's collected amount;
//   the limit maximum is the turn's `maxRaiseAmount` on a pot-limit table, its balance on a
//   no-limit one (while rejoining: the snapshot's maximum, or the chips of the seat to act).
// - The raise list is never built: `RaiseLadder` gives every position's amount.
// - A RAISE of 0 (`MaxFunction`) is bound to no control.

#include <functional>
#include <string>

#include "poker_raise_ladder.h"

namespace Merge_Poker {

struct FooterButton {
  bool shown = false;
  bool interactable = true;
  bool labelDimmed = false;  // presets: the label at half opacity
};

class Poker_FooterButtons {
 public:
  static inline float InititalChips = 0;

  FooterButton RaiseOKButton, RaiseButton, CallButton, checkButton, FoldButton, AllInButton;
  FooterButton PotBtn, ThreeByFourBtn, HalfBtn, plusButton, minusButton;
  bool RaisePopupShown = false;
  int sliderValueIndex = 1;  // the slider's position (1 to sliderMax)
  int sliderMax = 1;
  std::string RaiseAmountText;
  std::string callButtonText;
  RaiseLadder RaiseAmountList;
  bool isSliderScroll = true;
  float BetAmount = 0;
  float RaiseAmount = 0;
  float sliderValue = 0;
  float RaiseInititalAmount = 0;

  // The table's sound player and the "isVibrate" vibration.
  std::function<void(int)> playSound;

  void CallFunction();
  void CheckFunction();
  void FoldFunction();
  void RaisePopupOpen();
  void RaiseOKFunction();
  void ALLINFunction();
  // "PotBtn", "ThreeByFourBtn", "HalfBtn", "PlusBtn", "MinusBtn", "MinBtn", "MaxBtn".
  void RaiseSliderBtnEvent(const std::string& BtnName);
  // The slider moved to `position` by the player.
  void OnRaiseSelection(int position);
  void playButtonActive();
  void AllButtonEnableDisable(bool interactable);
  void AllButtonShowHide(bool shown);
  void RaisePopupClose();
  void ResetAllAfterNewGame();

  float Pot() const;
  float LimitMaximum() const;

 private:
  void send(const std::string& text, int eventName);
  void showAmount(float amount);
  std::string allInOrMaximum() const;
  void placeOnClosest(float amount);
};

}  // namespace Merge_Poker
