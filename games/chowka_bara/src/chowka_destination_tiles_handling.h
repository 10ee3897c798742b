#pragma once
// One home area of the centre tile: the finished tokens of one colour, laid out by how many there
// are (1: 10 above the centre at their own size; 2 to 4 in a row at 60 x 60; more: unchanged).

#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace Quelvar::Chowka_Bara {

class TokenController;
class TilesController;

class DestinationTilesHandling : public tolvi::core::Component {
 public:
  std::string myTag;
  std::vector<tolvi::core::Ref<TokenController>> destinationTokens;
  TilesController* destinationTiles = nullptr;

  void DestinationTokenSetting();
  void ResetDestinationHandling();

 protected:
  void onWake() override;
};

}  // namespace Quelvar::Chowka_Bara
