/*
 * Moves one token along its path and reports what happened through hooks. `CoockieMove` and
 * `KillMove` stop the running routine, record the target and start `Movement` or `KillMovement`,
 * which change `myLastBoxIndex` one square at a time and let `Step` reparent and animate the
 * token. Index and animation are separate: the index changes first and the tweens follow. Tween
 * callbacks hold a `Ref` and check it, since the token may be gone when they run.
 */
#include "coockie_movement.h"

#include <algorithm>
#include <exception>
#include <map>

#include "ludo_board_rules.h"
#include "tolvi/core/log.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

constexpr const char* kTag = "CoockieMovement || ";
constexpr double kPulseSeconds = 5.0 / 12.0;
constexpr double kWalkBackStep = 0.009;
const core::Vec3 kOnSquare{0, -15, 0};

}  // namespace

core::Object* CoockieMovement::ring() const { return object().child(0); }

core::Object* CoockieMovement::marker() const {
  core::Object* r = ring();
  return r != nullptr ? r->child(0) : nullptr;
}

ui::Image* CoockieMovement::image() const { return object().getComponent<ui::Image>(); }

// The picture's touch target is the only record of this state, so a token without a picture is
// never clickable.
bool CoockieMovement::clickable() const {
  const ui::Image* shown = image();
  return shown != nullptr && shown->touchTarget();
}

void CoockieMovement::setClickable(bool on) {
  if (ui::Image* shown = image()) shown->setTouchTarget(on);
}

void CoockieMovement::setSortingOrder(int order) {
  // Kept even without a canvas, because the rejoin code adds to the remembered order.
  sortingOrder_ = order;
  if (auto* canvas = object().getComponent<ui::Canvas>()) canvas->setSortingOrder(order);
}

void CoockieMovement::showRing(bool on) {
  if (core::Object* r = ring()) r->setActive(on);
  showMarker(on);
}

void CoockieMovement::showMarker(bool on) {
  if (core::Object* m = marker()) m->setActive(on);
}

void CoockieMovement::StartPickPulse() {
  core::Transform& self = object().transform();
  self.setLocalScale({1.3f, 1.3f, 1.3f});
  core::Ref<CoockieMovement> me(this);
  // The scale is already 1.3, so this first tween only holds it for 5/12 s. The endless pulse
  // between 1.3 and 1 starts when it completes, unless the token has been scaled below 1 by then.
  tween::scale(self, 1.3f, kPulseSeconds).setEase(tween::Ease::Linear).onComplete([me] {
    CoockieMovement* token = me.get();
    if (token == nullptr || token->object().transform().localScale().x < 1) return;
    tween::scale(token->object().transform(), 1.0f, kPulseSeconds)
        .setEase(tween::Ease::Linear)
        .setLoops(-1, tween::LoopType::Yoyo);
  });
}

void CoockieMovement::OnPress() {
  if (!clickable()) return;
  if (hooks.pressed) hooks.pressed(*this);
}

void CoockieMovement::hidePlainMarkers() {
  for (CoockieMovement* token : playerCoockie) {
    if (token != nullptr) token->showMarker(false);
  }
}

void CoockieMovement::CoockieMove(int steps) {
  try {
    // A move arriving mid-walk first completes the old one. For example, a walk from 10 to 14 that
    // is at 12 is put on 14, and a new move of 3 then ends at 17. A walk back does not enter here,
    // as its target is not above the index. The interrupted routine does not reach its landing
    // hooks.
    if (walking() && walkTarget_ > myLastBoxIndex) {
      stopRoutine(walk_);
      tween::killTarget(object().transform());
      myLastBoxIndex = walkTarget_;
      if (LudoNumbersBoxProperty* square = ludoNumbersPlayerHome != nullptr ? ludoNumbersPlayerHome->square(myLastBoxIndex) : nullptr) {
        if (square->holder() != nullptr) object().setParent(square->holder(), true);
      }
    }
    stopRoutine(walk_);
    // From 54 with 5 steps the target is 56, not 59, and a negative count adds nothing. `Movement`
    // still gets the raw count and drops the excess itself.
    walkTarget_ = std::min(myLastBoxIndex + std::max(steps, 0), kHomeIndex);
    // Set before the routine starts because `Movement` clears it at its end, and a walk of 0 steps
    // contains no wait.
    pendingWalk_ = true;
    walk_ = startRoutine(Movement(steps));
    walkStarted_ = true;
  } catch (const std::exception& e) {
    core::logError(std::string("Ex => ") + e.what());
  }
}

void CoockieMovement::KillMove() {
  try {
    stopRoutine(walk_);
    // An empty `classic` hook counts as not CLASSIC, so the walk back then ends on 0 instead of
    // base.
    walkTarget_ = hooks.classic && hooks.classic() ? kBaseIndex : 0;
    pendingWalk_ = true;
    walk_ = startRoutine(KillMovement());
    walkStarted_ = true;
  } catch (const std::exception& e) {
    core::logError(std::string(kTag) + "KillMove || " + e.what());
  }
}

// Does nothing before the token's first walk. The index stays at the square reached so far, and
// `destination` returns it from then on.
void CoockieMovement::StopMovement() {
  if (!walkStarted_) return;
  pendingWalk_ = false;
  tween::killTarget(object().transform());
  stopRoutine(walk_);
}

void CoockieMovement::CoockieManage() {
  if (ludoNumbersPlayerHome == nullptr) return;
  for (LudoNumbersBoxProperty* square : ludoNumbersPlayerHome->way_Point) {
    if (square != nullptr) square->CockieManage();
  }
}

// Onto the holder of the square at `index`, keeping the place on screen, and the jump to its spot.
void CoockieMovement::Step(int index, bool walking) {
  LudoNumbersBoxProperty* square = ludoNumbersPlayerHome != nullptr ? ludoNumbersPlayerHome->square(index) : nullptr;
  if (square == nullptr || square->holder() == nullptr) return;
  core::Transform& self = object().transform();
  // Keeping the screen position on the change of parent avoids a visible snap; the jump then
  // covers the distance to the spot inside the new holder.
  object().setParent(square->holder(), true);
  core::Ref<CoockieMovement> me(this);
  core::Ref<LudoNumbersBoxProperty> on(square);
  if (walking) {
    // Half of `moveTime` up and half down, 0.1 s each by default, so the pulse ends together with
    // the jump.
    const double half = moveTime * 0.5;
    tween::scale(self, 1.4f, half).setEase(tween::Ease::Linear).onComplete([me, half] {
      CoockieMovement* token = me.get();
      if (token == nullptr || token->object().transform().localScale().x < 1) return;
      tween::scale(token->object().transform(), 1.0f, half).setEase(tween::Ease::Linear);
    });
  }
  // The callback uses the captured square, not `myLastBoxIndex`, which may already belong to the
  // next step. Walking back only lays the tokens out again: no step hook, no tint.
  tween::jump(self, kOnSquare, jumpPower, jumpnumber, moveTime, tween::Space::Local).onComplete([me, on, walking] {
    CoockieMovement* token = me.get();
    LudoNumbersBoxProperty* square = on.get();
    if (token == nullptr || square == nullptr) return;
    if (!walking) {
      token->CoockieManage();
      return;
    }
    if (token->hooks.stepLanded) token->hooks.stepLanded(*token);
    square->UpdateMyColor(token->myColor);
    if (square->trail != nullptr) ui::fade(*square->trail, 0, token->movedelay * 10);
  });
}

core::Routine CoockieMovement::Movement(int steps) {
  hidePlainMarkers();
  for (int s = 0; s < steps; ++s) {
    // Checked before each step: from 54 with 5 steps the token takes 55 and 56, then 3 steps are
    // logged as dropped.
    if (myLastBoxIndex >= kHomeIndex) {
      core::logError(std::string(kTag) + "CoockieMove || " + std::to_string(steps - s) +
                     " steps beyond the last square are dropped");
      break;
    }
    ++myLastBoxIndex;
    Step(myLastBoxIndex, true);
    co_await core::wait::seconds(movedelay);
  }
  // Cleared before the layout and the hooks, so that code called from them gets the reached index
  // from `destination`.
  pendingWalk_ = false;
  CoockieManage();
  LudoNumbersBoxProperty* square = ludoNumbersPlayerHome != nullptr ? ludoNumbersPlayerHome->square(myLastBoxIndex) : nullptr;
  if (square != nullptr && square->boxType == BoxType::Star && hooks.enteredSafeZone) hooks.enteredSafeZone(*this);
  if (hooks.landed) hooks.landed(*this);
  if (myLastBoxIndex == kHomeIndex) {
    // Laid out again because the `landed` hook has run since the first layout.
    CoockieManage();
    setClickable(false);
    if (hooks.reachedHome) hooks.reachedHome(*this);
  }
  if (hooks.classic && hooks.classic() && square != nullptr && square->holder() != nullptr) {
    // Counts the tokens in the holder by red, green and blue; two of the same colour, whichever it
    // is, make a pair. This runs after `landed`, so it sees the holder as that hook left it. On a
    // star square a pair calls `enteredSafeZone` a second time.
    std::map<std::string, int> byColour;
    bool pair = false;
    for (core::Object* standing : square->holder()->children()) {
      auto* other = standing->getComponent<CoockieMovement>();
      if (other == nullptr) continue;
      const core::Color c = other->myColor;
      const std::string key = std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
      if (++byColour[key] > 1) pair = true;
    }
    if (pair && hooks.enteredSafeZone) hooks.enteredSafeZone(*this);
  }
}

core::Routine CoockieMovement::KillMovement() {
  // Fixed before the loop because the index falls inside it. From 12 this makes twelve steps,
  // about 0.11 s in all; each jump lasts `moveTime`, so the jumps overlap.
  const int back = myLastBoxIndex;
  hidePlainMarkers();
  for (int s = 0; s < back; ++s) {
    --myLastBoxIndex;
    Step(myLastBoxIndex, false);
    co_await core::wait::seconds(kWalkBackStep);
  }
  if (myLastBoxIndex == 0 && hooks.classic && hooks.classic()) ToBase();
  pendingWalk_ = false;
  CoockieManage();
}

void CoockieMovement::ToBase() {
  // The last step's jump would carry the token on to the square's spot.
  tween::killTarget(object().transform());
  myLastBoxIndex = kBaseIndex;
  // The parent changes first, since the anchored position is relative to it.
  if (tokenParent != nullptr) object().setParent(tokenParent, true);
  ui::rectOf(&object())->setAnchoredPosition({0, -20});
  object().transform().setLocalScale({1.1f, 1.1f, 1.1f});
}

// Places the token at the `myLastBoxIndex` the caller has already set, with a single jump and none
// of the walk's hooks. Outside CLASSIC, -1 is out of range, so it is logged and the token stays.
void CoockieMovement::TokenMoveOnRejoin(bool ownTurnInNumberMode) {
  pendingWalk_ = false;
  try {
    if (myLastBoxIndex == kBaseIndex && hooks.classic && hooks.classic()) {
      if (tokenParent != nullptr) object().setParent(tokenParent, true);
      ui::rectOf(&object())->setAnchoredPosition({0, -20});
      return;
    }
    if (myLastBoxIndex < 0 || myLastBoxIndex > kHomeIndex) {
      core::logError(std::string(kTag) + "TokenMoveOnRejoin || index " + std::to_string(myLastBoxIndex) +
                     " is on no square: the token stays");
      return;
    }
    hidePlainMarkers();
    LudoNumbersBoxProperty* square = ludoNumbersPlayerHome != nullptr ? ludoNumbersPlayerHome->square(myLastBoxIndex) : nullptr;
    if (square == nullptr || square->holder() == nullptr) return;
    object().setParent(square->holder(), true);
    core::Ref<CoockieMovement> me(this);
    tween::jump(object().transform(), kOnSquare, jumpPower, jumpnumber, moveTime, tween::Space::Local)
        .onComplete([me, ownTurnInNumberMode] {
          CoockieMovement* token = me.get();
          if (token == nullptr) return;
          token->CoockieManage();
          if (!ownTurnInNumberMode) return;
          for (CoockieMovement* own : token->playerCoockie) {
            // Added to the current order, so each token that lands with this flag raises the whole
            // set by another 5.
            if (own != nullptr) own->setSortingOrder(own->sortingOrder() + 5);
          }
        });
  } catch (const std::exception& e) {
    core::logError(std::string("Ex => ") + e.what());
  }
}

void CoockieMovement::ShowAwayPopup(int value, bool isRight) {
  isRightPopup = isRight;
  core::Object* popup = isRight ? tokenAwayBGRight : tokenAwayBG;
  ui::Text* text = isRight ? tokenAwayTextRight : tokenAwayText;
  if (popup == nullptr) return;
  popup->setActive(true);
  // Starts from nothing so that the popup grows in; `OutBack` goes slightly past full size before
  // settling.
  popup->transform().setLocalScale({0, 0, 0});
  if (text != nullptr) text->setText(std::to_string(value));
  tween::scale(popup->transform(), 1.0f, 0.3).setEase(tween::Ease::OutBack);
}

void CoockieMovement::HideAwayPopup(bool isRight) {
  core::Object* popup = isRight ? tokenAwayBGRight : tokenAwayBG;
  if (popup == nullptr) return;
  core::Ref<core::Object> shown(popup);
  // The popup is switched off only after it has shrunk, otherwise the animation would not be seen.
  tween::scale(popup->transform(), 0.0f, 0.2).setEase(tween::Ease::OutBack).onComplete([shown] {
    if (core::Object* p = shown.get()) p->setActive(false);
  });
}

}  // namespace LudoClassic
