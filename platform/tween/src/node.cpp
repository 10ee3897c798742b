/*
 * Turns a position in seconds into a pass number and an eased fraction for the virtual `render`,
 * and takes a tween through completion or a kill. `goTo` takes the start values once, at the first
 * position at or past the delay, and only reports the end: its caller has to end the tween.
 * `ended` is shared by these steps and is checked again after callbacks, because a callback may
 * end the very tween that runs it.
 */
#include "node.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"

namespace tolvi::tween::detail {
namespace {
// Frame deltas that add up to the duration may fall short of it by rounding.
constexpr double kEndTolerance = 1e-9;
}  // namespace

void runCallback(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    core::logException(std::string("Tween || a callback failed || ") + e.what());
  } catch (...) {
    core::logException("Tween || a callback failed");
  }
}

double Node::fullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + duration * std::max(loops, 1);
}

bool Node::goTo(double pos, bool fire) {
  firing_ = fire;
  if (pos < delay) {
    // Still waiting; a tween that has played (a sequence going back) shows its start.
    if (startedUp && !instant) render(evaluate(ease, 0, easeParams, duration), 0);
    return false;
  }
  if (!startedUp) {
    startup();
    startedUp = true;
  }
  if (fire && !startFired) {
    startFired = true;
    runCallback(callbacks.onStart);
    if (ended) return false;
  }
  double t = pos - delay;
  int passes = std::max(loops, 1);
  int pass = 0;
  float f = 1;
  bool done = false;
  if (duration <= 0) {
    done = true;
  } else if (loops >= 0 && t >= duration * passes - kEndTolerance) {
    // The last pass is shown at its full end, as `f` stays 1. With duration 2 and 3 loops this
    // begins at t = 6; at t = 5 the branch below gives pass 2 and f = 0.5.
    pass = passes - 1;
    done = true;
  } else {
    // The cap keeps the pass of a very long endless tween within the range of an int.
    double whole = std::min(std::floor(t / duration), 1e9);
    pass = static_cast<int>(whole);
    f = static_cast<float>((t - whole * duration) / duration);
  }
  bool backward = loopType == LoopType::Yoyo && pass % 2 == 1;
  // The end value was already written at creation, so the first update only clears the flag.
  if (instant) {
    instant = false;
  } else {
    render(evaluate(ease, backward ? 1 - f : f, easeParams, duration), pass);
    if (ended) return false;
  }
  if (fire) {
    runCallback(callbacks.onUpdate);
    if (ended) return false;
  }
  return done;
}

void Node::finish() {
  if (ended) return;
  runCallback(callbacks.onComplete);
  if (ended) return;
  // Set before the children and onKill run, so that a kill asked for from there returns at once.
  ended = true;
  endChildren(false);
  runCallback(callbacks.onKill);
}

void Node::completeNow() {
  // A callback of the completion asking for it again changes nothing.
  if (ended || completing) return;
  completing = true;
  if (!target.alive()) {
    killNow(true);
    return;
  }
  // An endless tween has no end to go to, so it gets one: the end of its current pass. With delay
  // 1, duration 2 and position 5, t is 4, loops becomes 3 and the end lies at 7.
  if (loops < 0) {
    double t = std::max(0.0, position - delay);
    loops = duration > 0 ? static_cast<int>(std::min(std::floor(t / duration), 1e9)) + 1 : 1;
  }
  updated = true;
  position = fullDuration();
  goTo(position, true);
  finish();
}

void Node::killNow(bool silent) {
  if (ended) return;
  ended = true;
  endChildren(silent);
  if (!silent) runCallback(callbacks.onKill);
}

void Node::applyInstant() {
  startup();
  startedUp = true;
  render(1, 0);
  instant = true;
}

void Node::undoInstant() {
  if (!instant) return;
  render(0, 0);
  instant = false;
  startedUp = false;
}

void Node::settingsChanged() {
  if (!instant || updated) return;
  undoInstant();
  applyInstant();
}

Tween launch(std::shared_ptr<Node> node) {
  TweenManager* manager = TweenManager::current();
  if (manager == nullptr) {
    core::logError("Tween || no tween manager is running; the tween is dropped");
    return {};
  }
  if (node->duration <= 0 && node->target.alive()) node->applyInstant();
  Tween handle(node);
  manager->adopt(std::move(node));
  return handle;
}

}  // namespace tolvi::tween::detail
