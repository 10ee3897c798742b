/*
 * Reads the network side's record; "connection" names it in the missing-settings warning.
 */
#include "chess_scene_settings.h"

namespace Quick_Classic {

ChessSceneSettings ChessSceneSettings::read(const std::optional<std::string>& document) {
  return readSceneSettings<ChessSceneSettings>(document, "connection");
}

}  // namespace Quick_Classic
