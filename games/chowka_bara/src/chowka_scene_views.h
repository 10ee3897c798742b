#pragma once
// The parts of the Chowka Bara scene, each built in code by its own file for the portrait canvas
// of 1080 x 1920: the board (chowka_board_view), the seat profiles (chowka_profile_view), the
// panels around the board (chowka_panels_view) and the tutorial (chowka_tutorial_view).
//
// The board is a 5 x 5 grid: 16 outer tiles, 8 inner and the centre. View k (0 the local player
// at the bottom, then anticlockwise) starts on the middle of its side and runs anticlockwise
// round the outer ring, then clockwise round the inner ring to the centre; its path is view 0's
// turned by k quarter turns.

#include <array>
#include <memory>
#include <vector>

#include "chowka_scene_kit.h"
#include "chowka_scene_settings.h"
#include "tolvi/core/object.h"

namespace Quelvar::Chowka_Bara {

class TilesController;
class TokenManager;
class AllTilesManager;
class Temp;
class PlayingProfileController;
class UIManager;
class GameManager;
class FTUEManager;
class MatchMakingHandler;
class GameStartTimerManage;
class WinningController;
class PlayAgainManager;
class SettingPanelController;
class MatchMakingManager;

namespace scene {

inline constexpr int kViews = 4;
inline constexpr int kPathLength = 25;

// Grid cells (column, row from the bottom) of view 0's path.
std::array<std::array<int, 2>, kPathLength> pathCells(int view);

struct BoardParts {
  tolvi::core::Object* board = nullptr;
  std::array<std::vector<TilesController*>, kViews> paths;
  std::array<TokenManager*, kViews> startContainers{};
  AllTilesManager* allTiles = nullptr;
  Temp* layout = nullptr;
  std::array<tolvi::core::Object*, kViews> entryArrows{};
};

struct SceneContextParts {
  std::shared_ptr<SceneArt> art;
  const ChowkaBaraSettings* settings = nullptr;
  tolvi::core::Object* root = nullptr;
  tolvi::core::Object* gamePanel = nullptr;
  // The object of the components that live for the whole scene.
  tolvi::core::Object* managers = nullptr;
};

// The token of a board: body, picture, highlight, ring, chip bubble; `sprite` its picture.
tolvi::core::Template tokenTemplate(std::shared_ptr<SceneArt> art);
// A digit chip of `size` (a bubble's, or a profile's).
tolvi::core::Template chipTemplate(std::shared_ptr<SceneArt> art, bool touchable);

BoardParts buildBoard(SceneContextParts& parts, tolvi::core::Object* parent, tolvi::ui::Vec2 centre, bool tutorial);
std::array<PlayingProfileController*, kViews> buildProfiles(SceneContextParts& parts, BoardParts& board);
struct PanelParts {
  MatchMakingHandler* matchMaking = nullptr;
  MatchMakingManager* matchMakingCountdown = nullptr;
  GameStartTimerManage* startCountdown = nullptr;
  WinningController* winning = nullptr;
  PlayAgainManager* playAgain = nullptr;
  SettingPanelController* settings = nullptr;
};

// Everything around the board; fills the interface shell's and the game manager's links.
PanelParts buildPanels(SceneContextParts& parts, UIManager& shell, GameManager& manager);
// The panels drawn above the tutorial: toast, reconnecting view, info, settings, leave, popups.
void buildOverlays(SceneContextParts& parts, UIManager& shell, GameManager& manager, PanelParts& out);
FTUEManager* buildTutorial(SceneContextParts& parts, UIManager& shell);

}  // namespace scene
}  // namespace Quelvar::Chowka_Bara
