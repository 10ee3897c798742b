#pragma once
// The winner screen (WINNER_DECLARE, or a rejoin into a finished game): the header for a tie, a
// win or a loss with its sound and fireworks, both players' rows, and play again after 6 s or
// back to the lobby. It waits while a rejoin rebuilds the board.
//
// Rules:
// - A tie wins over "isWin": the tie header, "Win" and the fireworks; a win the win header (picture
//   1), "Win" and the fireworks; a loss the loss header (picture 3) and "Loss", no fireworks.
// - Rows are matched by player id (row 0 the local player, row 1 the opponent); other ids are
//   skipped. A row's left tag shows whether that player has left, also when it leaves later.
// - Play again is unusable for 6 s of game time, reading "Play Again (5)" on the first frame; then
//   "Play Again", and both players' totals are 0.
// - Play again puts the opponent's place back to searching and signs up anew (`fromBack` false);
//   back to lobby is the host quit (quitting the application in developer mode).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Dominoes {

struct playerInfo {
  tolvi::core::Ref<tolvi::ui::Text> userName;
  tolvi::core::Ref<tolvi::ui::Image> userProfile;
  tolvi::core::Ref<tolvi::ui::Text> userScore, userWinnerAmount;
  std::array<tolvi::core::Ref<tolvi::core::Object>, 2> WinLossObject;  // [0] won, [1] lost
  tolvi::core::Ref<tolvi::core::Object> crownImage, LeftTag;

  void SetPlayerData(const std::string& score, const std::string& winnings, bool won, DominoesPlayers& player);
};

class DominoesWinnerDeclare
    : public tolvi::core::SingleComponent<DominoesWinnerDeclare, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesWinnerDeclare* Inst() { return current(); }

  tolvi::core::Ref<tolvi::ui::Button> playAginButton, backToLobbyButton;
  tolvi::core::Ref<tolvi::ui::Text> playAginButtonTxt;
  tolvi::core::Ref<tolvi::core::Object> roundEndPopup, TosatPopup;
  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;
  std::array<playerInfo, 2> playerInfos;
  tolvi::core::Ref<tolvi::ui::Image> headerText, tieHeader;
  // The header's animation state ("TieAnimation", "WinAnimation", "LossAnimation").
  std::string headerAnimation;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> headerAndTextSprites;
  tolvi::core::Ref<tolvi::core::Object> winLossPenal, fireWorks;
  tolvi::core::RoutineHandle WinnerDeclare, SetWin;

  void SetWinningData(const Dominoes::WinnerDeclare& data);
  void playAginClicked();
  void backToLobbyClicked();
  bool panelShown() const { return winLossPenal && winLossPenal->activeSelf(); }
  // The play-again answer: the panel and its fireworks hidden.
  void HidePanel();
  void HideFireWorks();
  // The opponent's row marked left (while the panel shows).
  void ShowOpponentLeft();

 protected:
  void onStart() override;

 private:
  tolvi::core::Routine SetWinning(Dominoes::WinnerDeclare data);
  tolvi::core::Routine StartTimer(float seconds);
};

}  // namespace Dominoes
