#pragma once
// The tutorial's player: its tokens, its path (indexed like a real one), its profile chips, the
// entry arrow and the completion popup.

#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara {

class FTUETokenMove;
class TilesController;
class GetDigitText;

class FTUEPlayer : public tolvi::core::Component {
 public:
  tolvi::core::Template digitTemplate;
  tolvi::core::Object* digitHolder = nullptr;
  std::vector<FTUETokenMove*> playerToken;
  std::vector<TilesController*> tokenPath;
  std::vector<GetDigitText*> generatedDigitList;
  tolvi::core::Object* entryArrow = nullptr;
  tolvi::ui::RectTransform* completePopupRectTransform = nullptr;

  void DiceNumberGenerate(int diceArray);
  void TooltipClosed();
  void DigitDestroyOnPlayer();
};

}  // namespace Quelvar::Chowka_Bara
