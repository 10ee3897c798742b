/*
 * Turns the scene's settings document into a settings value and falls back to the defaults, with a
 * log entry, when it is missing or does not read.
 */
#include "offline_scene_settings.h"

#include "tolvi/core/log.h"

namespace OfflineTeenPatti {

OfflineSceneSettings OfflineSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("OfflineTeenPatti || the scene has no settings; the defaults apply");
    return {};
  }
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::Exact,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<OfflineSceneSettings>(*document, options);
  // Warnings are logged before the result is checked, so they appear even when the read as a whole
  // fails.
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("OfflineTeenPatti || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("OfflineTeenPatti || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace OfflineTeenPatti
