#pragma once
// The called balls: the ball in play at the launcher, the strip of the latest balls and the exit
// point the oldest one flies to.
//
// Rules:
// - A SEND_BALL makes a ball at the launcher (scale 0 to 1 in 0.03 s, out-sine), then its ring
//   runs; it becomes the ball in play. An earlier ball still at the launcher keeps its own ring.
// - Into the strip: the ring hidden, a 0.3-s linear move to the strip origin while it scales to
//   0.85; as the move starts, the oldest of five strip balls leaves for the exit point (0.3 s),
//   shrinks (0.3 s) and is destroyed, and every strip ball moves 180 to the right (0.3 s).
// - Pictures by letter: B red, I yellow, N green, G blue, O purple, anything else none.
// - The rejoin layouts (`OnRejoinGeneratedBall`, `BallPositionAtRejoin`, `OnGameFinished`) place
//   the strip balls at once: start x by count (2: -260, 3: -82, 4: 95, 5: 272, else 0) less
//   177 per ball, or -260 plus 177 per ball for a finished game.
// - `ResetBalls` destroys the ball in play, the launcher's and the strip's balls.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "bingo_ball_prefab.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/sprite.h"

namespace Bingo {

class BallGenerate : public tolvi::core::SingleComponent<BallGenerate, tolvi::core::InstancePolicy::LastWins> {
 public:
  static BallGenerate* Instance() { return current(); }
  static constexpr double kScaleIn = 0.03;
  static constexpr double kMove = 0.3;
  static constexpr float kStripScale = 0.85f;
  static constexpr float kStripStep = 180;
  static constexpr float kRejoinStep = 177;
  static constexpr int kStripChildren = 5;
  static constexpr float kResumeAtOnce = 0.03f;

  // Makes one ball object under the parent with its BallPrefab.
  std::function<BallPrefab*(tolvi::core::Object* parent)> ballPrefab;
  tolvi::core::Ref<tolvi::core::Object> ballInstantiateParent, ballParent, destroyTransform;
  std::shared_ptr<tolvi::ui::Sprite> redBall, yellowBall, greenBall, blueBall, purpleBall;
  std::vector<tolvi::core::Ref<BallPrefab>> ballInEmptyObjList;
  tolvi::core::Ref<tolvi::core::Object> sendBallObj, rejoinSendBallObj;

  BallPrefab* BallGenerated(const SendBallReponseClass::SendBallResponseData& data);
  void BallMovement(BallPrefab& moveMe);
  void BallUpAnimation();
  // The ball in play goes on with `remaining` seconds (at most 0.03: straight into the strip).
  void ResumeBall(BallPrefab& ball, float remaining);
  void OnRejoinGeneratedBall(const std::vector<SendBallReponseClass::SendBallResponseData>& sendBallList, bool activePower);
  void BallPositionAtRejoin(const std::vector<SendBallReponseClass::SendBallResponseData>& sendBallListA);
  void OnGameFinished(const std::vector<SendBallReponseClass::SendBallResponseData>& sendBall);
  std::shared_ptr<tolvi::ui::Sprite> BallSpriteChange(std::string_view ballType) const;
  void ResetBalls();

 private:
  BallPrefab* make(tolvi::core::Object* parent, const SendBallReponseClass::SendBallResponseData& data);
  void placeStrip(float startX, float step);
};

}  // namespace Bingo
