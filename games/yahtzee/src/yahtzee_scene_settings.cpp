/*
 * Turns the scene's optional settings text into a record; missing or unreadable text gives an
 * empty one, so the components keep their defaults.
 */
#include "yahtzee_scene_settings.h"

#include "tolvi/core/log.h"

namespace Yahtzee {

YahtzeeSceneSettings YahtzeeSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("Yahtzee || the scene has no settings; the defaults apply");
    return {};
  }
  // A field of the wrong type falls back to its default with a warning, not failing the whole
  // record.
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::Exact,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<YahtzeeSceneSettings>(*document, options);
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Yahtzee || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Yahtzee || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Yahtzee
