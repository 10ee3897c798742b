#pragma once
// The profile panel of a seat: name, balance, level, friends, chips lost, hands won ("/10") and
// picture.

#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace OfflineTeenPatti {

class Player;

class PlayerInfo : public tolvi::core::Component {
 public:
  Player* player = nullptr;
  tolvi::ui::Text *playerName = nullptr, *Coin = nullptr, *Level = nullptr, *frd = nullptr, *chiplost = nullptr,
                  *handwon = nullptr;
  tolvi::ui::Image* DP = nullptr;

  void OninfoClick(Player* seat);
};

}  // namespace OfflineTeenPatti
