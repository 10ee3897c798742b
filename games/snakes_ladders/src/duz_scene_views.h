#pragma once
// The parts of the Snakes and Ladders scene, each built in code under the scene's canvas and wired
// to the game manager: the board with its cells, ladders and snakes; the seat views of the three
// layouts; the header, toasts, panels and popups; the result banner and screen; the pawn template;
// the tutorial.

#include "duz_game_manager.h"
#include "duz_scene_kit.h"
#include "duz_scene_settings.h"

namespace DUZ_MARLO_TOLVI::scene {

// The board's side and a cell's side, in canvas pixels.
inline constexpr float kBoardSize = 1000;
inline constexpr float kCellSize = kBoardSize / 10;

struct SceneParts {
  Art& art;
  const DUZ_SceneSettings& settings;
  Object* root = nullptr;         // the canvas
  Object* playScreen = nullptr;   // the game manager's gamePlayScreen
  DUZ_MARLO_TOLVI_GameManager* manager = nullptr;
};

void buildBoard(SceneParts& parts);
void buildSeats(SceneParts& parts);
void buildHeader(SceneParts& parts);
void buildToasts(SceneParts& parts);
void buildPanels(SceneParts& parts);
void buildResult(SceneParts& parts);
void buildTutorial(SceneParts& parts);
tolvi::core::Template pawnTemplate(Art& art);

}  // namespace DUZ_MARLO_TOLVI::scene
