#pragma once
// The local player's missed-turn popup: three marks, and the request of the local player's missed
// turns.

#include <array>
#include <string>

#include "chess_panel.h"
#include "tolvi/core/ref.h"

namespace Quick_Classic {

class MissTurnPopUp : public ChessPanel {
 public:
  std::array<tolvi::core::Ref<tolvi::core::Object>, 3> marks;

  // Shows the first `missTurnNum` marks (1 to 3; any other count changes none) and animates.
  void ShowMisses(int missTurnNum);
  void HideMarks();
};

class MissTurnPopUpSelfUser : public MissTurnPopUp {
 public:
  std::string selfUserId;

  void MissTurnSelfClick();
  void Reset();
};

}  // namespace Quick_Classic
