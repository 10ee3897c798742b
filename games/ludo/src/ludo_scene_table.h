#pragma once
// The Ludo table in the scene, built in code: the board (52 shared track squares, the home
// columns and last squares of the four homes, the yards), the four seat views with their token
// sets, dice and turn rings, and the table's panels, all wired to the game state.

#include <string>

#include "ludo_board_geometry.h"
#include "ludo_numbers_box_property.h"
#include "ludo_scene_settings.h"
#include "tolvi/core/object.h"
#include "tolvi/shell/scene_parts.h"

namespace LudoClassic {

class LudoNumberGsNew;
class LudoNumberUiManager;

// The scene's components are not woken yet while it is built, so the screens come as an argument.
LudoNumberGsNew* buildLudoTable(TolviSDK::SceneArt& art, tolvi::core::Object* display, tolvi::core::Object* root,
                                const LudoSceneSettings& settings, LudoNumberUiManager& screens);

// A board square at a cell of the 15 x 15 grid: child 0 the anchor (its trail under the tokens),
// child 1 the token holder.
LudoNumbersBoxProperty* buildLudoSquare(TolviSDK::SceneArt& art, tolvi::core::Object* board, const std::string& name, Cell cell,
                                        float size);

}  // namespace LudoClassic
