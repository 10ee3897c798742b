#pragma once
// The opponent token of the tutorial: once the last scripted throw is used it walks back seven
// tiles at 0.075 s a step (from the default 11 through 10 to 4); the last step's end lays out its
// tile and makes the game manager's dice button touchable, then caption 4 and the entry arrow show.

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara {

class FTUEPlayer;
class FTUEManager;

class FTUETokenKill : public tolvi::core::Component {
 public:
  static constexpr int kSteps = 7;
  static constexpr double kStep = 0.075;

  int currentTileValue = 11;
  FTUEPlayer* player = nullptr;
  FTUEManager* manager = nullptr;
  tolvi::ui::RectTransform* myRectTransform = nullptr;

  void KillToken();
  tolvi::core::Routine Walk();
  bool walking() const { return !walk_.empty() && isRunning(walk_); }

 private:
  tolvi::core::RoutineHandle walk_;
};

}  // namespace Quelvar::Chowka_Bara
