#pragma once
// The engine: owns the frame loop and its order, the two clocks, the main-loop queue, the scene
// tree, delayed calls, routines and the application events. One engine is live per process
// (`Engine::current()`); tests make one per case and step it by hand.
//
// Frame order (one `stepFrame`):
//   0 scene switch   a scene load asked for in an earlier frame is applied
//   1 queue          posted I/O items (FIFO), other threads' log messages, task continuations
//   2 input          application events, then input hooks (pointer, touch, keys)
//   3 physics        due fixed steps of 0.02 s game time (at most 1/3 s per frame)
//   4 start          start hooks of components enabled since the last start phase
//   5 update         per-frame calls, in order of first enable
//   6 timers         due delayed and repeating calls, then engine timers
//   7 routines       routines whose wait is satisfied, each at most once
//   8 tweens         tween hooks
//   9 late           late hooks (animators, particles, layout)
//  10 destroy        deferred destroys
//  11 render         render hooks
//  12 end of frame   routines waiting for the end of the frame; the end of the run, if asked
//
// Clocks: game time advances by min(deltaReal, 1/3 s) * timeScale per frame and stands while
// frames are suspended; real time is monotonic seconds since the engine started, never scaled.
// In manual mode (tests, `Options::manualClock`) real time moves only by `stepFrame(dt)` and
// `advanceReal`; in live mode `tick()` reads the steady clock.
//
// Application events: to the background, focus(false) then pause(true); back, pause(false) then
// focus(true). Without run-in-background the frame that delivered pause(true) completes, then
// frames are suspended (game time stands; real time, the wall clock and socket I/O go on, posted
// items wait) until the foreground event.
//
// The end of the run (`requestStop`, used by the host bridge's finish and quit): from that moment
// no timer, routine, posted item, hub, tween, input or update callback of the game runs; the
// current callback returns normally; at the end of that frame the quit hooks run, then every
// object is torn down (destroy hooks, for cleanup). The first request wins.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/coroutine_runner.h"
#include "tolvi/core/delayed_calls.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/main_queue.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/scenes.h"
#include "tolvi/core/timers.h"

namespace tolvi::core {

enum class Phase {
  SceneSwitch, Queue, Input, Physics, Start, Update, Timers, Routines, Tweens, Late, Destroy,
  Render, EndOfFrame
};

enum class AppEvent { Background, Foreground, FocusLost, FocusGained, Quit };

class Engine {
 public:
  struct Options {
    bool manualClock = true;
    double fixedStep = 0.02;
    double maxDeltaGame = 1.0 / 3.0;
  };

  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  // One full frame. In manual mode `deltaReal` is the real time that passed; in live mode it is
  // ignored when negative and the steady clock is read.
  void stepFrame(double deltaReal);
  // Live mode: one frame with the real elapsed time.
  void tick();
  // Clock steps without a frame (tests).
  void advanceReal(double seconds);
  void advanceGame(double seconds);

  const FrameTime& time() const { return time_; }
  double gameTime() const { return time_.gameTime; }
  double realTime() const { return time_.realTime; }
  std::uint64_t frameCount() const { return time_.frame; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  Phase phase() const { return phase_; }
  bool inFrame() const { return inFrame_; }

  // Wall clock (device clock): Unix milliseconds. Settable for tests; then it moves with real time.
  std::int64_t unixMillis() const;
  void setWallClock(std::int64_t unixMillis);

  MainQueue& queue() { return queue_; }
  // Posts to the main loop on behalf of `owner`; dropped if the owner dies first.
  void post(LifelineWatch owner, std::function<void()> item) { queue_.post(std::move(owner), std::move(item)); }
  SceneManager& scenes() { return scenes_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  CoroutineRunner& coroutines() { return coroutines_; }
  Timers& timers() { return timers_; }
  // A one-shot engine timer (timers.h) `delay` seconds from now on `clock`.
  Timers::Id after(ClockKind clock, double delay, LifelineWatch owner, std::function<void()> fn);
  void cancelTimer(Timers::Id id) { timers_.cancel(id); }

  // Tasks (routine.h).
  RoutineHandle spawn(Task task, Component* owner = nullptr, std::optional<LifelineWatch> token = {});

  // Phase hooks for the other platform layers (input, tweens, late, render, fixed steps).
  using HookId = std::uint64_t;
  HookId addPhaseHook(Phase phase, std::function<void(const FrameTime&)> hook, int order = 0);
  HookId addFixedStepHook(std::function<void(double step)> hook, int order = 0);
  void removeHook(HookId id);

  // Root objects of the tree in creation order (kept and scene roots together).
  std::vector<Object*> roots() const;
  Object* find(std::string_view path) const;
  Object* findByName(std::string_view name) const;
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    for (Object* r : roots()) {
      if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  // Application events (from the window, or injected by tests): delivered in the next input
  // phase, in the order given.
  void sendAppEvent(AppEvent event);
  void background() { sendAppEvent(AppEvent::Background); }
  void foreground() { sendAppEvent(AppEvent::Foreground); }
  void focus(bool focused) { sendAppEvent(focused ? AppEvent::FocusGained : AppEvent::FocusLost); }
  void quit() { sendAppEvent(AppEvent::Quit); }
  bool runInBackground() const { return runInBackground_; }
  void setRunInBackground(bool run) { runInBackground_ = run; }
  bool suspended() const { return suspended_; }

  // The end of the run.
  void requestStop();
  bool stopping() const { return stopRequested_; }
  bool finished() const { return finished_; }

  // Seconds of game time for the fixed step.
  double fixedStep() const { return options_.fixedStep; }

  // Construction scopes defer wake/enable hooks until the outermost scope closes (object.h).
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& engine);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Engine& engine_;
  };

 private:
  friend class Object;
  friend class Component;
  friend class SceneManager;
  friend void destroy(Object*, double);
  friend void destroy(Component*, double);
  friend void destroyImmediate(Object*);
  struct Hook {
    HookId id;
    Phase phase;
    int order;
    std::function<void(const FrameTime&)> fn;
    std::function<void(double)> fixed;
    bool removed = false;  // while a pass runs: erased after it
  };

  // Object bookkeeping.
  void adoptRoot(std::unique_ptr<Object> object);
  std::unique_ptr<Object> releaseRoot(Object* object);
  void activationChanged(Object& object);
  void syncSubtree(Object& object);
  void queueStart(Component& component);
  void addToUpdateOrder(Component& component);
  void dropFromUpdateOrder(Component& component);
  void markDestroy(Object& object, double delay);
  void markDestroy(Component& component, double delay);
  template <class T>
  bool deferDestroy(T& target, double delay);
  void destroyNow(Object& object);
  void tearDownSubtree(Object& object);
  void runDestroyPhase();
  void bury(std::unique_ptr<Object> object);
  void unloadSceneObjects();
  void destroyEverything();

  void runPhase(Phase phase);
  void runHooks(Phase phase);
  void tidyHooks();
  class HookPass;
  void runStartPhase();
  void runUpdatePhase();
  void runFixedSteps();
  void deliverAppEvents();
  void deliverAppEvent(AppEvent event);
  template <class Fn>
  void forEachComponent(Fn&& fn);
  void endRun();

  Options options_;
  FrameTime time_;
  double timeScale_ = 1;
  double fixedAccumulator_ = 0;
  double pendingGameAdvance_ = 0;
  std::chrono::steady_clock::time_point liveStart_;
  double lastLiveReal_ = 0;
  std::optional<std::int64_t> wallBase_;
  double wallBaseReal_ = 0;
  Phase phase_ = Phase::SceneSwitch;
  bool inFrame_ = false;

  MainQueue queue_;
  SceneManager scenes_{*this};
  DelayedCalls delayedCalls_;
  CoroutineRunner coroutines_{*this};
  Timers timers_;

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Component*> updateOrder_;
  std::size_t updateOrderHoles_ = 0;
  int constructionDepth_ = 0;
  std::vector<Ref<Object>> constructed_;

  // Hooks stay where they are while a pass over them runs (one may add or remove hooks); added
  // ones join the next pass, removed ones are skipped and erased after it.
  std::vector<std::unique_ptr<Hook>> hooks_;
  HookId nextHookId_ = 1;
  bool hooksDirty_ = false;
  int hookPasses_ = 0;

  std::vector<AppEvent> appEvents_;
  bool runInBackground_ = false;
  bool suspended_ = false;
  bool stopRequested_ = false;
  bool finished_ = false;
};

}  // namespace tolvi::core
