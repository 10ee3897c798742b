#pragma once
// The Chowka Bara game module: its scene, registered by name with the scene manager. The scene's
// settings document (the values set in the scene) is the bundle's settings/ChowkaBara.json.

#include <string_view>

#include "tolvi/core/scenes.h"

namespace Quelvar::Chowka_Bara {

inline constexpr std::string_view kChowkaBaraScene = "ChowkaBara";

void registerChowkaBaraScene(tolvi::core::SceneManager& scenes);

}  // namespace Quelvar::Chowka_Bara
