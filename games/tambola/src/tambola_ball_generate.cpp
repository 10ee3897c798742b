/*
 * Carries a drawn ball from the template to the centre, on to the strip and back into a store of
 * spares. A draw goes through makeBall, which prefers a spare; BallMovement later hands the ball
 * to ballParent and ballInEmptyObjList, and BallsDestroy or DestroyAllBalls gives it back through
 * putAside. The strip is recorded twice, in the object tree that ballsUnder reads and in
 * ballInEmptyObjList, which decides who slides and who leaves. DestroyAllBalls does not touch that
 * list, so a reset needs EmptyList too. The centre pictures run apart from the balls, with all
 * waiting animations sharing one delayed call.
 */
#include "tambola_ball_generate.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tambola_res_hendler.h"
#include "tambola_sound_master.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Tambola {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

// Must stay below the 0.75 that BallMovement uses to tell a shrunk ball from one still shrinking.
constexpr float kStripScale = 0.7f;
constexpr std::string_view kCentreCall = "CentreBallPictures";
constexpr double kMove = 0.4;

bool onBoard(int number) { return number >= 1 && number <= 90; }

// Spares stay active under the centre holder, so the setAside test is what keeps them out of the
// result. The result is a separate list, which lets a caller move balls to another parent while
// going through it.
std::vector<BallPrefab*> ballsUnder(const core::Ref<core::Object>& holder) {
  std::vector<BallPrefab*> out;
  if (!holder) return out;
  for (core::Object* child : holder->children()) {
    if (child->destroying() || !child->activeSelf()) continue;
    auto* ball = child->getComponent<BallPrefab>();
    if (ball != nullptr && !ball->setAside) out.push_back(ball);
  }
  return out;
}

// The end of a new ball's scale-in: its ring runs and its board frame lights.
void ringAndLight(BallPrefab& ball) {
  const float timer = ball.drawnTimer;
  const int number = ball.drawnNumber;
  ball.StartFillAmountAnimation(timer, timer);
  if (!onBoard(number)) return;
  if (auto* screen = TambolaResHendler::instance()) {
    screen->SetDigitsOnBoard(number);
    // The cap keeps the conversion to int in range for a huge timer; a timer of 12.7 passes 12.
    screen->SetDigitHighLight(number, static_cast<int>(std::floor(std::min(timer, 1000.0f))));
  }
}

}  // namespace

std::vector<BallPrefab*> BallGenerate::stripBalls() const { return ballsUnder(ballParent); }
std::vector<BallPrefab*> BallGenerate::centreBalls() const { return ballsUnder(ballInstantiateParent); }

// Gives back a ball under the centre holder, or null when the scene or the template falls short.
// The scale is left to the caller: a spare arrives at 0 and a built ball at the template's own
// size.
BallPrefab* BallGenerate::makeBall(int number, const std::string& colour) {
  if (!ballPrefab || !ballInstantiateParent) {
    core::logError("BallGenerate || the scene has no ball template or centre holder");
    return nullptr;
  }
  // Building a ball from the template is most of a draw's work: a kept one is used first.
  BallPrefab* ball = spareBall();
  if (ball == nullptr) ball = buildBall();
  if (ball == nullptr) return nullptr;
  core::Object* made = &ball->object();
  auto picture = std::find_if(ballSprites.begin(), ballSprites.end(), [&](const auto& s) { return s && s->name() == colour; });
  if (picture != ballSprites.end() && ball->ballPicture) {
    ball->ballPicture->setSprite(*picture);
  } else if (picture == ballSprites.end()) {
    // The colour comes from the message, so only its first 40 characters go into the log.
    core::logWarning("BallGenerate || no ball picture for the colour \"" + colour.substr(0, 40) + "\"; the template's stays");
  }
  made->setName(colour);
  ball->BallData(number);
  return ball;
}

// A number off the board still gets its ball, its ring and the centre animation; only the call-out
// and the board frame are left out. When no ball can be made, nothing else starts.
void BallGenerate::BallGenerated(const RandomBallResponseData& data) {
  BallPrefab* ball = makeBall(data.ballNumber, data.color.str());
  if (ball == nullptr) return;
  CenterBallAnimation(true);
  const int number = data.ballNumber;
  if (!onBoard(number)) core::logError("BallGenerate || BallGenerated || the ball " + std::to_string(number) + " is not on the board");
  if (auto* sound = SoundMaster::instance()) {
    if (onBoard(number)) sound->PlayBall(number);
  }
  // An infinite or NaN timer becomes 0 and a negative one is raised to 0, so ringAndLight only
  // gets a finite value that is not negative.
  const float timer = std::isfinite(data.timer) ? std::max(0.0f, data.timer) : 0.0f;
  ball->transform().setLocalScale({0, 0, 1});
  ball->drawnNumber = number;
  ball->drawnTimer = timer;
  // The tween is the ball's own: it ends with the ball and never calls back after it, so the
  // callback holds the bare pointer (and fits in the function without an allocation).
  tween::scale(ball->transform(), 1.0f, 0.03).setEase(tween::Ease::OutSine).onComplete([ball] { ringAndLight(*ball); });
}

void BallGenerate::BallMovement(BallPrefab& ball) {
  if (!ballParent) return;
  ball.EmptyRing();
  // The callbacks run later and may outlast the ball, so they hold a Ref that can be tested.
  core::Ref<BallPrefab> moving = &ball;
  const core::Vec3 stripAt = ballParent->transform().position();
  tween::move(ball.transform(), stripAt, kMove).setEase(tween::Ease::Linear).onStart([this, moving] {
    // The leaving ball is taken off the list first, so the loop below does not slide it along with
    // the others.
    BallsDestroy();
    for (const auto& other : ballInEmptyObjList) {
      if (!other || other.get() == moving.get()) continue;
      ui::RectTransform* rect = ui::rectOf(&other->object());
      // A ball at rest on the strip has scale 0.7 and steps by 118; one caught at 0.8 while still
      // shrinking steps by 140.
      const float step = other->transform().localScale().x < 0.75f ? 118.0f : 140.0f;
      ui::tweenAnchoredPosition(*rect, {rect->anchoredPosition().x + step, 0}, kMove);
    }
  });
  ballInEmptyObjList.push_back(moving);
  // From here stripBalls reports the ball and centreBalls no longer does, although it has yet to
  // travel.
  ball.object().setParent(ballParent.get(), true);
  tween::scale(ball.transform(), kStripScale, kMove).onComplete([moving] {
    if (moving && moving->ballFillImage) moving->ballFillImage->object().setActive(false);
  });
}

void BallGenerate::BallsDestroy() {
  if (ballInEmptyObjList.size() != kFullStrip) return;
  core::Ref<BallPrefab> oldest = ballInEmptyObjList.front();
  // Off the list before the shrink begins, so the next call cannot pick the same ball. It remains
  // a child of the strip until putAside runs, 0.3 s later.
  ballInEmptyObjList.erase(ballInEmptyObjList.begin());
  if (!oldest) return;
  tween::scale(oldest->transform(), 0.0f, 0.3).onComplete([this, oldest] {
    if (oldest) putAside(*oldest.get());
  });
}

BallPrefab* BallGenerate::buildBall() {
  core::Object* made = core::instantiate(ballPrefab, ballInstantiateParent.get());
  BallPrefab* ball = made != nullptr ? made->getComponent<BallPrefab>() : nullptr;
  if (ball == nullptr) {
    core::logError("BallGenerate || the ball template makes no ball");
    return nullptr;
  }
  // The look must be taken before makeBall changes the picture, because putAside restores every
  // spare to it.
  if (!freshLookKnown_) {
    freshLook_ = ball->look();
    freshLookKnown_ = true;
  }
  return ball;
}

void BallGenerate::onStart() {
  if (!ballPrefab || !ballInstantiateParent) return;
  for (std::size_t i = 0; i < kKeptAtStart; ++i) {
    // buildBall is called directly since makeBall would take back the spare just stored, and the
    // store would never grow past one.
    BallPrefab* ball = buildBall();
    if (ball == nullptr) return;
    putAside(*ball);
  }
}

BallPrefab* BallGenerate::spareBall() {
  while (!spareBalls.empty()) {
    core::Ref<BallPrefab> ball = spareBalls.back();
    spareBalls.pop_back();
    // Entries whose ball was destroyed, taken into use or moved to another parent are dropped for
    // good, and the search goes on with the next one.
    if (!ball || !ball->setAside || ball->object().destroying() || ball->object().parent() != ballInstantiateParent.get()) continue;
    ball->setAside = false;
    ball->object().setAsLastSibling();
    return ball.get();
  }
  return nullptr;
}

void BallGenerate::putAside(BallPrefab& ball) {
  // A ball can be reached twice, by the end of its shrink and by DestroyAllBalls. The setAside
  // test keeps it from being stored twice and then handed out for two draws.
  if (ball.object().destroying() || !ball.object().activeSelf() || ball.setAside) return;
  // A tween still running would go on changing the ball once it is drawn again.
  ball.StopAnimations();
  if (!freshLookKnown_ || !ballInstantiateParent) {
    core::destroy(&ball.object());
    return;
  }
  // Put back as the template made it now, while it leaves, and kept awake at no size: a draw then
  // only brings it to the front and scales it in, as it does a new ball.
  ball.object().setParent(ballInstantiateParent.get(), false);
  ball.setLook(freshLook_);
  ball.transform().setLocalScale({0, 0, 1});
  ball.setAside = true;
  spareBalls.emplace_back(&ball);
}

// The name ties callLater and cancel to this operation.
BallGenerate::BallGenerate() { registerOperation(std::string(kCentreCall), [this] { showDueCentrePictures(); }); }

void BallGenerate::CenterBallAnimation(bool isDelay) {
  if (destroyed() || !object().activeInHierarchy()) {
    core::logWarning("BallGenerate || CenterBallAnimation || the object is inactive; no animation");
    return;
  }
  core::Engine& e = engine();
  const double due = e.gameTime() + (isDelay ? kCenterBallDelay : 0);
  centreAnimations_.push_back({due, e.frameCount() + 1, 0});
  // With a call pending for 109, a ball drawn at 103 is due at 112 and only adds its entry; the
  // running call arms the next one. With none pending the stored time is infinity, so any due time
  // arms one.
  if (due < centreCallFor_) armCentreCall(due);
}

void BallGenerate::showDueCentrePictures() {
  // The call has just fired, so nothing is pending. A stale time here would keep
  // CenterBallAnimation from arming a new call.
  centreCallFor_ = std::numeric_limits<double>::infinity();
  // Hidden and shown again between two pictures: the animations ended when it was hidden.
  if (!object().activeInHierarchy()) {
    stopCentreAnimations();
    return;
  }
  core::Engine& e = engine();
  const double now = e.gameTime();
  const std::uint64_t frame = e.frameCount();
  // In start order, as routines resume.
  for (CentreAnimation& a : centreAnimations_) {
    // Each animation shows at most one picture per run, and its next wait counts from now. A long
    // frame therefore delays the later pictures and skips none.
    if (frame < a.notBeforeFrame || now < a.due) continue;
    if (a.next < centerBallSprites.size() && centerBall) centerBall->setSprite(centerBallSprites[a.next]);
    ++a.next;
    a.due = now + kCenterBallFrame;
    a.notBeforeFrame = frame + 1;
  }
  // An animation ends with its last picture (its last wait shows nothing).
  std::erase_if(centreAnimations_, [&](const CentreAnimation& a) { return a.next >= centerBallSprites.size() && a.next > 0; });
  if (centreAnimations_.empty()) return;
  double first = centreAnimations_.front().due;
  for (const CentreAnimation& a : centreAnimations_) first = std::min(first, a.due);
  armCentreCall(first);
}

void BallGenerate::armCentreCall(double due) {
  // At most one call is pending, so the earlier one is withdrawn before its replacement is armed.
  if (std::isfinite(centreCallFor_)) cancel(kCentreCall);
  const double now = engine().gameTime();
  // The call comes no later than `due` (the pictures check their own times, exactly), and a call
  // re-armed inside its own run is never due again in that same run.
  double delay = due - now;
  // Rounding can put now + delay slightly past due; each pass takes off the excess, and four
  // passes bound the work.
  for (int i = 0; i < 4 && delay > 0 && now + delay > due; ++i) delay -= (now + delay) - due;
  if (delay > 0 && now + delay > due) delay = 0;  // then it looks again in the next frame
  // Catches a due time already past, such as now 10 and due 8, and a delay too small to change now
  // at all.
  if (!(now + delay > now)) delay = 0;
  callLater(kCentreCall, delay);
  centreCallFor_ = due;
}

void BallGenerate::stopCentreAnimations() {
  centreAnimations_.clear();
  if (std::isfinite(centreCallFor_)) cancel(kCentreCall);
  centreCallFor_ = std::numeric_limits<double>::infinity();
}

void BallGenerate::onDisable() {
  // Disabling just this component on an object that is still active leaves the animations running.
  if (!object().activeInHierarchy()) stopCentreAnimations();
}

void BallGenerate::ShowFirstCenterBallPicture() {
  if (centerBall && !centerBallSprites.empty()) centerBall->setSprite(centerBallSprites.front());
}

void BallGenerate::DestroyAllBalls() {
  // The spares already under the centre holder are skipped by ballsUnder, and a missing holder
  // simply yields no balls.
  for (const core::Ref<core::Object>& holder : {ballParent, ballInstantiateParent}) {
    for (BallPrefab* ball : ballsUnder(holder)) putAside(*ball);
  }
  rejoinCurrentBall.reset();
}

void BallGenerate::OnRejoinGeneratedBall(const std::vector<RandomNumber>& randomNumbers) {
  if (randomNumbers.empty()) return;
  const std::size_t positions = rejoinBallPositions.size();
  // Entry 0 is the current ball, so seven entries mean six earlier ones. With four strip
  // positions, entries 1 to 4 are kept and 5 and 6 left out.
  std::size_t earlier = randomNumbers.size() - 1;
  if (earlier > positions) {
    core::logError("BallGenerate || OnRejoinGeneratedBall || " + std::to_string(earlier) + " earlier balls for " +
                   std::to_string(positions) + " strip positions; the oldest are left out");
    earlier = positions;
  }
  std::vector<BallPrefab*> placed(earlier + 1, nullptr);  // by entry
  // Going from the oldest entry to the newest fills ballInEmptyObjList oldest first, the order
  // BallsDestroy relies on when it takes the front. The index is unsigned, so it is tested before
  // it is lowered.
  for (std::size_t entry = earlier + 1; entry-- > 0;) {
    const RandomNumber& n = randomNumbers[entry];
    BallPrefab* ball = makeBall(n.ballNumber, n.color.str());
    if (ball == nullptr) return;
    ball->transform().setLocalScale({1, 1, 1});
    if (entry == 0) {
      rejoinCurrentBall = ball;
      const float timer = std::isfinite(n.timer) ? n.timer : 0.0f;
      // A timer that is not finite was turned into 0 above, so such a ball also goes straight to
      // the strip.
      if (timer <= kStraightIntoTheStrip) {
        ball->EmptyRing();
        BallMovement(*ball);
      } else {
        ball->StartFillAmountAnimation(kRejoinRingSeconds, timer);
      }
      break;
    }
    ball->EmptyRing();
    ballInEmptyObjList.emplace_back(ball);
    placed[entry] = ball;
  }
  for (std::size_t k = 1; k <= earlier; ++k) {
    BallPrefab* ball = placed[k];
    if (ball == nullptr || !ballParent) continue;
    ball->object().setParent(ballParent.get(), false);
    // Entry 1, the latest of the earlier balls, takes position 0.
    ui::rectOf(&ball->object())->setAnchoredPosition({rejoinBallPositions[k - 1], 0});
    ball->transform().setLocalScale({kStripScale, kStripScale, 1});
  }
  // Oldest first among the strip's children.
  for (std::size_t k = earlier; k >= 1; --k) {
    if (placed[k] != nullptr) placed[k]->object().setAsLastSibling();
  }
}

}  // namespace Tambola
