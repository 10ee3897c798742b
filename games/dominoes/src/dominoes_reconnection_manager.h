#pragma once
// The rejoin's lead: the flag `ReconnectionPilesPlace` that the deal, turn starts, plays and
// draws wait on while a rejoin snapshot is rebuilt, and the rejoin loading panel. The answer goes
// to the table (`DominoesTable::ReconnectionAction`); the scene's table rebuilds through
// `RebuildTable`.
//
// Rules:
// - By "tableState": "WINNER_DECLARED" or "TIE_ROUND" the winner screen, "ROUND_WINNER_DECLARED"
//   the round end panel announcing the next round; any other a round in play: the board's plays
//   replayed in order under the cover, the boneyard's slots, then the running turn, if any.
// - The flag is cleared on every way out: a snapshot without exactly two players ends the rebuild
//   after the boneyard (logged); a play that does not fit the board, or a rebuild not done within
//   `rebuildSeconds` of real time, ends it and reconnects for a fresh snapshot.

#include "dominoes_message_records.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

class DominoesReconnectionManager
    : public tolvi::core::SingleComponent<DominoesReconnectionManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesReconnectionManager* Inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> reconnetionLoading;
  SIGNUPDATA data;
  tolvi::core::RoutineHandle setTable;
  bool ReconnectionPilesPlace = false;
  tolvi::core::Ref<tolvi::core::Object> pilePosition;
  tolvi::core::Ref<tolvi::core::Object> fackTableBG;
  double rebuildSeconds = 5;

  void ReconnectionAction(const SIGNUPDATA& answer);
  // The scene's rebuild of the table from the snapshot.
  void RebuildTable(const SIGNUPDATA& answer);
  bool coverShown() const { return fackTableBG && fackTableBG->activeSelf(); }
  void SetLoading(bool shown);
  bool loadingShown() const { return reconnetionLoading && reconnetionLoading->activeSelf(); }

 private:
  void SetPlayerProfiles(const GAMETABLEINFO& table, const std::string& me);
  tolvi::core::Routine SetTablePiles(GAMETABLEINFO table, std::string me);
  tolvi::core::Routine rebuildWatch();
  tolvi::core::Routine closeAfterTurn();
  // The rebuild over: the flag cleared, the cover and the loading panel hidden.
  void Finish();
  // A rebuild that cannot finish: over, and a fresh snapshot asked for.
  void GiveUp(const std::string& why);
  tolvi::core::RoutineHandle watch_, close_;
};

}  // namespace Dominoes
