/*
 * Reads the developer token and the connection settings; an unset variable becomes "", since a
 * string cannot be built from null.
 */
#include "solitaire_scene_settings.h"

#include <cstdlib>

namespace Solitaire {

std::string developerToken() {
  const char* value = std::getenv(kDeveloperTokenVariable);
  return value == nullptr ? std::string() : std::string(value);
}

SolitaireSceneSettings SolitaireSceneSettings::read(const std::optional<std::string>& document) {
  return readSceneSettings<SolitaireSceneSettings>(document, "connection");
}

}  // namespace Solitaire
