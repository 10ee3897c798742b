#pragma once
// The dice of one seat view. The own press asks the server for a roll; every client rolls the turn
// seat's dice on the server's word: 23 frames 0.02 s apart, the face of the value the turn start
// announced, and 0.1 s later the hand-over to the game state, which highlights the picks.
//
// Rules:
// - A new start during a roll starts the frames again; a new turn ends a roll still running, so
//   an old roll never hands its value over into the next turn.
// - A face below 1 or above the faces given shows nothing and hands nothing over (logged when
//   above).

#include <functional>
#include <memory>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace LudoClassic {

class DiceAnimation : public tolvi::core::Component {
 public:
  static constexpr int kFrames = 23;

  tolvi::ui::Image* dice = nullptr;
  // The face's number, for a scene whose faces are no pictures.
  tolvi::ui::Text* faceText = nullptr;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> diceAnimtion;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> diceList;
  int diceNumber = 0;
  // Frames shown by the running or last roll, and the face shown last (0: none).
  int framesShown = 0;
  int faceShown = 0;

  std::function<void()> pressed;
  std::function<int()> announcedValue;               // the receiver's `diceValue`
  std::function<void(int value, int seat)> handOver;  // the game state's pick highlight

  void OnPress();
  void DiceAnimationStart(int value, int seat);
  void ShowFace(int face);
  bool rolling() const { return isRunning(roll_); }
  // Ends a running roll, or one about to start, without its face or hand-over (a new turn has
  // started).
  void StopRoll() {
    ++rollsStopped_;
    stopRoutine(roll_);
  }

 private:
  tolvi::core::Routine DiceRoll(int value, int seat);

  tolvi::core::RoutineHandle roll_;
  int rollsStopped_ = 0;
};

}  // namespace LudoClassic
