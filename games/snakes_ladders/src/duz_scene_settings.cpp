/*
 * Reads the scene's settings and then repairs the cell lists, so that callers find a slot and a
 * tilt for each cell whatever the document held.
 */
#include "duz_scene_settings.h"

#include "duz_types.h"
#include "tolvi/core/log.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;

int DUZ_SceneSettings::serpentineSlot(int cell) {
  // Odd rows run right to left: cell 11 has row 1 and within 0, so column 9 and slot 89, straight
  // above cell 10 at slot 99.
  const int row = (cell - 1) / 10;
  const int within = (cell - 1) % 10;
  const int column = row % 2 == 0 ? within : 9 - within;
  return (9 - row) * 10 + column;
}

DUZ_SceneSettings DUZ_SceneSettings::read(const std::optional<std::string>& document) {
  DUZ_SceneSettings settings;
  if (!document) {
    core::logWarning("DUZ || the scene has no settings document: its defaults apply");
  } else if (auto read = tolvi::json::read<DUZ_SceneSettings>(*document)) {
    settings = std::move(*read);
  } else {
    core::logError("DUZ || the scene's settings do not read: " + read.error());
  }
  // A path of any other length is replaced whole, not topped up.
  if (settings.cells.path.size() != kCells) {
    settings.cells.path.clear();
    for (int n = 1; n <= kCells; ++n) settings.cells.path.push_back(serpentineSlot(n));
  }
  settings.cells.tokenRotateSide.resize(kCells, 0);
  return settings;
}

}  // namespace DUZ_MARLO_TOLVI
