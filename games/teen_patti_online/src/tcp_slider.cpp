/*
 * Turns a slider position or a typed number into a raise amount. Set-up loads the turn's steps;
 * SetValue and OnValueChanged then repaint for a new position but leave currentBetAmount alone,
 * and Temp_OnEndDrag settles the amount. Code that moves the slider must therefore also run the
 * release, or the amount stays that of the earlier position. showLabels copies the state to those
 * views that exist.
 */
#include "tcp_slider.h"

#include <algorithm>
#include <cstdlib>

#include "tcp_ftue.h"
#include "tcp_generic_strings.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

void TCP_Slider::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { InitStaticVars(); }); }

void TCP_Slider::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  InitStaticVars();
}

void TCP_Slider::showLabels() {
  for (int i = 0; i < kPositions; ++i) {
    if (auto* t = labels[i].get()) {
      t->setText(sliderTextValue[i]);
      t->setColor(labelColour[i]);
    }
  }
  if (auto* t = inputText.get()) t->setText(inputField);
  if (auto* f = FillImage.get()) f->setFillAmount(fill);
}

void TCP_Slider::InitStaticVars() {
  value = 1;
  minBetAmount = maxBetAmount = currentBetAmount = 0;
  inputField.clear();
  fill = 0;
  sliderMultiplierValue.clear();
  // Stops one short, so the top label keeps its text through a reset until the next set-up
  // replaces it.
  for (int i = 0; i + 1 < kPositions; ++i) sliderTextValue[i].clear();
  segmentFilled.fill(false);
  labelColour.fill({1, 1, 1, 1});
  showLabels();
}

void TCP_Slider::Temp_SetSliderAmountOnEnable(const AllowedActionRaise& raise, bool allInRequired) {
  InitStaticVars();
  sliderMultiplierValue = raise.sliderValue;
  // The label loop below indexes sliderTextValue by step, so a longer list would write past its
  // seven entries.
  if (sliderMultiplierValue.size() > kPositions) {
    tolvi::core::logError("TCP_Slider || " + std::to_string(sliderMultiplierValue.size()) +
                          " raise steps for seven positions: the first seven kept");
    sliderMultiplierValue.resize(kPositions);
  }
  for (std::size_t k = 0; k < sliderMultiplierValue.size(); ++k) sliderTextValue[k] = moneyText(sliderMultiplierValue[k]);
  minBetAmount = raise.minAmount;
  maxBetAmount = raise.maxAmount;
  currentBetAmount = raise.minAmount;
  sliderTextValue[kPositions - 1] = allInRequired ? raise.message : TCP_GenericStrings::InOrUsMoneySign + raise.message;
  OnValueChanged();
  // The reset left value at 1, so unless the tutorial moves the slider, the release replaces the
  // minimum set above with the first step, or with maxBetAmount when there are no steps.
  Temp_OnEndDrag();
}

void TCP_Slider::SetValue(int position) {
  value = std::clamp(position, 1, kPositions);
  OnValueChanged();
}

void TCP_Slider::OnValueChanged() {
  const int p = value;
  labelColour.fill({1, 1, 1, 1});
  segmentFilled.fill(false);
  for (int i = 0; i < p; ++i) {
    labelColour[i] = SliderFillColor;
    segmentFilled[i] = true;
  }
  // With the default list, position 3 reads index 2 and fills 0.33; a list too short for the
  // position gives a full bar.
  fill = static_cast<std::size_t>(p) <= sliderFillAmountList.size() ? sliderFillAmountList[p - 1] : 1.0f;
  showLabels();
}

void TCP_Slider::Temp_OnEndDrag() {
  // The forced move to 3 has to precede the read of value below, so that the amount follows the
  // new position.
  if (TCP_FTUE::isFTUE() && TCP_FTUE::ftueTapButtonCounter() == 11) {
    SetValue(3);
    if (auto* ftue = TCP_FTUE::instance()) ftue->OnClick_TapAnyWhereButton();
  }
  const int p = value;
  if (sliderMultiplierValue.size() < static_cast<std::size_t>(p)) {
    SetValue(kPositions);
    segmentFilled.fill(true);
    Temp_SetBetAmount(maxBetAmount);
    return;
  }
  Temp_SetBetAmount(sliderMultiplierValue[p - 1]);
}

void TCP_Slider::Temp_OnInputValueChanged(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  const auto first = digits.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return;
  const auto last = digits.find_last_not_of(" \t\r\n");
  digits = digits.substr(first, last - first + 1);
  char* end = nullptr;
  const double a = std::strtod(digits.c_str(), &end);
  if (end == digits.c_str() || *end != '\0') return;
  // The empty test comes first because back() needs an element. Steps are taken to ascend: with
  // 100, 200 and 400, a typed 150 gives position 2 and 200, while 500 goes to position 7 and, with
  // only three steps, to maxBetAmount.
  if (sliderMultiplierValue.empty() || a > sliderMultiplierValue.back()) {
    SetValue(kPositions);
    Temp_OnEndDrag();
    return;
  }
  double chosen = a;
  for (std::size_t k = 0; k < sliderMultiplierValue.size(); ++k) {
    if (sliderMultiplierValue[k] >= a) {
      SetValue(static_cast<int>(k) + 1);
      chosen = sliderMultiplierValue[k];
      break;
    }
  }
  inputField = moneyText(chosen);
  currentBetAmount = chosen;
  showLabels();
}

void TCP_Slider::Temp_SetBetAmount(double amount) {
  currentBetAmount = amount;
  inputField = moneyText(amount);
  showLabels();
}

}  // namespace TeenPatti
