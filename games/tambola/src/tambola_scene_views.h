#pragma once
// The parts of the scene, each built by its own file from the scene's settings onto its layer.

#include <memory>

#include "tambola_scene_kit.h"
#include "tambola_scene_settings.h"

namespace Tambola {
class GameManager;
class MatchMakingHandler;
class PopUpHendler;
class TambolaResHendler;
}  // namespace Tambola

namespace Tambola::scene {

// Sort orders of the layers.
inline constexpr int kPlayLayer = 0;
inline constexpr int kScreensLayer = 10;
inline constexpr int kPopupLayer = 20;
inline constexpr int kLoadingLayer = 30;

struct SceneParts {
  SceneBuilder& kit;
  const TambolaSceneSettings& settings;
  tolvi::core::Object* canvas;
  GameManager& manager;
  PopUpHendler& popups;
  MatchMakingHandler& waiting;
  TambolaResHendler& screen;
};

// The play screen's frame: ground, header, the players, centre and board areas (filled by the
// play screen).
void buildPlayFrame(SceneParts& parts);
// The winner, waiting and countdown screens (allPanelList 0, 1, 2), the interim panel and the
// countdown animation holder.
void buildScreens(SceneParts& parts);
// The popups, the settings menu and the loading screen.
void buildPopups(SceneParts& parts);

}  // namespace Tambola::scene
