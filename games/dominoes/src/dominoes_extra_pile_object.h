#pragma once
// One face-down boneyard button: a click makes every button unusable and asks for its tile.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Dominoes {

class DominoesBoneyardSystem;

class DominoesExtraPileObject : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Button> boneyardButton;
  tolvi::core::Ref<tolvi::ui::Text> boneyardIndexTxt;
  DominoesBoneyardSystem* boneyardSystem = nullptr;
  int pileIndex = 0;

  void BoneyardButtonClicked();

 protected:
  void onWake() override;
};

}  // namespace Dominoes
