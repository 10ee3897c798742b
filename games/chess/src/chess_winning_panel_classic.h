#pragma once
// The classic mode's result: "You Won" with the winner's amount and the victory sound when the
// local player is PLAYER1, else "You Loss" with PLAYER2's amount and the loss sound.

#include <array>

#include "chess_message_records.h"
#include "chess_panel.h"
#include "chess_play_again.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

class PlayerInfoController;

class WinningPanelClassic : public ChessPanel {
 public:
  PlayAgain playAgain;
  tolvi::core::Ref<tolvi::ui::Text> winnerText, looserText, winnerTitle, winningAmountText;
  std::array<PlayerInfoController*, 2> playerInfoControllersWinners{};

  void WinningUpdateClassic(const WinnerResponse& winningResponse);
  void PlayAgainCall();
  void WinnerClose();
};

}  // namespace Quick_Classic
