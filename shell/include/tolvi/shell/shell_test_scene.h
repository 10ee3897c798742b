#pragma once
// "ShellTest": a game scene for the shell's own tests, registered only when a test asks for it
// (the player's --test-scenes). Its one component ends the run as the scene's settings say:
//   {"ending": "hostQuit" | "quitApplication", "isLowInternet": false, "afterSeconds": 0}
// "hostQuit" (the default) is the host quit of the host bridge; the wait is game time.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace TolviSDK {

inline constexpr std::string_view kShellTestScene = "ShellTest";

void registerShellTestScene(tolvi::core::SceneManager& scenes);

}  // namespace TolviSDK
