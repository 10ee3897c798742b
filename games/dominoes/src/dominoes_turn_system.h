#pragma once
// The turns on the board: each USER_TURN_STARTED sets the counters, starts the right countdown and
// opens exactly the own playable tiles (or the boneyard for a draw); each USER_THROW_PILE of the
// opponent is replayed on the board. Both wait while a rejoin rebuilds the board.
//
// Rules:
// - A tile is playable when a "movePiles" entry with "," read as "-" equals its name exactly,
//   pip order included ("3,6" opens 3-6, not 6-3).
// - No playable tile: the boneyard opens on the own side when it holds tiles (the hand disabled);
//   with none left it only closes.
// - The echo of the own throw is not replayed. An opponent throw naming no open tile of a board
//   that holds tiles is logged, and a forced close reconnects for a fresh snapshot.

#include <string>
#include <vector>

#include "dominoes_bonus_manager.h"
#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

// The movePiles entry as a tile name ("3,6" is "3-6").
std::string playableName(std::string entry);

class DominoesTurnSystem
    : public tolvi::core::SingleComponent<DominoesTurnSystem, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesTurnSystem* Inst() { return current(); }

  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;
  tolvi::core::RoutineHandle turnStart;
  tolvi::core::Ref<tolvi::core::Object> pilePosition;
  // Its bonus display: scores wait while it shows.
  tolvi::core::Ref<DominoesBonusManager> bonusManager;

  void UserTurnStart(const UserTurnStarted& data, bool isReconnction);
  void UTS_Set_Data(const std::vector<std::string>& pilesList, float tTime, bool isBufferTime, float BufferTime,
                    int boneYard);
  void CheckDeActivateUnmoveableDomino(const std::vector<std::string>& pilesList, int boneYard);
  void ShowOpponetPilesThrow(const UserThrowPileShow& data);

 private:
  tolvi::core::Routine turnRoutine(UserTurnStarted data);
  tolvi::core::Routine replayRoutine(UserThrowPileShow data);
  bool started_ = false;
};

}  // namespace Dominoes
