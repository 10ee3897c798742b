#pragma once
// The deal and the reset of the table: on each SHOW_MY_PILES the table is cleared, the own hand
// filled face down and the deal flown (every 0.2 s of game time one own tile from the table's
// centre into its slot, turning face up, then seven face-down tiles to the opponent's stack).
//
// Rules:
// - A deal waits while a rejoin rebuilds the board; a new deal stops one still running.
// - An own tile flies at the hand's deal size (60 × 100 up to seven tiles, smaller for more).
// - The opponent always receives seven flying tiles; its count follows them, 1 to 7.

#include <string>

#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

class DominoesDiceController;

// The size of a flying own tile by the hand's count; `current` stays past 19 tiles.
CellSize dealFlightSize(std::size_t tiles, CellSize current);

class DominoesGenerateAndResetPilesManager
    : public tolvi::core::SingleComponent<DominoesGenerateAndResetPilesManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesGenerateAndResetPilesManager* Inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> PlayerDominoParent;
  tolvi::core::Ref<tolvi::core::Object> pilesPositions;
  tolvi::core::Ref<tolvi::core::Object> pliesCenterImage;
  float height = 100;
  float width = 60;
  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;

  void GenerateDominoes(const ShowMyPilesData& showMyPiles);
  DominoesDiceController* AssignDominoesToplayers(const std::string& piles, bool pileActive);
  void ResetDominoes();
  // The opponent's thrown tile, made at `position` and put in its hand; null for a bad name.
  DominoesDiceController* GeneratePilesForOpponetAndReset(const std::string& piles, tolvi::core::Object* position);
  void CreatePlayerpilesAnimation(tolvi::core::Object* Parent, tolvi::core::Object* endPosition, DominoesDiceController& dice,
                                  float pileWidth, float pileHight, std::function<void()> AnimationComplete = {});
  void CreateOpponentspilesAnimation(tolvi::core::Object* Parent, tolvi::core::Object* endPosition, DominoesPlayers& opponent,
                                     int Count, std::function<void()> AnimationComplete = {});

  bool dealing() const { return static_cast<bool>(deal_); }

 private:
  tolvi::core::Routine dealRoutine(ShowMyPilesData showMyPiles);
  tolvi::core::RoutineHandle deal_;
};

}  // namespace Dominoes
