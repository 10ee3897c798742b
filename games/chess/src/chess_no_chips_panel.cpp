/*
 * Leaves the game through ExitTheGame, passing this click's name along.
 */
#include "chess_no_chips_panel.h"

#include "chess_exit.h"

namespace Quick_Classic {

void NoChipsPanel::GotoLobby() { ExitTheGame("NoChipsPanel || GotoLobby"); }

}  // namespace Quick_Classic
