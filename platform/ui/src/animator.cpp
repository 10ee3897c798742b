/*
 * Runs a state machine over animation clips and steps sprite frames for picture sequences. Game
 * code writes named parameters and triggers; the late update tests them against the controller's
 * transitions and otherwise moves the current clip's time on. Starting a state goes through
 * `enter`, which resets the clock, fires events at time zero and applies the clip's first pose.
 * Clip events call operations on the object's components, and these may switch the state in the
 * middle of an update. The flipbook is independent of the controller and keeps its own frame and
 * time remainder.
 */
#include "tolvi/ui/animator.h"

#include <cmath>

#include "tolvi/core/log.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {

namespace {
std::string number(float v) {
  // `std::to_string` writes six decimals, so 1.500000 is cut to "1.5" and 2.000000 to "2".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

void Animator::setController(std::shared_ptr<AnimatorController> c) {
  controller_ = std::move(c);
  // On an inactive animator the cleared flag defers the default state to `onEnable` or the next
  // late update. Parameters and triggers survive the change; `rebind` is what clears them.
  started_ = false;
  state_.clear();
  if (isActiveAndEnabled() && controller_) enter(controller_->defaultState, 0);
}

void Animator::onEnable() {
  // Enabling again after a pause keeps the state and its time, because `started_` is still set.
  if (!started_ && controller_) enter(controller_->defaultState, 0);
}

void Animator::setBool(const std::string& name, bool v) {
  values_[name] = v ? 1.0f : 0.0f;
  UiSystem::record(*this, "animator", "set", name + "=" + (v ? "true" : "false"));
}
bool Animator::getBool(const std::string& name) const { return number(name) != 0; }
void Animator::setInteger(const std::string& name, int v) {
  values_[name] = static_cast<float>(v);
  UiSystem::record(*this, "animator", "set", name + "=" + std::to_string(v));
}
// All parameter kinds share one float store, so a float set to 2.6 reads as integer 3, and an
// unset name reads as 0.
int Animator::getInteger(const std::string& name) const { return static_cast<int>(std::lround(number(name))); }
void Animator::setFloat(const std::string& name, float v) {
  values_[name] = v;
  // Qualified because the member `number`, a lookup by name, hides the formatting function here.
  UiSystem::record(*this, "animator", "set", name + "=" + tolvi::ui::number(v));
}
float Animator::getFloat(const std::string& name) const { return number(name); }
void Animator::setTrigger(const std::string& name) {
  triggers_[name] = true;
  UiSystem::record(*this, "animator", "trigger", name);
}
void Animator::resetTrigger(const std::string& name) { triggers_.erase(name); }
bool Animator::triggerSet(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

float Animator::number(const std::string& name) const {
  auto it = values_.find(name);
  return it != values_.end() ? it->second : 0.0f;
}

const AnimationClip* Animator::clip() const {
  if (!controller_) return nullptr;
  auto it = controller_->states.find(state_);
  return it != controller_->states.end() ? &it->second : nullptr;
}

float Animator::normalizedTime() const {
  const AnimationClip* c = clip();
  return c != nullptr && c->length > 0 ? time_ / c->length : 0;
}

bool Animator::play(const std::string& state, float normalizedTime) {
  if (!controller_ || !controller_->states.contains(state)) {
    core::logError("Animator || play || " + object().path() + " has no state " + state);
    return false;
  }
  const AnimationClip& c = controller_->states.at(state);
  // Starting part-way, say 0.5 of a clip of length 2, sets the time to 1 and fires none of the
  // events before it.
  enter(state, normalizedTime * c.length);
  return true;
}

bool Animator::play(int index, float normalizedTime) {
  if (!controller_ || index < 0 || index >= static_cast<int>(controller_->stateOrder.size())) {
    core::logError("Animator || play || " + object().path() + " has no state number " + std::to_string(index));
    return false;
  }
  return play(controller_->stateOrder[static_cast<std::size_t>(index)], normalizedTime);
}

void Animator::rebind() {
  values_.clear();
  triggers_.clear();
  started_ = false;
  if (controller_) enter(controller_->defaultState, 0);
}

void Animator::enter(const std::string& state, float time) {
  state_ = state;
  time_ = time;
  started_ = true;
  UiSystem::record(*this, "animator", "state", state);
  const AnimationClip* c = clip();
  if (c == nullptr) return;
  if (time_ == 0) fireEvents(0, 0, true);
  if (c->apply) c->apply(object(), time_);
}

bool Animator::holds(const AnimatorController::Condition& c) const {
  using K = AnimatorController::Condition::Kind;
  switch (c.kind) {
    case K::If: return number(c.parameter) != 0;
    case K::IfNot: return number(c.parameter) == 0;
    case K::Trigger: return triggerSet(c.parameter);
    case K::Equals: return number(c.parameter) == c.value;
    case K::NotEqual: return number(c.parameter) != c.value;
    case K::Greater: return number(c.parameter) > c.value;
    case K::Less: return number(c.parameter) < c.value;
  }
  return false;
}

void Animator::fireEvents(float from, float to, bool inclusiveStart) {
  const AnimationClip* c = clip();
  if (c == nullptr) return;
  std::string state = state_;
  for (const auto& e : c->events) {
    // The start is normally excluded so that an event on the boundary of two updates fires once:
    // at 0.2 it belongs to the step 0.1 to 0.2, not to 0.2 to 0.3. Entry and loop restarts include
    // the start, or events at 0 would be lost.
    bool inside = inclusiveStart ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
    if (!inside) continue;
    UiSystem::record(*this, "animator", "event", e.function);
    bool handled = false;
    for (const auto& comp : object().components()) {
      if (comp->destroyed() || !comp->hasOperation(e.function)) continue;
      comp->invokeOperation(e.function);
      handled = true;
      // Only the first live component that has the operation receives the event.
      break;
    }
    if (!handled) core::logWarning("Animator || event || " + object().path() + " has no operation " + e.function);
    if (state_ != state) return;  // the event switched the state
  }
}

void Animator::lateUpdate(double deltaGame, double) {
  if (!controller_) return;
  if (!started_) enter(controller_->defaultState, 0);
  // Transitions: any-state ones first, then those of the current state.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : controller_->transitions) {
      bool anyState = t.from.empty();
      if ((pass == 0) != anyState) continue;
      if (!anyState && t.from != state_) continue;
      // Without this an any-state transition whose conditions stay true would restart its own
      // target every frame.
      if (anyState && t.to == state_) continue;
      // A negative exit time means no waiting; 1 on a non-looping clip waits for its end, where
      // the time is held.
      if (t.exitTime >= 0 && normalizedTime() < t.exitTime) continue;
      bool all = true;
      for (const auto& c : t.conditions) all = all && holds(c);
      if (!all || !controller_->states.contains(t.to)) continue;
      // Triggers are used up only when the transition is taken, so one that is set early waits for
      // its exit time.
      for (const auto& c : t.conditions) {
        if (c.kind == AnimatorController::Condition::Kind::Trigger) triggers_.erase(c.parameter);
      }
      enter(t.to, 0);
      // At most one transition is taken per update, and the new clip's time first advances in the
      // next one.
      return;
    }
  }
  const AnimationClip* c = clip();
  if (c == nullptr) return;
  float before = time_;
  float after = time_ + static_cast<float>(deltaGame) * speed;
  if (c->length <= 0) {
    after = 0;
  } else if (after >= c->length) {
    if (c->loop) {
      // With length 1, time 0.9 and a step of 0.3, this fires events after 0.9 up to 1, then those
      // from 0 to about 0.2.
      fireEvents(before, c->length, false);
      after = std::fmod(after, c->length);
      before = 0;
      fireEvents(0, after, true);
      time_ = after;
      if (c->apply) c->apply(object(), time_);
      return;
    }
    after = c->length;
  }
  fireEvents(before, after, false);
  // An event moved to another clip and `enter` has already set its time; storing `after` would
  // overwrite it.
  if (clip() != c) return;
  time_ = after;
  if (c->apply) c->apply(object(), time_);
}

void Flipbook::setFrame(int index) {
  int n = static_cast<int>(frames.size());
  if (n == 0) return;
  // The double modulo keeps negative indices in range: with 4 frames, -1 gives 3 and 5 gives 1.
  // Without looping, the index stops at either end.
  frame_ = loop ? ((index % n) + n) % n : std::clamp(index, 0, n - 1);
  const auto& sprite = frames[static_cast<std::size_t>(frame_)];
  if (auto* img = object().getComponent<Image>()) img->setSprite(sprite);
  if (auto* sr = object().getComponent<SpriteRenderer>()) sr->setSprite(sprite);
}

void Flipbook::lateUpdate(double deltaGame, double) {
  if (fps <= 0 || !playing_ || frames.empty()) return;
  carry_ += deltaGame * fps;
  int steps = static_cast<int>(carry_);
  // The fraction is carried over so slow rates keep their pace: 0.25 at 10 fps is 2.5, which makes
  // 2 steps and leaves 0.5.
  carry_ -= steps;
  if (steps == 0) return;
  // Playing ends on reaching the last frame; `setFrame` clamps any overshoot to it.
  if (!loop && frame_ + steps >= static_cast<int>(frames.size()) - 1) playing_ = false;
  setFrame(frame_ + steps);
}

}  // namespace tolvi::ui
