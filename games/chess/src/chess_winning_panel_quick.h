#pragma once
// The quick mode's result: both players with their pictures and scores (without trailing zeros),
// "+₹" amounts for both in a draw, "+₹" for the winner and "-₹" for the other otherwise, and the
// victory or loss sound by whether the local player is the winner.

#include <array>

#include "chess_message_records.h"
#include "chess_panel.h"
#include "chess_play_again.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

class PlayerInfoController;

class WinningPanelQuick : public ChessPanel {
 public:
  PlayAgain playAgain;
  tolvi::core::Ref<tolvi::ui::Image> topRibbinImage;
  std::shared_ptr<tolvi::ui::Sprite> drawSprite, winnerSprite;
  tolvi::core::Ref<tolvi::ui::Text> winnerText, looserText, scoreTextUserOne, scoreTextUserTwo, plusScoreTextUserOne,
      plusScoreTextUserTwo;
  std::array<PlayerInfoController*, 2> playerInfoControllersWinners{};
  tolvi::core::Ref<tolvi::core::Object> lose, win;

  void WinningUpdateQuick(const WinnerResponse& winningResponse);
  void PlayAgainCall();
  void WinnerClose();
};

// A result panel's seats take PLAYER1 and PLAYER2.
void FillWinnerSeats(const std::array<PlayerInfoController*, 2>& seats, const WinnerResponse& result);

}  // namespace Quick_Classic
