/*
 * Turns the scene's optional JSON text into a settings record, logging whatever could not be used.
 */
#include "slicewave_scene_settings.h"

#include "tolvi/core/log.h"

namespace Slicewave {

SlicewaveSceneSettings SlicewaveSceneSettings::read(const std::optional<std::string>& document) {
  if (!document) {
    tolvi::core::logWarning("Slicewave || the scene has no settings; the defaults apply");
    return {};
  }
  // A field of the wrong type falls back alone and yields a warning; text that fails to read as a
  // whole loses all its values and gives an empty record.
  constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::Exact,
                                               .wrongType = tolvi::json::WrongType::FieldDefault};
  auto read = tolvi::json::read<SlicewaveSceneSettings>(*document, options);
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Slicewave || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Slicewave || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

}  // namespace Slicewave
