/*
 * Plays tweens and callbacks along one timeline: the eased fraction of the sequence times its
 * `duration` is the time its items are brought to. Items are taken only before the first update,
 * and `startup` then sorts them by start. `render` compares pass and time with those of its last
 * call and picks `forward`, which also runs callbacks when firing, or `backward` and `rewind`,
 * which walk the items in reverse without firing.
 */
#include "sequence_node.h"

#include <algorithm>
#include <cmath>

#include "tolvi/core/log.h"

namespace tolvi::tween::detail {

bool SequenceNode::open() const {
  if (!updated && !ended) return true;
  core::logWarning("Tween || a sequence that has started takes nothing more");
  return false;
}

bool SequenceNode::place(double at, const std::shared_ptr<Node>& tween) {
  if (!open()) return false;
  if (!tween || tween.get() == this || tween->ended || tween->parent != nullptr || tween->updated) {
    core::logWarning("Tween || only a new tween that is in no sequence can be placed");
    return false;
  }
  if (tween->loops < 0) {
    core::logWarning("Tween || an endless tween in a sequence plays one pass");
    tween->loops = 1;
  }
  // Besides restoring the old value this clears `startedUp`, so the start value is read when the
  // tween's turn comes.
  tween->undoInstant();
  tween->parent = this;
  // Closes a placed sequence to further items, since `length` below is taken once and would not
  // follow its growth.
  tween->updated = true;
  at = std::max(at, 0.0);
  Item item;
  item.at = at;
  item.length = tween->fullDuration();
  item.tween = tween;
  items_.push_back(std::move(item));
  lastStart_ = at;
  // A tween at 1 with delay 0.5 and two passes of 1 s has length 2.5 and stretches the sequence to
  // at least 3.5.
  duration = std::max(duration, at + items_.back().length);
  return true;
}

bool SequenceNode::placeCallback(double at, std::function<void()> fn) {
  if (!open()) return false;
  Item item;
  item.at = std::max(at, 0.0);
  item.callback = std::move(fn);
  duration = std::max(duration, item.at);
  items_.push_back(std::move(item));
  return true;
}

bool SequenceNode::extend(double seconds) {
  if (!open()) return false;
  duration += std::max(seconds, 0.0);
  return true;
}

bool SequenceNode::shift(double seconds) {
  if (!open()) return false;
  seconds = std::max(seconds, 0.0);
  for (Item& item : items_) item.at += seconds;
  lastStart_ += seconds;
  duration += seconds;
  return true;
}

void SequenceNode::startup() {
  // Stable, so items with the same start play in the order they were placed.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceNode::render(float eased, int pass) {
  // An ease that overshoots is held within the timeline.
  double time = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration;
  auto backwards = [this](int p) { return loopType == LoopType::Yoyo && p % 2 == 1; };
  if (pass != lastPass_) {
    if (lastPass_ >= 0) {
      // Close the pass that ended, then begin the new one.
      if (backwards(lastPass_)) {
        backward(0);
      } else {
        forward(duration);
      }
      if (ended) return;
      // A yoyo goes on from where the last pass left the tweens, so only the marks are cleared;
      // other loops first put the tweens back to their starts.
      if (loopType == LoopType::Yoyo) {
        for (Item& item : items_) item.done = item.fired = false;
      } else {
        rewind();
      }
    }
    lastPass_ = pass;
    lastTime_ = backwards(pass) ? duration : 0;
  }
  if (backwards(pass)) {
    backward(time);
  } else {
    if (time < lastTime_) {
      // Sent back within a pass (a sequence holding this one rewinds): replay from `time`.
      backward(time);
      for (Item& item : items_) {
        // Going back to 1, a tween from 0 to 2 is unfinished again, and a callback at 2 may run
        // again.
        if (item.at + item.length > time) item.done = false;
        if (item.at > time) item.fired = false;
      }
    }
    forward(time);
  }
  lastTime_ = time;
}

void SequenceNode::forward(double time) {
  for (Item& item : items_) {
    if (ended) return;
    if (item.at > time) continue;
    if (item.callback) {
      if (!item.fired) {
        // Marked even when not firing, so a silent move uses the callback up for this pass.
        item.fired = true;
        if (firing()) runCallback(item.callback);
      }
      continue;
    }
    Node& child = *item.tween;
    if (item.done || child.ended) continue;
    if (!child.target.alive()) {
      child.killNow(true);
      continue;
    }
    if (child.goTo(std::min(time - item.at, item.length), firing())) {
      item.done = true;
      // `finish` is not used here: it would end the child, which the next pass needs alive.
      if (firing()) runCallback(child.callbacks.onComplete);
    }
  }
}

void SequenceNode::backward(double time) {
  // In reverse order, so that of two tweens on one value the earlier one writes last and its value
  // stands. Items that start at or after `lastTime_` had not begun and are left alone.
  for (auto it = items_.rbegin(); it != items_.rend() && !ended; ++it) {
    if (!it->tween || it->at >= lastTime_) continue;
    Node& child = *it->tween;
    if (!child.startedUp || child.ended) continue;
    if (!child.target.alive()) {
      child.killNow(true);
      continue;
    }
    child.goTo(std::clamp(time - it->at, 0.0, it->length), false);
  }
}

void SequenceNode::rewind() {
  for (auto it = items_.rbegin(); it != items_.rend() && !ended; ++it) {
    if (!it->tween) continue;
    Node& child = *it->tween;
    if (!child.startedUp || child.ended || !child.target.alive()) continue;
    child.goTo(0, false);
  }
  for (Item& item : items_) item.done = item.fired = false;
}

void SequenceNode::endChildren(bool silent) {
  // Children that have already ended ignore the call, so their onKill does not run twice.
  for (Item& item : items_) {
    if (item.tween) item.tween->killNow(silent);
  }
}

void SequenceNode::visit(const std::function<void(const Node&)>& fn) const {
  fn(*this);
  for (const Item& item : items_) {
    if (item.tween && !item.tween->ended) item.tween->visit(fn);
  }
}

}  // namespace tolvi::tween::detail
