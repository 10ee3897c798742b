#pragma once
// The parts of the scene, each built by its own file from the scene's settings onto its layer.

#include <memory>

#include "tambola_scene_kit.h"
#include "tambola_scene_settings.h"

namespace Tambola {
class BallGenerate;
class GameManager;
class MatchMakingHandler;
class PopUpHendler;
class SoundMaster;
class TambolaResHendler;
class WinningHandler;
}  // namespace Tambola

namespace Tambola::scene {

// Sort orders of the layers.
inline constexpr int kPlayLayer = 0;
inline constexpr int kScreensLayer = 10;
inline constexpr int kPopupLayer = 20;
inline constexpr int kLoadingLayer = 30;

struct SceneParts {
  SceneBuilder& kit;
  // The same builder, for the templates that run after the scene is built.
  std::shared_ptr<SceneBuilder> shared;
  const TambolaSceneSettings& settings;
  tolvi::core::Object* canvas;
  GameManager& manager;
  PopUpHendler& popups;
  MatchMakingHandler& waiting;
  TambolaResHendler& screen;
  BallGenerate& balls;
  WinningHandler& winners;
  SoundMaster& sound;
};

// The pattern types of the scene's claim buttons, in the server's order.
inline constexpr const char* kPatternTypes[] = {"Early Five", "Top Line", "Middle Line", "Bottom Line", "Corners", "Full House"};
// The ball pictures, one per colour name.
inline constexpr const char* kBallColours[] = {"red", "orange", "yellow", "green", "blue", "purple", "pink", "teal", "brown"};
inline constexpr int kCenterBallFrames = 8;

// The play screen's frame: ground, header, the players, centre and board areas (filled by the
// play screen).
void buildPlayFrame(SceneParts& parts);
// The winner, waiting and countdown screens (allPanelList 0, 1, 2), the interim panel and the
// countdown animation holder.
void buildScreens(SceneParts& parts);
// The popups, the settings menu and the loading screen.
void buildPopups(SceneParts& parts);
// The play screen's players panel with the all-players panel, the centre (balls, tickets, claims)
// and the board.
void buildPlayers(SceneParts& parts);
void buildCentre(SceneParts& parts);
void buildBoard(SceneParts& parts);
// The winner screen's entries and the sound settings' buttons and clips.
void buildWinners(SceneParts& parts);
void buildSound(SceneParts& parts);

}  // namespace Tambola::scene
