#pragma once
// The opponent's missed-turn popup: three marks, and the request of the opponent's missed turns.

#include <string>

#include "chess_miss_turn_popup_self_user.h"

namespace Quick_Classic {

class MissTurnPopUp_2 : public MissTurnPopUp {
 public:
  std::string userId;

  void MissTurnClick();
  void Reset();
};

}  // namespace Quick_Classic
