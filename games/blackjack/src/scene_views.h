#pragma once
// The parts of the Blackjack scene, built in code for the landscape 1920x1080 table: each
// function builds one area under the table's canvas and wires the components that own it.

#include <memory>

#include "scene_kit.h"
#include "scene_settings.h"

namespace Blackjack {
class GameMaster;
class UIMaster;
class FTUManager;
class SoundMaster;
class AnimationMaster;
class HeartBeat;
}  // namespace Blackjack

namespace Blackjack::scene {

// Drawing orders of the layers above the table (the table and its cards draw at 0).
// The tutorial's skip button has a layer of its own: it stays usable over every panel, also the
// card choice, which hides the tutorial's panel.
enum Layer : int { kHudLayer = 5, kScreenLayer = 10, kTutorialLayer = 12, kTutorialSkipLayer = 13 };

struct TableScene {
  // Shared with the card template, which draws with it while the scene lives.
  std::shared_ptr<SceneArt> art;
  const BlackjackSceneSettings& settings;
  tolvi::core::Object* root = nullptr;  // the table's canvas
  GameMaster* table = nullptr;
  UIMaster* screens = nullptr;
  FTUManager* tutorial = nullptr;
  SoundMaster* sound = nullptr;
  AnimationMaster* menus = nullptr;
  HeartBeat* monitor = nullptr;
};

// Background, header, pot, the six seats, the card area and the card template.
void buildTableView(TableScene& scene);
// The message lines, point table, countdowns and the action buttons over the table.
void buildHud(TableScene& scene);
// The thirteen panels, in `GameScreens` order.
void buildScreens(TableScene& scene);

}  // namespace Blackjack::scene
