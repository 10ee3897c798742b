#pragma once
// The Tambola game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/Tambola.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Tambola {

inline constexpr std::string_view kTambolaScene = "Tambola";

void registerTambolaScene(tolvi::core::SceneManager& scenes);

}  // namespace Tambola
