/*
 * Reads the scene's settings from their JSON document; a missing document is logged as a warning
 * and an unreadable one as an error, and both give the default settings.
 */
#include "ludo_scene_settings.h"

#include "tolvi/core/log.h"

namespace LudoClassic {

LudoSceneSettings LudoSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("LudoClassicMode || the scene has no settings document: its defaults apply");
    return {};
  }
  auto read = tolvi::json::read<LudoSceneSettings>(*document);
  if (!read) {
    tolvi::core::logError("LudoClassicMode || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace LudoClassic
