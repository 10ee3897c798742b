#pragma once
// The matchmaking panel: a slot per seat, filled as players join. A slot is chosen by name: the
// own name always takes slot 0, anyone else the first empty slot from position 1 on.

#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"

namespace Quelvar::Chowka_Bara {

class MMPlayerDetails;

class MatchMakingHandler : public tolvi::core::Component {
 public:
  std::vector<MMPlayerDetails*> allPlayers;
  MMPlayerDetails* myPlayer = nullptr;
  tolvi::ui::Text* winTxt = nullptr;

  void NewUserJoined(const std::string& name, bool isMyPlayer, const std::string& profile, int seatIndex);
  void AnimationStart();
  void Click();
  void Resets(bool animatorStop);
  void ResetMatchMaking();
  // The first `count` slots show, the others hide.
  void ShowSlots(int count);
  // A player left while the table gathers: the slot of the seat empties and waits again.
  void FreeSlot(int seatIndex);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Quelvar::Chowka_Bara
