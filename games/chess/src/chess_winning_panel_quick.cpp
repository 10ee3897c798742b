/*
 * Fills the quick result panel and holds the seat-filling helper that the classic panel shares.
 * The helper hands each player's id, name and picture to a seat; the update then writes the
 * scores, and the Draw flag picks the ribbon, the win and lose marks and the signs of the amounts.
 * The local player's id matters only for the sound, which is played just when there is a winner.
 */
#include "chess_winning_panel_quick.h"

#include "chess_exit.h"
#include "chess_game_manager.h"
#include "chess_player_info_controller.h"
#include "chess_promotion_panel.h"
#include "chess_sound_controller.h"
#include "tolvi/core/format.h"

namespace Quick_Classic {

namespace core = tolvi::core;

// Seats are matched by position: seat 0 takes PLAYER1 and seat 1 PLAYER2, whichever of them is
// local. An unset seat is skipped and the other is still filled.
void FillWinnerSeats(const std::array<PlayerInfoController*, 2>& seats, const WinnerResponse& result) {
  const WinnerPlayer* players[2] = {&result.data.PLAYER1, &result.data.PLAYER2};
  for (std::size_t i = 0; i < seats.size(); ++i) {
    PlayerInfoController* seat = seats[i];
    if (seat == nullptr) continue;
    seat->userId = players[i]->playerId.str();
    seat->UpdateUserName(players[i]->name.str());
    seat->SetUserInformation(players[i]->ProfilePic.str());
  }
}

void WinningPanelQuick::WinningUpdateQuick(const WinnerResponse& winningResponse) {
  const WinnerResponseData& d = winningResponse.data;
  Show(true);
  FillWinnerSeats(playerInfoControllersWinners, winningResponse);
  SetText(scoreTextUserOne, core::formatGeneral(d.PLAYER1.score));
  SetText(scoreTextUserTwo, core::formatGeneral(d.PLAYER2.score));
  const std::string rupee(core::kRupeeSign);
  if (d.Draw) {
    if (topRibbinImage) topRibbinImage->setSprite(drawSprite);
    SetShown(lose, false);
    SetShown(win, false);
    SetText(plusScoreTextUserOne, "+" + rupee + core::formatGeneral(d.PLAYER1.Price));
    SetText(plusScoreTextUserTwo, "+" + rupee + core::formatGeneral(d.PLAYER2.Price));
  } else {
    if (topRibbinImage) topRibbinImage->setSprite(winnerSprite);
    SetShown(lose, true);
    SetShown(win, true);
    SetText(plusScoreTextUserOne, "+" + rupee + core::formatGeneral(d.PLAYER1.Price));
    // The sign is put on here, so Price is expected without one. With prices 18.5 and 10 the two
    // texts read +₹18.5 and -₹10; in a draw the second would read +₹10.
    SetText(plusScoreTextUserTwo, "-" + rupee + core::formatGeneral(d.PLAYER2.Price));
    auto* gm = ChessGameManager::instance();
    const bool won = gm != nullptr && d.PLAYER1.playerId == gm->selfUserId;
    SoundController::PlayEffect(won ? SoundController::Effect::Victory : SoundController::Effect::Loss);
  }
  // Placed after both branches so that a draw closes an open promotion choice too.
  if (auto* gm = ChessGameManager::instance()) {
    if (gm->promotionPanel) gm->promotionPanel->HidePopUp();
  }
  SetText(winnerText, d.PLAYER1.name.str(), true);
  SetText(looserText, d.PLAYER2.name.str(), true);
}

void WinningPanelQuick::PlayAgainCall() { playAgain.Press(); }

void WinningPanelQuick::WinnerClose() { ExitTheGame("WinningPanelQuick || WinnerClose"); }

}  // namespace Quick_Classic
