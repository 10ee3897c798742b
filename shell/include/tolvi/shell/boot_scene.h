#pragma once
// The boot scene and the scene rules of the player.
//
// Rules:
// - The boot scene is build index 0. Its content comes from the shell's own bundle
//   ("shell.bundle" in the read-only data folder: the splash pictures and the settings "Boot");
//   that bundle is read while the scene is built and closed again at once, keeping what was made
//   from it, so no later release takes the splash away. Without it the splash has no pictures.
// - Tree order: the splash first, then the host bridge, then the resource container, so the
//   splash is the instance before the host bridge wakes.
// - Game scenes are code registered by name; a game scene loads only while a loaded scene bundle
//   carries it, and its settings document comes from that bundle.

#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/scenes.h"

namespace TolviSDK {

inline constexpr std::string_view kBootScene = "Boot";
inline constexpr std::string_view kShellBundleFile = "shell.bundle";

// Registers the boot scene as build index 0, followed by `gameScenes` in the build order, and
// sets the load gate and the settings provider of the scene manager.
void installShellScenes(tolvi::core::SceneManager& scenes, const std::vector<std::string>& gameScenes = {});

// The builder of the boot scene.
void buildBootScene(tolvi::core::SceneContext& context);

}  // namespace TolviSDK
