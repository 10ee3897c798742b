/*
 * Registers the call break scene with the scene manager and returns its name to runPlayer.
 */
#include "game_scenes.h"

#include "call_break/call_break_scene.h"

namespace tolvi::player {

std::vector<std::string> registerGameScenes(core::SceneManager& scenes) {
  MarloGamesCallBreak::registerCallBreakScene(scenes);
  return {std::string(MarloGamesCallBreak::kCallBreakScene)};
}

}  // namespace tolvi::player
