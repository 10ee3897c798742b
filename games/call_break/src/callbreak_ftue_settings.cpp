/*
 * Turns the scene's optional settings document into tutorial values that are usable in every case:
 * no document or an unreadable one gives the struct's defaults.
 */
#include "callbreak_ftue_settings.h"

#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

CallBreakTutorialSettings CallBreakTutorialSettings::read(const std::optional<std::string>& document) {
  if (!document) return {};
  // One badly typed field costs only that field, which keeps its default and leaves a warning.
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<CallBreakTutorialSettings>(*document, options);
  for (const std::string& warning : read.warnings()) tolvi::core::logWarning("CallBreak || tutorial setting kept its default: " + warning);
  if (!read) {
    tolvi::core::logError("CallBreak || the tutorial's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace MarloGamesCallBreak
