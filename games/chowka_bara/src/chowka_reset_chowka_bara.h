#pragma once
// The table reset every reset path goes through, in this order: the game manager, the start
// countdown, the interface shell, the result screen.

#include "tolvi/core/component.h"

namespace Quelvar::Chowka_Bara {

class GameManager;
class GameStartTimerManage;
class UIManager;
class WinningController;

class ResetChowkaBara : public tolvi::core::Component {
 public:
  GameManager* gameManager = nullptr;
  GameStartTimerManage* gameStartTimerManage = nullptr;
  UIManager* uiManager = nullptr;
  WinningController* winningController = nullptr;

  void ResetAllGame(bool isWin);
};

}  // namespace Quelvar::Chowka_Bara
