#pragma once
// The rejoin's lead: the flag `ReconnectionPilesPlace` that the deal, turn starts, plays and
// draws wait on while a rejoin snapshot is rebuilt, and the rejoin loading panel. The rebuild
// itself is the table's (`DominoesTable::ReconnectionAction`).

#include "dominoes_message_records.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

class DominoesReconnectionManager
    : public tolvi::core::SingleComponent<DominoesReconnectionManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesReconnectionManager* Inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> reconnetionLoading;
  SIGNUPDATA data;
  bool ReconnectionPilesPlace = false;

  void ReconnectionAction(const SIGNUPDATA& answer);
  void SetLoading(bool shown);
  bool loadingShown() const { return reconnetionLoading && reconnetionLoading->activeSelf(); }
};

}  // namespace Dominoes
