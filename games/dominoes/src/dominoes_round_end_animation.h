#pragma once
// The round's end on the board (GAME_PAUSE_RESUME_TIMER): a resume restarts the game timer; a
// pause stops it, and with the players' remaining tiles it sweeps the board, flies each player's
// remaining tiles face up to that player's tally and shows the points.
//
// Rules:
// - Every wait is in real time: 1.35 s of the effect, the sweep (one tile every 0.01 s, each
//   moving 0.15 s), then 0.5 s less 0.01 s per board tile, the flights (1/n s each for n tiles
//   in all, about a second together), 1.5 s, the layer hidden, 1.5 s, the counters at 0.
// - With both hands holding tiles, the strictly smaller total becomes 0 ("NO POINTS").
// - An entry of neither player, or without tiles, is passed over; with no tile to fly there are
//   no flights. A new pause with tiles replaces a running animation.

#include <string>

#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/text.h"

namespace Dominoes {

// The points text under a tally: "+N", or "NO POINTS" below 1.
std::string tallyText(int pileTotal);
// The wait after the sweep of a board of `chain` main-chain and `arms` arm tiles.
double sweepRest(std::size_t chain, std::size_t arms);

class DominoesRoundEndAnimation
    : public tolvi::core::SingleComponent<DominoesRoundEndAnimation, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesRoundEndAnimation* Inst() { return current(); }

  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;
  tolvi::core::RoutineHandle roundAnimation;
  tolvi::core::Ref<tolvi::core::Object> roundEndObject, dominoAnimation, dominoRemoveEndPosition;
  tolvi::core::Ref<tolvi::ui::Text> playerLossAmount, opponentLossAmount;
  tolvi::core::Ref<tolvi::core::Object> playerPosition, opponentPosition;
  tolvi::core::Ref<tolvi::core::Object> playerGrid, opponentGrid;

  void setRoundAnimation(const GamePauseTimer& gamePauseTimer);
  void SetWinnerRoundAnimation(const GamePauseTimer& gamePauseTimer);
  // Hidden by a rejoin's rebuild: the running animation stopped with it.
  void Hide();
  bool running() const { return static_cast<bool>(roundAnimation); }

 private:
  tolvi::core::Routine EndWinRoundAnimation(GamePauseTimer gamePauseTimer);
};

}  // namespace Dominoes
