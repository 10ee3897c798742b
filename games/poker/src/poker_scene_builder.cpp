#include "poker/poker_scene.h"
#include "poker_network.h"
#include "poker_table_state.h"
#include "tolvi/core/object.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

void buildPokerScene(core::SceneContext& context) {
  PokerNetwork network = buildPokerNetwork(PokerSceneSettings::read(context.settings));
  auto* table = core::Object::create("Poker_Table")->addComponent<Poker_TableState>();
  network.attachTable(*table);
  table->onGone = [network] { network.attachTable(PokerTable::none()); };
}

}  // namespace

void registerPokerScenes(core::SceneManager& scenes) {
  for (std::string_view name : {kPokerTexasScene, kPokerOmahaScene, kPokerOmahaFiveScene}) {
    scenes.registerScene(std::string(name), buildPokerScene);
  }
}

}  // namespace Merge_Poker
