#pragma once
// The seats: one seat view per player on six fixed anchors round the table, the own seat first in
// `playerList`, each view found by the server seat index it shows.
//
// Rules:
// - Anchors by player count: 2 → 0, 3; 3 → 0, 2, 4; 4 → 0, 1, 3, 5; 5 → 0, 1, 2, 4, 5; 6 → all.
//   Any other count makes no seat view.
// - A leave before lock-in only reorders the list, each swap inside it.
// - ARRANGE_SEATING moves the views to the layout of the new count; with 6, or on a table laid
//   out on fewer anchors than six, the seats are laid out again for the count.

#include <vector>

#include "pool_rummy_user_data.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace TolviSDK {
class SceneArt;
}

namespace PoolRummy {

class PoolRummy_TableSetting
    : public tolvi::core::SingleComponent<PoolRummy_TableSetting, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kAnchors = 6;

  static PoolRummy_TableSetting* Inst() { return current(); }
  static std::vector<int> AnchorsFor(int count);

  void build(TolviSDK::SceneArt& art);
  void TableSetting(int count, int currentPlayerCount);
  void ResetTableBeforeLockIn(int seatIndex);
  void ResetTableProfile(int count);
  void ResetAllGame();
  // The views among the first `playerCount` that show a server seat index.
  std::vector<PoolRummy_UserData*> ViewsOfSeat(int seatIndex) const;

  std::vector<tolvi::core::Object*> user;  // the six anchors
  tolvi::core::Object* chipsCollectObject = nullptr;  // the table's chip pile
  std::vector<int> activeSeatsList;
  std::vector<tolvi::core::Ref<PoolRummy_UserData>> playerList;
  int tablePlayerCount = 0;
  int leaveUserSeatIndex = -1;
  int uniqueNoForResetTableProfile = 0;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  PoolRummy_UserData* NewView(int anchor);
  void LayOut(int count);

  TolviSDK::SceneArt* art_ = nullptr;
};

}  // namespace PoolRummy
