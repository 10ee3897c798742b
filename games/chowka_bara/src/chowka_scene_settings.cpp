/*
 * Turns the optional settings document into a filled record, falling back to defaults for one
 * field or for the whole record.
 */
#include "chowka_scene_settings.h"

#include "tolvi/core/log.h"

namespace Quelvar::Chowka_Bara {

ChowkaBaraSettings ChowkaBaraSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("ChowkaBara || the scene has no settings; the defaults apply");
    return {};
  }
  // A value of the wrong type costs only its own field, not the document.
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<ChowkaBaraSettings>(*document, options);
  // Warnings are logged before the result is tested, so they appear even if the read fails.
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("ChowkaBara || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("ChowkaBara || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Quelvar::Chowka_Bara
