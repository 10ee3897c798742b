/*
 * Turns the scene's settings document into a record, falling back to defaults for single fields
 * or, when the document is missing or unreadable, for the whole record.
 */
#include "poker_scene_settings.h"

#include "tolvi/core/log.h"

namespace Merge_Poker {

PokerSceneSettings PokerSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("Poker || the scene has no settings; the defaults of the connection apply");
    return {};
  }
  // A value of the wrong type costs only its own field; keys match exactly first, then without
  // regard to case.
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<PokerSceneSettings>(*document, options);
  // Logged before the error check, so warnings are reported even when the read fails.
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Poker || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Poker || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Merge_Poker
