#pragma once
// A token of the tutorial: a touch while it is highlighted either shows a chip per usable throw
// (two or more scripted throws left) or walks at once. The walk: no wrap and no inner ring; per
// step a 0.2 s slide, a red tile flash, 1.2 scale for 0.1 s each way, 0.2 s of wait.

#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/ui_component.h"

namespace Quelvar::Chowka_Bara {

class FTUEPlayer;
class FTUEManager;
class FTUETokenKill;
class FTUETokenDigit;

class FTUETokenMove : public tolvi::ui::UiComponent, public tolvi::ui::PointerClickHandler {
 public:
  static constexpr int kHomeTile = 24;

  std::string typeName() const override { return "FTUETokenMove"; }

  FTUEPlayer* player = nullptr;
  FTUEManager* man = nullptr;
  tolvi::ui::RectTransform* givenToken = nullptr;
  int currentPos = 0;
  int currentTileValue = 0;
  tolvi::core::Object* highLightObj = nullptr;
  tolvi::core::RoutineHandle cor;
  FTUETokenKill* tokenKill = nullptr;
  tolvi::core::Object* digitHolder = nullptr;
  std::vector<FTUETokenDigit*> digitObjList;
  std::vector<int> digitList;
  tolvi::core::Template digitTemplate;

  void onPointerClick(tolvi::ui::PointerEvent& event) override;
  void OnPointerClick();
  void DigitGenerateOnToken(const std::vector<int>& diceArrayList);
  void FTUETokenRoutine(int move);
  tolvi::core::Routine TokenMove(int moves, int endPos, int newPos);
  void DestroyDigitsClone();
  bool walking() const { return !cor.empty() && isRunning(cor); }
};

}  // namespace Quelvar::Chowka_Bara
