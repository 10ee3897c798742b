/*
 * Sets and reads visibility on the component's own object, keeping no copy.
 */
#include "chess_panel.h"

#include "chess_game_manager.h"

namespace Quick_Classic {

void ChessPanel::Show(bool shown) { SetShown(&object(), shown); }

bool ChessPanel::shown() const { return IsShown(&object()); }

}  // namespace Quick_Classic
