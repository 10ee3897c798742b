/*
 * Plays a reported move of a pawn from the first step to the landing, and keeps its position
 * number and its place in a box in step. StartTokenMovementAnimation runs the Walk routine, which
 * raises tokenCurrentPosition cell by cell and then calls EndOfMove; from there the pawn slides
 * down a snake, climbs a ladder or stays on its cell, and a kill is carried out after that. The
 * pawn leaves its old box before its position changes and joins the new box on arrival. Picking is
 * separate: isMovementAble and the manager's shared gamePlayStatus decide whether a click is sent.
 */
#include "duz_token.h"

#include <cmath>

#include "duz_box_property.h"
#include "duz_event_manager.h"
#include "duz_game_manager.h"
#include "duz_player_controller.h"
#include "duz_snake.h"
#include "duz_toast_message_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kTag = "DUZ_MARLO_TOLVI_Token || ";
constexpr float kTilt = 20;

core::Vec3 worldOf(core::Object* object) { return object->transform().position(); }

// Null also stands for "no manager", so callers need one check for both cases; MoveToken and
// SwallowToken use it as their off-the-board test.
DUZ_MARLO_TOLVI_BoxProperty* boxAt(int position) {
  auto* manager = gameManager();
  return manager != nullptr ? manager->BoxAt(position) : nullptr;
}

// Opaque white, fading out over 0.5 s.
void glow(DUZ_MARLO_TOLVI_BoxProperty* box) {
  // The running fade has to go before the colour is set, or it would keep dimming the box that was
  // just made opaque.
  if (box == nullptr || box->blink == nullptr) return;
  tween::killTarget(*box->blink);
  box->blink->setColor(core::Color::white());
  ui::fade(*box->blink, 0, 0.5).setEase(tween::Ease::OutSine);
}

float distance(core::Vec3 a, core::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

core::Quat tilt(core::Vec3 euler) { return core::Quat::euler(euler); }

}  // namespace

// The handlers capture a raw `this` and are registered under it, so onDisable has to leave both
// events; otherwise they could run on a pawn that no longer exists.
void DUZ_MARLO_TOLVI_Token::onEnable() {
  DUZ_MARLO_TOLVI_GameManager::OnTokenAnimation.join(this, [this](bool animate) { StartTokenAnimation(animate); });
  DUZ_MARLO_TOLVI_GameManager::SetTokenLayer.join(this, [this] { SetTokenLayer(); });
}

void DUZ_MARLO_TOLVI_Token::onDisable() {
  DUZ_MARLO_TOLVI_GameManager::OnTokenAnimation.leave(this);
  DUZ_MARLO_TOLVI_GameManager::SetTokenLayer.leave(this);
}

bool DUZ_MARLO_TOLVI_Token::IsLocal() const {
  auto* manager = gameManager();
  return manager != nullptr && playerController != nullptr && playerController->seatIndex == manager->thisPlayerSeatIndex;
}

// ---- Pulse, layer and pick ------------------------------------------------------------------

void DUZ_MARLO_TOLVI_Token::StartTokenAnimation(bool isAnimate) {
  // The pulse acts on the first child, not on the pawn's own transform, which the walk and the box
  // scale. A stop request is honoured even when the pawn is no longer movable.
  core::Object* pulse = object().child(0);
  if (!isAnimate) {
    if (tokenAnimation.isActive()) {
      tokenAnimation.kill();
      // The kill can land anywhere between the rest size and 1.2, so the size saved at the start
      // is put back.
      if (pulse != nullptr) pulse->transform().setLocalScale(pulseScale_);
    }
    tokenAnimation = {};
    if (border != nullptr) border->setActive(false);
    return;
  }
  // The start event reaches all enabled pawns; this check picks out the movable ones, so
  // isMovementAble must be set before the event is raised.
  if (!isMovementAble || pulse == nullptr) return;
  if (border != nullptr) border->setActive(true);
  // A second start must not get past here: it would save a half-grown scale as the rest size, and
  // the pawn would stay enlarged after the stop.
  if (tokenAnimation.isActive()) return;
  pulseScale_ = pulse->transform().localScale();
  // A random delay of up to 0.3 s keeps several movable pawns from pulsing in unison.
  const double delay = core::Random::shared().floatRange(0, 0.3f);
  tokenAnimation = tween::scale(pulse->transform(), 1.2f, 0.3)
                       .setEase(tween::Ease::OutSine)
                       .setDelay(delay)
                       .setLoops(-1, tween::LoopType::Yoyo);
}

void DUZ_MARLO_TOLVI_Token::SetTokenLayer() {
  // Movable pawns are drawn one order above the others, so they stay visible where pawns overlap.
  // The order is computed when the event fires, not when isMovementAble changes.
  if (canvas != nullptr) canvas->setSortingOrder(isMovementAble ? 4 : 3);
}

void DUZ_MARLO_TOLVI_Token::OnTokenClick() {
  auto* manager = gameManager();
  if (manager == nullptr || !isMovementAble || manager->gamePlayStatus != GamePlayStatus::PlayerMovement) return;
  if (manager->eventManager != nullptr) manager->eventManager->SendMoveToken(tokenIndex);
  // The status belongs to the manager, so this closes the pick for the other pawns too, not just
  // for this one.
  manager->gamePlayStatus = GamePlayStatus::PassTurn;
}

// ---- The walk -------------------------------------------------------------------------------

core::Vec3 DUZ_MARLO_TOLVI_Token::GetRotateVector(const DUZ_MARLO_TOLVI_BoxProperty* wayPoint) {
  if (wayPoint == nullptr) return {0, 0, 0};
  switch (wayPoint->tokenRotateSide) {
    case TokenRotateSide::Left: return {0, 0, kTilt};
    case TokenRotateSide::Right: return {0, 0, -kTilt};
    case TokenRotateSide::None: break;
  }
  return {0, 0, 0};
}

void DUZ_MARLO_TOLVI_Token::StartTokenMovementAnimation(const MoveTokenModel& move) {
  // The handle holds one routine; without the stop, an unfinished earlier walk would go on
  // changing the same position and transform.
  stopRoutine(walk_);
  walk_ = startRoutine(Walk(move));
}

// The move is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first suspension.
core::Routine DUZ_MARLO_TOLVI_Token::Walk(MoveTokenModel move) {
  auto* manager = gameManager();
  if (manager == nullptr) co_return;
  // The dice value is copied, so a later change in the manager does not lengthen or shorten a walk
  // under way.
  moveStep = manager->diceValue;
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(this);
  core::Transform& self = object().transform();
  // The tilt towards the first cell is animated here; it also covers a pawn leaving home, for
  // which the loop sets no tilt until it has reached cell 1.
  if (DUZ_MARLO_TOLVI_BoxProperty* first = boxAt(tokenCurrentPosition + 1)) {
    object().setParent(&first->object(), true);
    self.setLocalScale({1, 1, 1});
    tween::killTarget(self);
    tween::rotate(self, GetRotateVector(first), 0.2).setEase(tween::Ease::InBack);
  }
  int steps = 0;
  tween::Tween step;
  // Both limits count: a pawn on 97 with a dice value of 5 steps to 98, 99 and 100 and ends after
  // three steps.
  while (steps < moveStep && tokenCurrentPosition < kCells) {
    DUZ_MARLO_TOLVI_BoxProperty* next = boxAt(tokenCurrentPosition + 1);
    if (next == nullptr) break;
    const core::Vec3 target = worldOf(&next->object());
    // Position 0 has no cell behind it to light. On the board this runs again each frame, so the
    // cell being left stays bright during the step and starts to fade once the pawn has moved on.
    if (tokenCurrentPosition >= 1) {
      glow(boxAt(tokenCurrentPosition));
      self.setRotation(tilt(GetRotateVector(next)));
    }
    // Arrival is checked before a new step move starts, so the frame a step ends does not start
    // an idle move to the cell just reached: each step takes its 0.12 s.
    if (distance(self.position(), target) <= kArrived) {
      ++steps;
      ++tokenCurrentPosition;
      manager->PlaySound(manager->sounds.tokenMovement);
      // On the last step the pawn enters the box and is turned upright. Leftover tweens on its
      // transform are killed before the turn, so an unfinished tilt cannot work against it.
      if (steps == moveStep || tokenCurrentPosition >= kCells) {
        step.kill(true);
        glow(next);
        next->AddTokenToThisBox(this);
        tween::killTarget(self);
        tween::rotate(self, {0, 0, 0}, 0.15).setEase(tween::Ease::OutBounce);
      }
    } else if (!step.isActive()) {
      step = tween::move(self, target, kStepSeconds).setEase(tween::Ease::Flash);
    }
    // This also suspends after the last arrival, so EndOfMove runs a frame later than the landing.
    co_await core::wait::endOfFrame();
  }
  if (steps == 0) {
    // Nothing to walk (a dice value of 0 or less): the pawn goes back where it stood.
    if (DUZ_MARLO_TOLVI_BoxProperty* box = boxAt(tokenCurrentPosition)) {
      box->AddTokenToThisBox(this);
    } else if (playerController != nullptr) {
      // Pawns are numbered from 1 but the home places from 0, so pawn 1 goes to place 0.
      playerController->SetTokenAtHomePosition(tokenIndex - 1);
    }
  }
  EndOfMove(move);
}

void DUZ_MARLO_TOLVI_Token::EndOfMove(const MoveTokenModel& move) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  const bool local = move.seatIndex == manager->thisPlayerSeatIndex;
  auto* toasts = manager->toastMessageManager;
  // This looks at where the walk ended, before a snake, a ladder or a correction changes the
  // position. The sound plays for any seat, the bonus popup just for the local one.
  if (tokenCurrentPosition == kCells) {
    manager->PlaySound(manager->sounds.tokenEnterSafePlace);
    if (local && toasts != nullptr) toasts->ShowBonusPointsPopup(false, move.bonusPoint);
  }
  if (manager->totalMoves == manager->totalTurnTaken) manager->DisplayMovesLeft();
  core::Ref<DUZ_MARLO_TOLVI_Token> self(this);
  // The tween may finish after Walk has ended and its copy of the move is gone, so the callback
  // owns a copy, and it reaches the pawn through a Ref that can turn out empty. Checking isKill
  // inside lets the snake and ladder branches pass it without a test.
  auto kill = [self, move] {
    if (DUZ_MARLO_TOLVI_Token* token = self.get(); token != nullptr && move.isKill) token->KillStep(move);
  };
  // The snake flag is tested first, so a move carrying both flags is played as a snake.
  if (move.isSnake) {
    if (local && toasts != nullptr) toasts->ShowScoreDifference(move.scoreDifference, true);
    SwallowToken(move.pawnPosition, kill);
  } else if (move.isLadder) {
    if (local && toasts != nullptr) toasts->ShowScoreDifference(move.scoreDifference, false);
    MoveToken(move.pawnPosition, move.seatIndex, kill);
  } else {
    // The server's position wins over the walked one. If the walk ended on 12 and the server says
    // 14, the pawn is put on 14 without a glide; an impossible value leaves it on 12.
    if (tokenCurrentPosition != move.pawnPosition) {
      if (move.pawnPosition < 0 || move.pawnPosition > kCells) {
        core::logError(std::string(kTag) + "MOVE || pawnPosition " + std::to_string(move.pawnPosition) + " is off the board");
      } else {
        core::logWarning(std::string(kTag) + "MOVE || the walk ended on " + std::to_string(tokenCurrentPosition) +
                         ", the server says " + std::to_string(move.pawnPosition));
        SetOnCell(move.pawnPosition, true);
      }
    }
    if (move.isKill) {
      KillStep(move);
    } else {
      PlayJumpAnimation();
    }
  }
}

void DUZ_MARLO_TOLVI_Token::KillStep(const MoveTokenModel& move) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto* toasts = manager->toastMessageManager;
  const int own = manager->thisPlayerSeatIndex;
  // The victim sees the points as a loss and the killer as a gain. A score of 0 suppresses the
  // popup but not the effect, and on all other screens the killed pawn is simply sent home.
  if (move.killSeatIndex == own) {
    if (move.killScore > 0 && toasts != nullptr) toasts->ShowKillPopup(move.killScore, true);
    manager->PlayKillEffect(true);
  } else if (move.seatIndex == own) {
    if (move.killScore > 0 && toasts != nullptr) toasts->ShowKillPopup(move.killScore, false);
    manager->PlayKillEffect(false);
  }
  manager->SendTokenToHome(move.killSeatIndex, move.killPawnNumber);
}

// ---- Ladder, snake, home --------------------------------------------------------------------

void DUZ_MARLO_TOLVI_Token::GoStraightTo(int tokenPosition, double seconds, std::function<void()> arrived) {
  // The box is used without a null check, so the caller must have tested the cell already, as
  // MoveToken and SwallowToken do.
  DUZ_MARLO_TOLVI_BoxProperty* box = boxAt(tokenPosition);
  core::Ref<DUZ_MARLO_TOLVI_Token> self(this);
  tween::move(object().transform(), worldOf(&box->object()), seconds)
      .setEase(tween::Ease::Linear)
      .onComplete([self, arrived = std::move(arrived)] {
        // `arrived` uses the pawn's raw pointer, so it may run only while the Ref still finds the
        // pawn.
        if (self) arrived();
      });
}

void DUZ_MARLO_TOLVI_Token::MoveToken(int tokenPosition, int seatIndex, std::function<void()> callBack) {
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(this);
  if (boxAt(tokenPosition) == nullptr) {
    core::logError(std::string(kTag) + "MoveToken || cell " + std::to_string(tokenPosition) + " is off the board");
    // The callback runs for a bad cell too, so a kill that belongs to the move is still carried
    // out.
    if (callBack) callBack();
    return;
  }
  // The new position counts from the start of the glide, although the pawn joins the box 0.2 s
  // later.
  tokenCurrentPosition = tokenPosition;
  BlinkToken();
  SetTrailColor(seatIndex);
  if (trail != nullptr) {
    // Old trail points are dropped before the trail is shown, or it would draw a streak from its
    // previous use.
    trail->clear();
    trail->object().setActive(true);
  }
  if (auto* manager = gameManager()) manager->PlaySound(manager->sounds.ladderClimb);
  GoStraightTo(tokenPosition, 0.2, [this, tokenPosition, callBack = std::move(callBack)] {
    if (trail != nullptr) trail->object().setActive(false);
    // The kill comes before this pawn joins the box, so the killed pawn's removal is requested
    // first.
    if (callBack) callBack();
    PlayJumpAnimation();
    if (DUZ_MARLO_TOLVI_BoxProperty* box = boxAt(tokenPosition)) box->AddTokenToThisBox(this);
  });
}

void DUZ_MARLO_TOLVI_Token::SwallowToken(int tokenPosition, std::function<void()> callBack) {
  auto* manager = gameManager();
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(this);
  if (boxAt(tokenPosition) == nullptr) {
    core::logError(std::string(kTag) + "SwallowToken || cell " + std::to_string(tokenPosition) + " is off the board");
    if (callBack) callBack();
    return;
  }
  if (manager != nullptr) manager->PlayKillEffect(true);
  BlinkToken();
  // The snake is looked up by the cell the pawn stands on, so this must come before
  // tokenCurrentPosition is overwritten. For a slide from 54 to 34 the head is sought on 54.
  DUZ_MARLO_TOLVI_BoxProperty* head = boxAt(tokenCurrentPosition);
  DUZ_MARLO_TOLVI_Snake* snake = head != nullptr && manager != nullptr ? head->SnakeOn(manager->gameBoardNumber) : nullptr;
  auto arrived = [this, tokenPosition, callBack = std::move(callBack)] {
    if (callBack) callBack();
    PlayJumpAnimation();
    if (DUZ_MARLO_TOLVI_BoxProperty* box = boxAt(tokenPosition)) box->AddTokenToThisBox(this);
  };
  if (manager != nullptr) manager->PlaySound(manager->sounds.snakeBite);
  if (snake == nullptr || snake->wayPoints.empty()) {
    core::logWarning(std::string(kTag) + "SwallowToken || cell " + std::to_string(tokenCurrentPosition) +
                     " is no snake head on board " + std::to_string(manager != nullptr ? manager->gameBoardNumber : -1) +
                     ": the pawn goes straight to " + std::to_string(tokenPosition));
    tokenCurrentPosition = tokenPosition;
    GoStraightTo(tokenPosition, 0.2, std::move(arrived));
    return;
  }
  BlinkSnake(snake->blink);
  std::vector<core::Vec3> path;
  path.reserve(snake->wayPoints.size());
  for (core::Object* point : snake->wayPoints) {
    if (point != nullptr) path.push_back(worldOf(point));
  }
  tokenCurrentPosition = tokenPosition;
  core::Ref<DUZ_MARLO_TOLVI_Token> self(this);
  // The path follows the snake's way points in list order, and the snake's own `time` sets the
  // duration.
  tween::path(object().transform(), std::move(path), snake->time).onComplete([self, arrived = std::move(arrived)] {
    if (self) arrived();
  });
}

void DUZ_MARLO_TOLVI_Token::TokenGoHomeAnimation(std::function<void()> callBack) {
  auto* manager = gameManager();
  if (manager != nullptr) manager->PlaySound(manager->sounds.tokenKill);
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(this);
  if (manager != nullptr && manager->killEffect != nullptr) {
    // The effect is placed on the cell where the pawn was killed, so the position is reset to 0
    // only afterwards.
    if (core::Object* cell = manager->CellAt(tokenCurrentPosition)) {
      manager->killEffect->transform().setPosition(worldOf(cell));
    }
    manager->killEffect->restart();
  }
  tokenCurrentPosition = 0;
  object().transform().setLocalScale({1, 1, 1});
  // Nothing here moves the pawn; the callback is called at once and has to do that.
  if (callBack) callBack();
}

void DUZ_MARLO_TOLVI_Token::SetOnCell(int position, bool arrange) {
  DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(this);
  tokenCurrentPosition = position;
  DUZ_MARLO_TOLVI_BoxProperty* box = boxAt(position);
  if (box == nullptr) return;
  object().setParent(&box->object(), false);
  object().transform().setLocalPosition({0, 0, 0});
  object().transform().setLocalScale({1, 1, 1});
  if (arrange) box->AddTokenToThisBox(this);
}

void DUZ_MARLO_TOLVI_Token::SetTokenPositionOnReconnect(int tokenPosition) {
  // A position above 100 changes nothing. One of 0 or less takes the pawn out of its box and is
  // stored, but placing it at home is left to the caller.
  if (tokenPosition > kCells) {
    core::logError(std::string(kTag) + "rejoin || pawnPosition " + std::to_string(tokenPosition) + " is off the board");
    return;
  }
  if (tokenPosition <= 0) {
    DUZ_MARLO_TOLVI_GameManager::RemoveTokenFromBox(this);
    tokenCurrentPosition = tokenPosition;
    return;
  }
  SetOnCell(tokenPosition, true);
}

// ---- Small animations -----------------------------------------------------------------------

void DUZ_MARLO_TOLVI_Token::PlayJumpAnimation() {
  if (tokenUI == nullptr) return;
  core::Transform& inner = tokenUI->transform();
  // The hop waits 0.1 s, rises to 20 in 0.2 s and drops back in 0.05 s, about 0.35 s in all.
  auto hop = tween::sequence(inner);
  hop.append(tween::localMoveY(inner, 20, 0.2).setEase(tween::Ease::OutBack).setDelay(0.1));
  hop.append(tween::localMoveY(inner, 0, 0.05).setEase(tween::Ease::Linear));
}

void DUZ_MARLO_TOLVI_Token::BlinkToken() {
  if (blinkImage == nullptr) return;
  ui::Image* image = blinkImage;
  // Killing the old blink first makes its image transparent again, so the new fade starts from
  // alpha 0 and not from a half-lit value. Eight legs of 0.2 s last 1.6 s, and the even count ends
  // on the starting alpha.
  blinkTween_.kill();
  blinkTween_ = ui::fade(*image, 0.7f, 0.2)
                    .setEase(tween::Ease::OutSine)
                    .setLoops(8, tween::LoopType::Yoyo)
                    .onKill([image] { image->setColor(core::Color::white().withAlpha(0)); });
}

void DUZ_MARLO_TOLVI_Token::BlinkSnake(ui::Image* blink) {
  if (blink == nullptr) return;
  ui::fade(*blink, 0.5f, 0.2).setEase(tween::Ease::OutSine).setLoops(8, tween::LoopType::Yoyo);
}

void DUZ_MARLO_TOLVI_Token::SetTrailColor(int seatIndex) {
  auto* manager = gameManager();
  if (trail == nullptr || manager == nullptr) return;
  DUZ_MARLO_TOLVI_PlayerController* seat = manager->ReturnPlayerFromSeatIndex(seatIndex);
  // With an unknown seat the trail keeps its previous colours.
  if (seat == nullptr) return;
  core::Color colour = manager->trailColors.yellowColor;
  switch (seat->tokenColor) {
    case TokenColor::Yellow: colour = manager->trailColors.yellowColor; break;
    case TokenColor::Blue: colour = manager->trailColors.blueColor; break;
    case TokenColor::Green: colour = manager->trailColors.greenColor; break;
    case TokenColor::Red: colour = manager->trailColors.redColor; break;
  }
  trail->startColor = colour;
  trail->endColor = colour;
}

}  // namespace DUZ_MARLO_TOLVI
