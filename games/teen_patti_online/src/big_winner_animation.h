#pragma once
// The big-winner picture's frames: each entry of the list shown `m_FrameTime` s of real time (an
// empty entry keeps the frame before), then "BIG WINNER ANIM OVER" and the image off. A new play
// replaces the running one; the reset turns the image off at once.

#include <memory>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Image;
class Sprite;
}  // namespace tolvi::ui

namespace TeenPatti {

class BigWinnerAnimation : public tolvi::core::SingleComponent<BigWinnerAnimation, tolvi::core::InstancePolicy::LastWins> {
 public:
  static BigWinnerAnimation* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Image> imageToUpdate;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> m_ImageSequences;
  float m_FrameTime = 0.025f;

  void PlayWinnerAnimation(tolvi::ui::Image* inImage, std::vector<std::shared_ptr<tolvi::ui::Sprite>> inSequences);
  void Play() { PlayWinnerAnimation(imageToUpdate.get(), m_ImageSequences); }
  void ResetDataOnRound();
  bool playing() const { return isRunning(m_SequenceRoutine); }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  tolvi::core::RoutineHandle m_SequenceRoutine;
};

}  // namespace TeenPatti
