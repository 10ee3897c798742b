#pragma once
// The tween manager: owns every running tween and advances them in the engine's tween phase. One
// is live per engine (`TweenManager::current()`); make it after the engine and drop it before.
// Tweens live here, never inside the objects they move; they hold their targets weakly.
//
// Rules of the facility:
// - Every update and callback runs on the main loop, in the tween phase, tween by tween in
//   creation order. Once the engine is stopping no tween runs.
// - killTarget(t, complete) kills every standalone tween and every sequence whose target is t, in
//   creation order; tweens placed in a sequence stay with their sequence.
// - killAll is for scene unload only; games never clear every tween.
// - Without a live manager, making a tween logs an error and gives an inactive handle.

#include <cstddef>
#include <memory>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/tween/target.h"
#include "tolvi/tween/tween.h"

namespace tolvi::tween {

class TweenManager {
 public:
  explicit TweenManager(core::Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager* current();

  void killTarget(const TweenTarget& target, bool complete = false);
  void killAll(bool complete = false);

  // Inspection (tests, the test driver): live tweens, all of them or those of one target
  // (tweens placed in sequences included).
  std::size_t liveCount() const;
  std::size_t liveCount(const TweenTarget& target) const;
  // Standalone tweens and sequences of `target`, in creation order.
  std::vector<TweenHandle> tweensOf(const TweenTarget& target) const;

  // Takes a new tween (the builders call this); adopt gives no handle.
  TweenHandle add(std::shared_ptr<detail::Node> node);
  void adopt(std::shared_ptr<detail::Node> node);
  // Gives a tween of this manager another target (a handle's setTarget).
  void retarget(detail::Node& node, TweenTarget target);
  core::Engine& engine() const { return engine_; }

 private:
  void update(const core::FrameTime& time);
  // Completes or kills the live roots `pick` chooses, in creation order.
  template <class Pick>
  void endRoots(bool complete, Pick&& pick);
  void dropEnded();

  core::Engine& engine_;
  core::Engine::HookId hook_ = 0;
  std::vector<std::shared_ptr<detail::Node>> roots_;
  // The tweens in roots_ by target key, in creation order: a kill looks at its own target's
  // tweens only. Ended ones leave with roots_ at the next drop.
  struct TargetIndex;
  std::unique_ptr<TargetIndex> byTarget_;
  bool updating_ = false;
  int ending_ = 0;  // kills under way (a kill's callback may kill again)
};

void killTarget(const TweenTarget& target, bool complete = false);

}  // namespace tolvi::tween
