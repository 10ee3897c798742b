#pragma once
// The online Teen Patti table: its scene "Trivella" (portrait), registered by name with the scene
// manager. The values set in the scene are the bundle's settings/Trivella.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace TeenPatti {

inline constexpr std::string_view kTrivellaScene = "Trivella";

void registerTrivellaScene(tolvi::core::SceneManager& scenes);

}  // namespace TeenPatti
