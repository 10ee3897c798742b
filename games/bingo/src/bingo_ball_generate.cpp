/*
 * Makes the called balls and moves them from the launcher to the strip and, from a full strip, to
 * the exit point. A new ball scales in and starts its ring; when the ring runs out, the ball calls
 * back into `BallMovement`, which adds it to the strip list and, as its move starts, sends off the
 * oldest ball and shifts the rest. The rejoin and game-finished paths build the balls from a
 * record list and set their places without tweens. `ballInEmptyObjList` holds the strip balls in
 * slot order, and `ResetBalls` must empty it together with the scene objects, because slots are
 * counted from its start.
 */
#include "bingo_ball_generate.h"

#include "bingo_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;
using SendBall = SendBallReponseClass::SendBallResponseData;

namespace {

// Strip balls can be destroyed in the middle of a slide, so for them the tweens are ended before
// the object goes.
void destroyChildren(core::Object* parent, bool killTweens) {
  if (parent == nullptr) return;
  for (core::Object* child : parent->children()) {
    if (killTweens) tween::killTarget(child);
    core::destroyImmediate(child);
  }
}

// The count includes the ball in play, so five records mean four strip balls. With the step of
// -177 they stand at 272, 95, -82 and -259, so for counts 2 to 5 the last of them ends at about
// -260.
float rejoinStartX(std::size_t count) {
  switch (count) {
    case 2: return -260;
    case 3: return -82;
    case 4: return 95;
    case 5: return 272;
    default: return 0;
  }
}

}  // namespace

std::shared_ptr<ui::Sprite> BallGenerate::BallSpriteChange(std::string_view ballType) const {
  if (ballType == "B") return redBall;
  if (ballType == "I") return yellowBall;
  if (ballType == "N") return greenBall;
  if (ballType == "G") return blueBall;
  if (ballType == "O") return purpleBall;
  return nullptr;
}

// Returns null when the factory or the parent is missing or the factory makes nothing, so each
// caller checks the result before using the ball.
BallPrefab* BallGenerate::make(core::Object* parent, const SendBall& data) {
  if (!ballPrefab || parent == nullptr) return nullptr;
  BallPrefab* ball = ballPrefab(parent);
  if (ball == nullptr) return nullptr;
  ball->BallData(data, BallSpriteChange(data.ballType.str()));
  return ball;
}

BallPrefab* BallGenerate::BallGenerated(const SendBall& data) {
  BallPrefab* ball = make(ballInstantiateParent.get(), data);
  if (ball == nullptr) return nullptr;
  sendBallObj = &ball->object();
  if (auto* manager = GameManager::Instance()) manager->ballPrefabScript = ball;
  ball->transform().setLocalScale({0, 0, 1});
  // The ball can be destroyed before the scale-in ends, for example by `ResetBalls`; the Ref then
  // tests false and no ring is started.
  core::Ref<BallPrefab> held = ball;
  tween::scale(ball->transform(), 1.0f, kScaleIn).setEase(tween::Ease::OutSine).onComplete([held] {
    if (held) held->StartFillAmountAnimation(true);
  });
  return ball;
}

// Reached from the end of the ring routine, from `ResumeBall` and from a rejoin with almost no
// time left. Without a strip parent nothing happens and the ball stays where it is.
void BallGenerate::BallMovement(BallPrefab& moveMe) {
  if (!ballParent) return;
  moveMe.EmptyRing();
  if (moveMe.ballFillImage) moveMe.ballFillImage->object().setActive(false);
  core::Ref<BallPrefab> held = &moveMe;
  ballInEmptyObjList.emplace_back(held);
  // The new parent is set before the move starts, so the child count that `BallUpAnimation` tests
  // already includes the arriving ball: four strip balls plus this one make five.
  moveMe.object().setParent(ballParent.get(), true);
  tween::scale(moveMe.transform(), kStripScale, kMove).onComplete([held] {
    if (held && held->ballFillImage) held->ballFillImage->object().setActive(false);
  });
  // The arriving ball lands on the strip origin shifted with the others: the first slot.
  tween::localMove(moveMe.transform(), {kStripStep, 0, 0}, kMove).setEase(tween::Ease::Linear).onStart([this, held] {
    // Runs before the shift loop so that the leaving ball is already off the list; otherwise it
    // would be pushed right while it flies to the exit.
    BallUpAnimation();
    for (auto& ball : ballInEmptyObjList) {
      // The arriving ball is in the list too, but its own move already takes it to x 180; a second
      // move would fight with that one.
      if (!ball || ball.get() == held.get()) continue;
      auto* rect = ui::rectOf(&ball->object());
      ui::tweenAnchoredPosition(*rect, {rect->anchoredPosition().x + kStripStep, 0}, kMove);
    }
  });
}

void BallGenerate::BallUpAnimation() {
  if (!ballParent || ballParent->childCount() != kStripChildren) return;
  core::Object* first = ballParent->children().front();
  // Takes the leaving ball off the list and, in the same pass, drops entries whose ball no longer
  // exists.
  std::erase_if(ballInEmptyObjList, [first](const core::Ref<BallPrefab>& b) { return !b || &b->object() == first; });
  if (!destroyTransform) {
    core::destroy(first);
    return;
  }
  // A slide still running from an earlier arrival would pull against the flight to the exit.
  tween::killTarget(first);
  // The flight and the shrink take 0.3 s each, so 0.6 s pass before the destroy. A reset can
  // remove the ball or the exit point in that time, hence the Refs and the checks at each stage.
  core::Ref<core::Object> leaving = first;
  core::Ref<core::Object> exit = destroyTransform;
  tween::move(first->transform(), destroyTransform->transform().position(), kMove).onComplete([leaving, exit] {
    if (!leaving) return;
    tween::scale(leaving->transform(), 0.0f, kMove).onComplete([leaving, exit] {
      if (!leaving) return;
      if (exit) leaving->setParent(exit.get(), true);
      core::destroy(leaving.get());
    });
  });
}

void BallGenerate::ResumeBall(BallPrefab& ball, float remaining) {
  // The ring routine reads its start from the record, so the new time has to be stored before the
  // ring is restarted. The total stays: 3 s left of 10 s starts the ring at 0.3.
  ball.sendBallResponseOnBall.remainingTime = remaining;
  if (remaining <= kResumeAtOnce) {
    ball.EmptyRing();
    BallMovement(ball);
    return;
  }
  ball.StartFillAmountAnimation(true);
}

void BallGenerate::OnRejoinGeneratedBall(const std::vector<SendBall>& sendBallList, bool activePower) {
  // Walks from the last record to the first, because record 0 is the ball in play and the others
  // belong to the strip. Three records give i = 2, 1, 0; an empty list skips the loop, since i is
  // tested before it is lowered.
  for (std::size_t i = sendBallList.size(); i-- > 0;) {
    BallPrefab* ball = make(ballInstantiateParent.get(), sendBallList[i]);
    if (ball == nullptr) return;
    rejoinSendBallObj = &ball->object();
    ball->transform().setLocalScale({1, 1, 1});
    if (i != 0) {
      ball->EmptyRing();
      if (ballParent) ball->object().setParent(ballParent.get(), true);
      ballInEmptyObjList.emplace_back(ball);
      continue;
    }
    if (auto* manager = GameManager::Instance()) manager->ballPrefabScript = ball;
    // With `activePower` set, a ball whose time is almost over is kept at the launcher instead of
    // going into the strip.
    if (ball->sendBallResponseOnBall.remainingTime <= kResumeAtOnce && !activePower) {
      ball->EmptyRing();
      BallMovement(*ball);
    } else {
      ball->StartFillAmountAnimation(true);
    }
  }
  BallPositionAtRejoin(sendBallList);
}

// The slot comes from the index in the whole list. An entry whose ball is gone is skipped but
// still uses up its slot, and entries from an earlier layout would push the new ones along.
void BallGenerate::placeStrip(float startX, float step) {
  for (std::size_t k = 0; k < ballInEmptyObjList.size(); ++k) {
    auto& ball = ballInEmptyObjList[k];
    if (!ball) continue;
    if (ballParent) ball->object().setParent(ballParent.get(), true);
    // A tween still running would overwrite the position and scale set here.
    tween::killTarget(&ball->object());
    ui::rectOf(&ball->object())->setAnchoredPosition({startX + step * static_cast<float>(k), 0});
    ball->transform().setLocalScale({kStripScale, kStripScale, 1});
  }
}

void BallGenerate::BallPositionAtRejoin(const std::vector<SendBall>& sendBallListA) {
  placeStrip(rejoinStartX(sendBallListA.size()), -kRejoinStep);
}

// These balls are made directly under the strip, with no launcher ball and no running ring. They
// go left to right in list order: -260, -83, 94, 271 and so on.
void BallGenerate::OnGameFinished(const std::vector<SendBall>& sendBall) {
  for (const SendBall& data : sendBall) {
    BallPrefab* ball = make(ballParent.get(), data);
    if (ball == nullptr) return;
    ball->EmptyRing();
    ballInEmptyObjList.emplace_back(ball);
  }
  placeStrip(-260, kRejoinStep);
}

void BallGenerate::ResetBalls() {
  // The two remembered balls may be at the launcher or already in the strip, so they are destroyed
  // by reference first; the sweeps below take what is left under both parents.
  if (sendBallObj) core::destroyImmediate(sendBallObj.get());
  if (rejoinSendBallObj) core::destroyImmediate(rejoinSendBallObj.get());
  sendBallObj = nullptr;
  rejoinSendBallObj = nullptr;
  destroyChildren(ballInstantiateParent.get(), false);
  destroyChildren(ballParent.get(), true);
  ballInEmptyObjList.clear();
}

}  // namespace Bingo
