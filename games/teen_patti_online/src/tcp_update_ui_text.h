#pragma once
// An amount or name text of the table (seat names and chips, last bets, the pot, side pots).
//
// Rules:
// - `SetTextWithRupeeSign` writes the money sign before the text as given, or nothing for a blank.
// - `UpdateUIText` counts from one value to another in 0.2 s (game time), showing the money sign
//   and the value grouped with two decimals at every step; equal values complete at once. At the
//   end the icon (when there is one) pops from scale 0 to 1 in 0.2 s and the completion runs at
//   once. Only this text's own tweens are killed (`KillAnim`, the reset).
// - It joins the reset hub when it starts; the reset restores the scene's colour.

#include <functional>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class Text;
class Image;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_UpdateUI_Text : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> text_Score;
  tolvi::core::Ref<tolvi::ui::Image> icon;
  tolvi::core::Color color_DefaultColorTextOfPlayer{1, 1, 1, 1};

  void SetText(const std::string& score);
  void SetTextWithRupeeSign(const std::string& score);
  void UpdateUIText(double Initialvalue, double FinalValue, std::function<void()> OnComplete = {});
  void SetItGrayOnPack();
  void SetTextInDefaultColor();
  void KillAnim();
  void InitStaticVars() {}
  void ResetDataOnRound();

  const std::string& shown() const { return shown_; }
  bool gray() const { return gray_; }

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void show(std::string text);
  std::string shown_;
  bool gray_ = false;
  std::vector<tolvi::tween::TweenHandle> tweens_;
};

}  // namespace TeenPatti
