#pragma once
// One capture highlight of the capture rows: shown when a capture takes a piece of its colour
// and type; a move without a capture leaves it as it is (a reply's empty capture record, all
// zeros, names no white pawn).

#include "chess_message_records.h"
#include "tolvi/core/component.h"

namespace Quick_Classic {

class KillPlayerTeamColorName : public tolvi::core::Component {
 public:
  int teamColor = kWhite;
  int pieceType = Pawn;

  void ShowKillPlayerHighLight(const CheakMoveResponse& reply);
};

}  // namespace Quick_Classic
