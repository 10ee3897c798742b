#pragma once
// The drawn balls: the new ball at the centre with its call-out, ring and board frame, the strip
// of recent balls, the centre-ball animation, and the balls of a rejoin snapshot.
//
// Rules:
// - A new ball is made under the centre holder with the picture named by its colour (the
//   template's picture when none is), named by the colour, scaled up in 0.03 s (out-sine); then
//   its ring runs for `timer` seconds and its board frame lights and pulses once per whole second
//   of `timer`. A number outside 1..90 has no call-out and no board frame (logged).
// - An empty ring sends the ball into the strip: it moves to the strip's origin in 0.4 s (linear)
//   and shrinks to 0.7; as the move starts the oldest of exactly five strip balls shrinks away
//   and the other strip balls slide right, by 118 when already shrunk (scale below 0.75), else by
//   140. The strip so keeps four balls.
// - The centre-ball animation shows its pictures 0.05 s apart, after 9 s of game time for a new
//   ball, at once after the countdown; each call runs its own. Its waits are a routine's (game
//   time, the first frame at or past the time, never the frame it began in) and it ends when the
//   object goes inactive, as a routine of this component would; one delayed call drives every
//   running animation, so a ball whose predecessor's animation is still waiting only notes its
//   start.
// - Rejoin balls, from the last entry to the first: the current ball (entry 0) goes straight into
//   the strip when its `timer` is 0.03 s or less, else runs a ring of 10 s from `timer`; earlier
//   balls sit in the strip at `rejoinBallPositions` (nearest first), at 0.7. Earlier balls beyond
//   the positions are logged and left out (the oldest ones); the rest of the snapshot goes on.
// - Balls that leave the table (shrunk off the strip, or cleared by the reset) are kept under the
//   centre holder at scale 0 (active, so a draw wakes nothing), their tweens killed and put back
//   as the template made them; a draw takes one before making a new ball. The scene's start makes
//   `kKeptAtStart` of them, what a game's strip and centre hold at once, so that draws make none.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tambola_ball_prefab.h"
#include "tambola_message_records.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/sprite.h"

namespace Tambola {

class BallGenerate : public tolvi::core::SingleComponent<BallGenerate, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr std::size_t kFullStrip = 5;
  static constexpr std::size_t kKeptAtStart = kFullStrip + 1;
  static constexpr float kRejoinRingSeconds = 10;
  static constexpr float kStraightIntoTheStrip = 0.03f;
  static constexpr double kCenterBallDelay = 9;
  static constexpr double kCenterBallFrame = 0.05;

  BallGenerate();

  static BallGenerate* instance() { return current(); }

  tolvi::core::Template ballPrefab;
  tolvi::core::Ref<tolvi::core::Object> ballInstantiateParent, ballParent;
  std::vector<tolvi::core::Ref<BallPrefab>> ballInEmptyObjList;
  std::vector<float> rejoinBallPositions;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> ballSprites, centerBallSprites;
  tolvi::core::Ref<tolvi::ui::Image> centerBall;
  // The current ball of a rejoin snapshot.
  tolvi::core::Ref<BallPrefab> rejoinCurrentBall;
  // Hidden balls for the next draws.
  std::vector<tolvi::core::Ref<BallPrefab>> spareBalls;

  void BallGenerated(const RandomBallResponseData& data);
  void BallMovement(BallPrefab& ball);
  void BallsDestroy();
  void CenterBallAnimation(bool isDelay);
  void OnRejoinGeneratedBall(const std::vector<RandomNumber>& randomNumbers);

  // The table reset's parts.
  void EmptyList() { ballInEmptyObjList.clear(); }
  void DestroyAllBalls();
  void ShowFirstCenterBallPicture();

  // Balls on the strip and at the centre, as the tree holds them.
  std::vector<BallPrefab*> stripBalls() const;
  std::vector<BallPrefab*> centreBalls() const;
  // Centre-ball animations still to show a picture.
  std::size_t centreAnimationsRunning() const { return centreAnimations_.size(); }

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  BallPrefab* makeBall(int number, const std::string& colour);
  BallPrefab* spareBall();
  BallPrefab* buildBall();
  void putAside(BallPrefab& ball);

  // The first ball made, as the template left it.
  BallPrefab::Look freshLook_;
  bool freshLookKnown_ = false;

  // One running centre-ball animation: its next picture, due at `due` (game time) and not in a
  // frame before `notBeforeFrame`.
  struct CentreAnimation {
    double due;
    std::uint64_t notBeforeFrame;
    std::size_t next;
  };
  std::vector<CentreAnimation> centreAnimations_;
  // The due time the pending delayed call was armed for (infinity: none pending).
  double centreCallFor_ = std::numeric_limits<double>::infinity();
  void showDueCentrePictures();
  void armCentreCall(double due);
  void stopCentreAnimations();
};

}  // namespace Tambola
