#pragma once
// A list of seats kept for the game manager.

#include <vector>

#include "tolvi/core/component.h"

namespace OfflineTeenPatti {

class Player;

class PlayerManager : public tolvi::core::Component {
 public:
  std::vector<Player*> playerList;
  void AddPlayerinList(Player* player) { playerList.push_back(player); }

 protected:
  void onStart() override;
};

}  // namespace OfflineTeenPatti
