#pragma once
// The raise slider: seven whole positions over the turn's raise steps.
//
// Rules:
// - Set-up resets it, takes the turn's steps (more than seven are logged and the first seven
//   kept), labels position k "₹" + step k, the top label the server's message (without the sign
//   when an all-in is required), bounds and the chosen amount from the turn, then applies the
//   release rule.
// - Release at p: with fewer than p steps the amount is `maxBetAmount` and the slider jumps to 7
//   with every segment filled; otherwise step p.
// - A typed amount (commas dropped; blank or no number ignored): above the last step → position 7
//   and the release rule; else the first position whose step is at or above it, with that step.

#include <array>
#include <string>
#include <vector>

#include "tcp_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Text;
class Image;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_Slider : public tolvi::core::Component {
 public:
  static constexpr int kPositions = 7;

  int value = 1;
  std::string inputField;
  double minBetAmount = 0, maxBetAmount = 0, currentBetAmount = 0;
  tolvi::core::Color SliderFillColor{1, 0.8f, 0.2f, 1};
  std::array<std::string, kPositions> sliderTextValue;
  std::array<tolvi::core::Color, kPositions> labelColour{};
  std::array<bool, kPositions> segmentFilled{};
  std::vector<float> sliderMultiplierValue;
  std::vector<float> sliderFillAmountList{0, 0.17f, 0.33f, 0.5f, 0.67f, 0.83f, 1.0f};
  float fill = 0;

  // The scene's views (optional).
  std::array<tolvi::core::Ref<tolvi::ui::Text>, kPositions> labels;
  tolvi::core::Ref<tolvi::ui::Text> inputText;
  tolvi::core::Ref<tolvi::ui::Image> FillImage;

  void InitStaticVars();
  void Temp_SetSliderAmountOnEnable(const AllowedActionRaise& raise, bool allInRequired);
  void SetValue(int position);
  void OnValueChanged();
  void Temp_OnEndDrag();
  void Temp_OnInputValueChanged(const std::string& text);
  void Temp_SetBetAmount(double amount);

 protected:
  void onWake() override { InitStaticVars(); }
  void onStart() override;
  void onDestroy() override;

 private:
  void showLabels();
};

}  // namespace TeenPatti
