#pragma once
// One cell of the board: its number, its three marks and its button.
//
// Rules:
// - A click sends the request of the click mode at that moment with the cell's number, unchecked:
//   the server judges it.
// - An accepted daub marks the cell (the star in the free-daub mode, the daub mark otherwise),
//   disables it and colours its number; a miss flashes the background red (0.5 s, out-quad), then
//   white fading in over 0.2 s, and leaves the cell clickable.
// - The reset: number colour (122, 60, 36), number empty and shown, marks hidden, clickable; the
//   centre cell shows its star again.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Bingo {

class SelectButtonClick : public tolvi::core::Component {
 public:
  static constexpr tolvi::core::Color kDaubedNumber = tolvi::core::Color::rgb8(165, 99, 15);
  static constexpr tolvi::core::Color kResetNumber = tolvi::core::Color::rgb8(122, 60, 36);
  static constexpr tolvi::core::Color kMissFlash = tolvi::core::Color::rgb8(248, 72, 72);
  static constexpr double kMissFade = 0.5;
  static constexpr double kMissBack = 0.2;

  int ballNumber = 0;
  tolvi::core::Ref<tolvi::ui::Text> ballNumberText;
  tolvi::core::Ref<tolvi::ui::Image> selectImage, FreeDaubImge, bingoImage, background;
  tolvi::core::Ref<tolvi::ui::Button> clickableButton;

  void BallNumberText(int number);
  void OnButtonClick();
  // The answer for this cell: accepted (> 0), missed (0) or nothing (< 0).
  void Answer(int addScore);
  void SelectedBallImage();
  void FreeDaubImageTrue();
  void ResetCell(bool centre);
  bool marked() const;
  // The cell holds a dealt number (the reset empties it).
  bool dealt() const { return dealt_; }

 private:
  tolvi::tween::Tween flash_;
  bool dealt_ = false;
};

}  // namespace Bingo
