#pragma once
// The BINGO button: lit when the server says the board holds a Bingo, the claim, and the covering
// of the winning cells.
//
// Rules:
// - `BingoButtonHighLight(true)`: the lit picture, enabled, particles shown; false changes nothing.
// - A click sends BINGO whenever the button is enabled, lit or not.
// - `BingoAnimationStart(positions)`: one cell after another, 0.03 s apart: star, number and daub
//   mark hidden, the Bingo mark shown and turned to (0, -180, 0) over 0.3 s while the cell swells
//   to 1.1 (0.2 s) and back to 1 (0.3 s). The buttons are left as they are; a position off the
//   board is logged and skipped. A later answer's covering runs beside an earlier one.
// - `ResetButton`: the green picture, particles hidden; `StopCovering` (the table's reset) ends
//   every covering.

#include <memory>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace Bingo {

class BoardHandler;

class BingoButtonHighlight : public tolvi::core::Component {
 public:
  static constexpr double kCellGap = 0.03;

  std::shared_ptr<tolvi::ui::Sprite> bingoYellowSprite, greenBingoSprite;
  tolvi::core::Ref<tolvi::core::Object> bingoParticleSystem;
  tolvi::core::Ref<tolvi::ui::Image> buttonImage;
  BoardHandler* board = nullptr;

  void BingoButtonHighLight(bool isBingoTrue);
  void OnBingoButtonClick();
  void BingoAnimationStart(const std::vector<int>& bingoIndexes);
  void ResetButton();
  void StopCovering();
  bool lit() const;

 private:
  tolvi::core::Routine BingoAnimtion(std::vector<int> bingoIndex);
};

}  // namespace Bingo
