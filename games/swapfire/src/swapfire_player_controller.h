#pragma once
// A player panel as the screens use it: the name, the picture's address, the score and the
// winning amount. The table's panels (turn timers, marks, tools) build on it.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace Swapfire {

class Swapfire_PlayerController : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> nameText, scoreText, winningAmountText;
  std::string name, pp;
  int score = 0;

  void SetPlayerDetails(const std::string& playerName, const std::string& picture);
  // Shows `newScore` (the table's panels count from `oldScore`).
  void ScoreAnimation(int newScore, int oldScore);
  void SetWinningAmount(const std::string& amount);
};

}  // namespace Swapfire
