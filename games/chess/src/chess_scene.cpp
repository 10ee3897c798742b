/*
 * Registers a builder under kChessScene that reads the connection settings and builds the network
 * side alone.
 */
#include "chess/chess_scene.h"

#include "chess_network.h"

namespace Quick_Classic {

void registerChessScene(tolvi::core::SceneManager& scenes) {
  scenes.registerScene(std::string(kChessScene), [](tolvi::core::SceneContext& context) {
    buildChessNetwork(ChessSceneSettings::read(context.settings));
  });
}

}  // namespace Quick_Classic
