#pragma once
// Play again from the result screen: the connection drops, the table resets and one new
// connection opens; its connect event signs up and the server seats the player at a new table.

#include "tolvi/core/component.h"

namespace Quelvar::Chowka_Bara {

class ResetChowkaBara;
class SocketHandler;
class UIManager;
class WinningController;
class MatchMakingHandler;

class PlayAgainManager : public tolvi::core::Component {
 public:
  ResetChowkaBara* resetGame = nullptr;
  SocketHandler* socketHandler = nullptr;
  UIManager* uiManager = nullptr;
  WinningController* winningController = nullptr;
  MatchMakingHandler* matchMakingHandler = nullptr;

  void PlayAgain();
};

}  // namespace Quelvar::Chowka_Bara
