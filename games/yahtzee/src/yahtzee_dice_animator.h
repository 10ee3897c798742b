#pragma once
// One die's roll animation: the die at (1.3, 1.3, 1), one frame every 0.01 s of real time, back to
// full size after the last. The rolled value's face replaces frame 23 before the animation shows
// it; a value that comes after frame 23 was shown is shown at once.

#include <functional>
#include <memory>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"

namespace Yahtzee {

class Yahtzee_Dice_Animator : public tolvi::core::Component {
 public:
  static constexpr std::size_t kFaceFrame = 23;
  static constexpr double kFrameSeconds = 0.01;

  std::vector<std::shared_ptr<tolvi::ui::Sprite>> Dice_AnimSprite;
  tolvi::ui::Image* face = nullptr;

  // Starts the animation; `ended` runs after the last frame, `settled` 0.1 s of real time later.
  void Dice_Animation(std::function<void()> ended, std::function<void()> settled);
  // The rolled value's face: it stands in for frame 23.
  void SetRolledFace(std::shared_ptr<tolvi::ui::Sprite> sprite);
  bool running() const { return running_; }
  // The frame shown last (-1 before the first).
  int shownFrame() const { return shown_; }

 private:
  std::shared_ptr<tolvi::ui::Sprite> frame(std::size_t i) const;
  std::shared_ptr<tolvi::ui::Sprite> rolled_;
  tolvi::core::RoutineHandle routine_;
  bool running_ = false;
  int shown_ = -1;
};

}  // namespace Yahtzee
