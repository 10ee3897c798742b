#include "game_scenes.h"

namespace tolvi::player {

std::vector<std::string> registerGameScenes(core::SceneManager&) {
  // No game module is built yet.
  return {};
}

}  // namespace tolvi::player
