#include "solitaire/solitaire_scene.h"

#include "solitaire_network.h"

namespace Solitaire {

void registerSolitaireScene(tolvi::core::SceneManager& scenes) {
  scenes.registerScene(std::string(kSolitaireScene), [](tolvi::core::SceneContext& context) {
    // The board and screens attach their table to the network side as they are built.
    buildSolitaireNetwork(SolitaireSceneSettings::read(context.settings));
  });
}

}  // namespace Solitaire
