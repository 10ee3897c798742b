/*
 * Collects touch, key and text events as they arrive and turns them into per-frame state when
 * `beginFrame` runs. The entry points only append to `queue_`; `beginFrame` replays it in order,
 * updates fingers and keys, and returns the pointer changes. A finger or key changes state at most
 * once per frame, so a quick tap is still seen as a press in one frame and a release in a later
 * one.
 */
#include "tolvi/ui/input.h"

#include <algorithm>

namespace tolvi::ui {

void Input::touchDown(int finger, Vec2 p) { queue_.push_back({Event::Kind::Down, finger, p}); }
void Input::touchMove(int finger, Vec2 p) { queue_.push_back({Event::Kind::Move, finger, p}); }
void Input::touchUp(int finger, Vec2 p) { queue_.push_back({Event::Kind::Up, finger, p}); }
void Input::touchCancel(int finger) { queue_.push_back({Event::Kind::Cancel, finger, {}}); }
void Input::keyDown(Key key) { queue_.push_back({Event::Kind::KeyDown, 0, {}, key}); }
void Input::keyUp(Key key) { queue_.push_back({Event::Kind::KeyUp, 0, {}, key}); }
// The key is just a filler: text events are handled by their kind, and their key is not read.
void Input::typeText(std::string utf8) { queue_.push_back({Event::Kind::Text, 0, {}, Key::Escape, std::move(utf8)}); }

// Drops pending events and current state alike. Active touches vanish without an ended or
// cancelled phase, and the last pointer position stays.
void Input::clear() {
  queue_.clear();
  fingers_.clear();
  touches_.clear();
  held_.clear();
  down_.clear();
  up_.clear();
  typed_.clear();
  soleFinger_.reset();
  anyPress_ = false;
}

bool Input::keyDownThisFrame(Key key) const {
  // Without developer mode this key is hidden from the queries only; its state is still tracked.
  if (key == Key::R && !developer_) return false;
  return down_.contains(key);
}
bool Input::keyHeld(Key key) const {
  if (key == Key::R && !developer_) return false;
  return held_.contains(key);
}
bool Input::keyUpThisFrame(Key key) const {
  if (key == Key::R && !developer_) return false;
  return up_.contains(key);
}

std::vector<PointerChange> Input::beginFrame() {
  // An ended or cancelled finger stays through the frame that reports it and is removed here at
  // the start of the next. In single-touch mode this is also when another finger may take over.
  std::erase_if(fingers_, [this](const Finger& f) {
    bool gone = f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
    if (gone && soleFinger_ == f.id) soleFinger_.reset();
    return gone;
  });
  for (Finger& f : fingers_) {
    f.frameStart = f.position;
    f.phase = TouchPhase::Stationary;
  }
  down_.clear();
  up_.clear();
  typed_.clear();
  anyPress_ = false;

  std::vector<PointerChange> changes;
  std::vector<int> movedFingers;
  std::set<int> fingerTransitions;
  std::set<Key> keyTransitions;
  auto find = [this](int id) {
    return std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  };
  std::size_t used = 0;
  for (; used < queue_.size(); ++used) {
    const Event& e = queue_[used];
    bool transition = e.kind == Event::Kind::Down || e.kind == Event::Kind::Up || e.kind == Event::Kind::Cancel;
    // Leaves the loop, not just this event: it and all that follow wait for the next frame, which
    // keeps their order. With Down and Up of finger 0 queued together, Down is handled now and Up
    // next time.
    if (transition && fingerTransitions.contains(e.finger)) break;
    bool keyTransition = e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp;
    if (keyTransition && keyTransitions.contains(e.key)) break;
    switch (e.kind) {
      case Event::Kind::Down: {
        // This break only leaves the switch, so the press of a second finger is dropped and not
        // postponed. Its later moves and release find no finger and are ignored too.
        if (!multiTouch_ && soleFinger_ && *soleFinger_ != e.finger) break;
        if (find(e.finger) != fingers_.end()) break;
        fingers_.push_back({e.finger, e.position, e.position, TouchPhase::Began});
        fingerTransitions.insert(e.finger);
        if (!multiTouch_) soleFinger_ = e.finger;
        anyPress_ = true;
        changes.push_back({PointerChange::Kind::Down, e.finger, e.position});
        break;
      }
      case Event::Kind::Move: {
        auto it = find(e.finger);
        if (it == fingers_.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) break;
        it->position = e.position;
        // A finger that began this frame keeps that phase even if it moves, so the press is not
        // lost to readers of `touches_`.
        if (it->phase != TouchPhase::Began && !(it->position == it->frameStart)) it->phase = TouchPhase::Moved;
        changes.push_back({PointerChange::Kind::Move, e.finger, e.position});
        break;
      }
      case Event::Kind::Up:
      case Event::Kind::Cancel: {
        auto it = find(e.finger);
        if (it == fingers_.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) break;
        bool cancel = e.kind == Event::Kind::Cancel;
        // A cancel event carries no position, so the last known one is kept and reported.
        if (!cancel) it->position = e.position;
        it->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        fingerTransitions.insert(e.finger);
        changes.push_back({cancel ? PointerChange::Kind::Cancel : PointerChange::Kind::Up, e.finger, it->position});
        break;
      }
      case Event::Kind::KeyDown:
        // Repeated downs of a held key are ignored, so holding it does not count as a new press.
        if (!held_.contains(e.key)) {
          held_.insert(e.key);
          down_.insert(e.key);
          keyTransitions.insert(e.key);
        }
        break;
      case Event::Kind::KeyUp:
        if (held_.contains(e.key)) {
          held_.erase(e.key);
          up_.insert(e.key);
          keyTransitions.insert(e.key);
        }
        break;
      case Event::Kind::Text:
        typed_ += e.text;
        break;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));

  touches_.clear();
  for (const Finger& f : fingers_) {
    // The delta covers the whole frame, however many moves were queued: from 10 to 12 to 15 gives
    // 5.
    touches_.push_back({f.id, f.position, f.position - f.frameStart, f.phase});
    // Only finger 0 drives the pointer, which keeps its last position after that finger lifts.
    if (f.id == 0) pointer_ = f.position;
  }
  return changes;
}

}  // namespace tolvi::ui
