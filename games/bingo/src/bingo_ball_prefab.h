#pragma once
// One called ball: its letter, number, picture and the ring that empties over its time.
//
// Rules:
// - The ring starts at remainingTime / totalTime and goes down by frame time / totalTime each
//   frame; when it reaches 0 the ball moves into the strip. A ball whose ring starts at 0 or less
//   (or whose total time is not above 0) stays at the launcher.
// - `StopBallFillImageTimer` pauses the ring where it is; `StartFillAmountAnimation` restarts it
//   from the record.

#include <memory>

#include "bingo_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class BallPrefab : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> ballTypeText, ballNumberText;
  tolvi::core::Ref<tolvi::ui::Image> ballColorImage, ballFillImage;
  SendBallReponseClass::SendBallResponseData sendBallResponseOnBall;

  void BallData(const SendBallReponseClass::SendBallResponseData& data, std::shared_ptr<tolvi::ui::Sprite> ballSprite);
  void StartFillAmountAnimation(bool isRejoin);
  void StopBallFillImageTimer();
  bool ringRunning() const;
  float fill() const;
  // The ring shows 0.
  void EmptyRing();

 private:
  tolvi::core::Routine BallFillImageTimerA();
  tolvi::core::RoutineHandle ring_;
};

}  // namespace Bingo
