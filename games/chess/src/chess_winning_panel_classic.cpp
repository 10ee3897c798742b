/*
 * Shows the classic result panel and fills it from the server's winner message, with one sound for
 * the outcome. Title, amount and sound all follow from whether the local id equals PLAYER1's, so
 * the message must carry the winner as PLAYER1.
 */
#include "chess_winning_panel_classic.h"

#include "chess_exit.h"
#include "chess_game_manager.h"
#include "chess_promotion_panel.h"
#include "chess_sound_controller.h"
#include "chess_winning_panel_quick.h"
#include "tolvi/core/format.h"

namespace Quick_Classic {

namespace core = tolvi::core;

void WinningPanelClassic::WinningUpdateClassic(const WinnerResponse& winningResponse) {
  const WinnerResponseData& d = winningResponse.data;
  Show(true);
  FillWinnerSeats(playerInfoControllersWinners, winningResponse);
  auto* gm = ChessGameManager::instance();
  // Without a game manager this is false, so the loss title and PLAYER2's amount appear.
  const bool won = gm != nullptr && gm->selfUserId == d.PLAYER1.playerId;
  const std::string rupee(core::kRupeeSign);
  SetText(winnerTitle, won ? "You Won" : "You Loss");
  SetText(winningAmountText, rupee + core::formatGeneral(won ? d.PLAYER1.Price : d.PLAYER2.Price));
  SoundController::PlayEffect(won ? SoundController::Effect::Victory : SoundController::Effect::Loss);
  // A promotion choice may still be open when the game ends, so it is closed here.
  if (gm != nullptr && gm->promotionPanel) gm->promotionPanel->HidePopUp();
  SetText(winnerText, d.PLAYER1.name.str(), true);
  SetText(looserText, d.PLAYER2.name.str(), true);
}

void WinningPanelClassic::PlayAgainCall() { playAgain.Press(); }

void WinningPanelClassic::WinnerClose() { ExitTheGame("WinningPanelClassic || WinnerClose"); }

}  // namespace Quick_Classic
