#pragma once
// A dice of the tutorial: a tap rolls it (the roll sound through the sound manager, 24 frames
// 0.01 s apart), then the effects source stops, and 0.1 s later the face fixed for it shows and
// the tutorial's step reacts. The dice takes no taps after its first roll.

#include <memory>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace LudoClassic {

class FTUEManager;

class DiceAnimationForFTUEPanel : public tolvi::core::Component {
 public:
  static constexpr int kLastFrame = 23;
  static constexpr double kFrameTime = 0.01;

  tolvi::ui::Image* dice = nullptr;
  int diceNumber = 1;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> diceAnimtion;  // at least 24 frames
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> diceList;      // face n at n - 1
  FTUEManager* ftueManager = nullptr;
  tolvi::core::Object* arrowFirstStep = nullptr;
  int framesShown = 0;

  void OnClick();
  void DiceAnimationStart();
  bool rolling() const { return isRunning(roll_); }

 private:
  tolvi::core::Routine DiceRoll();
  tolvi::core::RoutineHandle roll_;
};

}  // namespace LudoClassic
