/*
 * Builds the table settings from the optional scene document through the shared readSceneSettings
 * template.
 */
#include "chess_table_settings.h"

#include "chess_scene_settings.h"

namespace Quick_Classic {

ChessTableSettings ChessTableSettings::read(const std::optional<std::string>& document) {
  return readSceneSettings<ChessTableSettings>(document, "table");
}

}  // namespace Quick_Classic
