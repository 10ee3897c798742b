/*
 * Turns the scene's settings text into the struct, and falls back on the member defaults with a
 * log line where the text is absent or does not read.
 */
#include "dominoes_scene_settings.h"

#include "tolvi/core/log.h"

namespace Dominoes {

DominoesSceneSettings DominoesSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("Dominoes || the scene has no settings; the defaults apply");
    return {};
  }
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::Exact,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<DominoesSceneSettings>(*document, options);
  // Logged before the failure check, so the warnings come out even when the whole result is
  // dropped.
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Dominoes || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Dominoes || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Dominoes
