#include "tcp_tolvi_game_config.h"

#include "tolvi/core/log.h"

namespace TeenPatti {

TrivellaSceneSettings TrivellaSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("Trivella || the scene has no settings; the defaults apply");
    return {};
  }
  auto read = tolvi::json::read<TrivellaSceneSettings>(
      *document, {.wrongType = tolvi::json::WrongType::FieldDefault});
  if (!read.ok()) {
    tolvi::core::logError("Trivella || the scene's settings do not read: " + read.error());
    return {};
  }
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Trivella || scene setting kept its default: " + warning);
  }
  return std::move(read.value());
}

}  // namespace TeenPatti
