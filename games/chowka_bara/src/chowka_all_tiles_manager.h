#pragma once
// Every tile of the board, for the reset before a new game: no flash left and every home area
// empty.

#include <vector>

#include "tolvi/core/component.h"

namespace Quelvar::Chowka_Bara {

class TilesController;

class AllTilesManager : public tolvi::core::Component {
 public:
  std::vector<TilesController*> allTilesList;

  void ResetAllTilesManager();
};

}  // namespace Quelvar::Chowka_Bara
