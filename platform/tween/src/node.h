#pragma once
// The running state behind a tween handle. Roots are advanced by the manager, placed tweens by
// their sequence; both go through `goTo`, which renders a tween at an absolute time.

#include <cstdint>
#include <functional>
#include <memory>

#include "tolvi/tween/ease.h"
#include "tolvi/tween/target.h"
#include "tolvi/tween/tween.h"

namespace tolvi::tween {
class TweenManager;
}

namespace tolvi::tween::detail {

struct Callbacks {
  std::function<void()> onStart, onUpdate, onComplete, onKill;
};

// Runs a callback; a throw is logged and swallowed so the other tweens go on.
void runCallback(const std::function<void()>& fn);

class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // Settings.
  double delay = 0;
  double duration = 0;  // one pass
  int loops = 1;        // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  EaseParams easeParams;
  core::ClockKind clock = core::ClockKind::Game;
  bool relative = false;
  bool snapping = false;
  bool paused = false;
  TweenTarget target;
  Callbacks callbacks;

  // State.
  bool updated = false;    // had its first update, or was placed in a sequence
  bool startedUp = false;  // start values taken
  bool startFired = false;
  bool instant = false;  // a zero-duration value set at creation, not yet updated
  bool ended = false;    // complete or killed
  bool completing = false;
  Node* parent = nullptr;
  double position = 0;  // seconds since the first update, delay included
  // Kept by the manager: its list of roots holds this node, filed under `filedKey` (if any)
  // among the tweens of that key, in creation order.
  TweenManager* manager = nullptr;
  const void* filedKey = nullptr;
  Node* prevFiled = nullptr;
  Node* nextFiled = nullptr;
  std::uint64_t serial = 0;  // creation order within the manager

  // Still owned by the manager on its own (not ended, not placed in a sequence).
  bool liveRoot() const { return !ended && parent == nullptr; }
  double fullDuration() const;
  // Renders the tween `pos` seconds after its start (delay included); `fire` runs onStart and
  // onUpdate. True when `pos` reaches the end of the last pass and the tween is still alive.
  bool goTo(double pos, bool fire);
  // Natural end: onComplete, then the end of the placed tweens, then onKill.
  void finish();
  // kill(true).
  void completeNow();
  void killNow(bool silent);
  // A zero-duration tween sets its end value at creation.
  void applyInstant();
  // Takes back the creation-time value (placed in a sequence, or before re-applying it).
  void undoInstant();
  void settingsChanged();

  virtual void endChildren(bool /*silent*/) {}
  virtual void visit(const std::function<void(const Node&)>& fn) const { fn(*this); }

 protected:
  virtual void startup() = 0;
  virtual void render(float eased, int pass) = 0;
  bool firing() const { return firing_; }

 private:
  bool firing_ = false;
};

// Registers a new tween with the current manager and gives its handle; zero-duration tweens set
// their end value here.
Tween launch(std::shared_ptr<Node> node);

}  // namespace tolvi::tween::detail
