/*
 * Only ever switches its highlight on: a reply that does not match leaves an earlier highlight
 * showing.
 */
#include "chess_kill_player_team_color_name.h"

#include "chess_game_manager.h"

namespace Quick_Classic {

void KillPlayerTeamColorName::ShowKillPlayerHighLight(const CheakMoveResponse& reply) {
  const PeiceKilled& k = reply.data.peiceKilled;
  if (reply.data.isKill && k.teamcolor == teamColor && k.piecetype == pieceType) SetShown(&object(), true);
}

}  // namespace Quick_Classic
