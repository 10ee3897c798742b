#include "chess_scene_settings.h"

#include "tolvi/core/log.h"

namespace Quick_Classic {

template <class T>
T readSceneSettings(const std::optional<std::string>& document, std::string_view what) {
  if (!document) {
    tolvi::core::logWarning("Chess || the scene has no settings; the defaults of the " + std::string(what) + " apply");
    return {};
  }
  auto read = tolvi::json::read<T>(*document, kSettingsReadOptions);
  for (const std::string& warning : read.warnings()) {
    tolvi::core::logWarning("Chess || scene setting kept its default: " + warning);
  }
  if (!read) {
    tolvi::core::logError("Chess || the scene's settings do not read: " + read.error());
    return {};
  }
  return std::move(*read);
}

template ChessSceneSettings readSceneSettings<ChessSceneSettings>(const std::optional<std::string>&, std::string_view);

ChessSceneSettings ChessSceneSettings::read(const std::optional<std::string>& document) {
  return readSceneSettings<ChessSceneSettings>(document, "connection");
}

}  // namespace Quick_Classic
