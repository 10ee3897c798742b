#pragma once
// The table's game manager: every component of the scene registers here when the scene starts,
// it knows whether a hand runs, and it restarts the table 5 s (game time) after a showdown by
// loading the table's scene afresh, the coin balances in the preference store being all that
// goes on to the next hand.

#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace OfflineTeenPatti {

class PlayerManager;
class TableManager;
class TurnManager;
class AllCardManager;
class WinerManager;

class TeenPattiGameManager
    : public tolvi::core::SingleComponent<TeenPattiGameManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr double kRestartDelay = 5;

  // The scene's manager; null (an error logged) when the scene has none.
  static TeenPattiGameManager* Instance();

  PlayerManager* playerManager = nullptr;
  TableManager* tableManager = nullptr;
  TurnManager* turnManager = nullptr;
  AllCardManager* allCardManager = nullptr;
  WinerManager* winerManager = nullptr;
  bool isplay = false;
  // From the showdown to the reload: no new deal (the seats and slots serve one deal a scene).
  bool restartPending = false;
  tolvi::core::Object* homepanal = nullptr;

  void Restartgame();

 protected:
  void onStart() override;

 private:
  tolvi::core::Routine restartRoutine();
};

}  // namespace OfflineTeenPatti
