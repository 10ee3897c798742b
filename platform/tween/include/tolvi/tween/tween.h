#pragma once
// Tween handles: a weak handle to a running tween or sequence, with chainable configuration.
// A handle outlives its tween safely: once the tween is complete or killed every call on it does
// nothing and the queries read false.
//
// Rules of the facility:
// - Time: a tween counts game time (the default; it stands still at time scale 0) or real time
//   (`setClock(Real)`), advancing by the frame's deltaGame or deltaReal in the tween phase. Its
//   delay counts the same clock. A tween advances from the first tween phase after it was made,
//   that same frame included; tweens made during the tween phase (in a callback) start in the
//   next frame.
// - Start values are read when the tween starts, after its delay. A zero-duration tween is one
//   pass: its end value is set when it is made (later relative/snapping settings re-apply it; a
//   delay only holds back its callbacks), and its callbacks run at its first update.
// - Loops: n passes, -1 endless. Restart jumps back to the start, Yoyo runs every other pass
//   backwards (one loop = one pass), Incremental adds the change again on each pass. The delay is
//   waited once, before the first pass.
// - Callbacks: onStart once, at the first update after the delay; onUpdate after every update;
//   onComplete once, after the last pass; onKill when the tween ends, by completion or by a kill.
//   All run on the main loop, tween by tween in creation order; a callback that throws is logged
//   and the tween goes on.
// - kill(false): the tween stays where it is; only onKill runs. kill(true): it jumps to the end of
//   its last pass (an endless one to the end of the current pass), then onStart if it never ran,
//   onUpdate, onComplete, onKill.
// - Timing settings (delay, loops, relative, clock) count only before the tween's first update;
//   later calls are ignored. Ease and callbacks may change at any time.
// - A tween inside a sequence is run by its sequence: kill, pause and play on its own handle are
//   ignored, and it dies with the sequence.

#include <functional>
#include <memory>

#include "tolvi/core/routine.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/target.h"

namespace tolvi::tween {

namespace detail {
class Node;
}

enum class LoopType { Restart, Yoyo, Incremental };

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<detail::Node>& node) : node_(node) {}

  // Not complete and not killed.
  bool isActive() const;
  // Active and not paused (a tween still in its delay is playing).
  bool isPlaying() const;
  // One pass, or every pass and the delay (infinity when endless).
  double duration(bool includeLoops = false) const;

  void kill(bool complete = false) const;
  void pause() const;
  void play() const;

  bool operator==(const TweenHandle& other) const;
  std::shared_ptr<detail::Node> node() const { return node_.lock(); }

 protected:
  void applyEase(Ease ease, EaseParams params) const;
  void applyDelay(double seconds) const;
  void applyLoops(int loops, LoopType type) const;
  void applyRelative(bool relative) const;
  void applySnapping(bool snapping) const;
  void applyClock(core::ClockKind clock) const;
  void applyTarget(TweenTarget target) const;
  enum class Hook { Start, Update, Complete, Kill };
  void applyCallback(Hook hook, std::function<void()> fn) const;

  std::weak_ptr<detail::Node> node_;
};

// Chainable configuration shared by tweens and sequences.
template <class Self>
class TweenChain : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& setEase(Ease ease) { return setEase(ease, kDefaultOvershoot, 0); }
  Self& setEase(Ease ease, float overshootOrAmplitude, float period = 0) {
    applyEase(ease, {overshootOrAmplitude, period});
    return self();
  }
  Self& setDelay(double seconds) { applyDelay(seconds); return self(); }
  Self& setLoops(int loops, LoopType type = LoopType::Restart) {
    applyLoops(loops, type);
    return self();
  }
  Self& setRelative(bool relative = true) { applyRelative(relative); return self(); }
  Self& setSnapping(bool snapping = true) { applySnapping(snapping); return self(); }
  Self& setClock(core::ClockKind clock) { applyClock(clock); return self(); }
  Self& setTarget(TweenTarget target) { applyTarget(std::move(target)); return self(); }
  Self& onStart(std::function<void()> fn) { applyCallback(Hook::Start, std::move(fn)); return self(); }
  Self& onUpdate(std::function<void()> fn) { applyCallback(Hook::Update, std::move(fn)); return self(); }
  Self& onComplete(std::function<void()> fn) {
    applyCallback(Hook::Complete, std::move(fn));
    return self();
  }
  Self& onKill(std::function<void()> fn) { applyCallback(Hook::Kill, std::move(fn)); return self(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenChain<Tween> {
 public:
  using TweenChain::TweenChain;
};

}  // namespace tolvi::tween
