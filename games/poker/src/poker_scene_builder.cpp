#include "poker/poker_scene.h"
#include "poker_network.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

void buildPokerScene(core::SceneContext& context) {
  PokerNetwork network = buildPokerNetwork(PokerSceneSettings::read(context.settings));
  network.attachTable(PokerTable::none());
}

}  // namespace

void registerPokerScenes(core::SceneManager& scenes) {
  for (std::string_view name : {kPokerTexasScene, kPokerOmahaScene, kPokerOmahaFiveScene}) {
    scenes.registerScene(std::string(name), buildPokerScene);
  }
}

}  // namespace Merge_Poker
