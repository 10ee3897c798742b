/*
 * Turns the scene's settings document into a record, logging what goes wrong: a mistyped key loses
 * only itself, while a missing or unreadable document gives a record of defaults.
 */
#include "swapfire_scene_settings.h"

#include "tolvi/core/log.h"

namespace Swapfire {

SwapfireSceneSettings SwapfireSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("Swapfire || the scene has no settings; the defaults apply");
    return {};
  }
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<SwapfireSceneSettings>(*document, options);
  // Logged before the success check, so a failed read still reports its warnings.
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Swapfire || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Swapfire || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Swapfire
