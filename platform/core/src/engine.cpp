/*
 * Owns the objects, clocks and queues of a run and moves them on one frame at a time. stepFrame
 * advances the clocks and walks the phases in a fixed order; after a stop request the remaining
 * phases skip nearly all their work, and endRun tears everything down. Destruction goes in steps:
 * an object is marked, torn down in the destroy phase, and held in the graveyard until its memory
 * can go. Since hooks may create, destroy or stop things at will, the passes work on swapped-out
 * lists, references that turn null, or counts taken beforehand.
 */
#include "tolvi/core/engine.h"

#include <algorithm>
#include <exception>

#include "tolvi/core/component.h"
#include "tolvi/core/log.h"

namespace tolvi::core {
namespace {
Engine* gCurrent = nullptr;
// Bounds the loops in which hooks can keep adding work: starts, destruction and the final
// teardown.
constexpr int kMaxStartPasses = 64;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(options), liveStart_(std::chrono::steady_clock::now()) {
  if (gCurrent != nullptr) logWarning("Engine || a second engine replaces the current one");
  gCurrent = this;
  Log::setMainThread(std::this_thread::get_id());
  wallBase_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
  wallBaseReal_ = 0;
  // With a manual clock the wall time starts from the moment read above and moves with realTime.
  // Otherwise the base is cleared and unixMillis asks the system clock.
  if (!options_.manualClock) wallBase_.reset();
}

Engine::~Engine() {
  destroyEverything();
  coroutines_.stopAll();
  graveyard_.clear();
  roots_.clear();
  // Cleared last, since hooks run by the teardown may call Engine::current(). An engine that was
  // replaced leaves its successor in place.
  if (gCurrent == this) gCurrent = nullptr;
}

// Ends the process when there is no engine; currentOrNull serves callers that can do without one.
Engine& Engine::current() {
  if (gCurrent == nullptr) {
    logError("Engine || no engine is running");
    std::terminate();
  }
  return *gCurrent;
}

Engine* Engine::currentOrNull() { return gCurrent; }

std::int64_t Engine::unixMillis() const {
  if (wallBase_) {
    // A base of 1000 set at real time 2 reads, at real time 3.5, as 1000 + 1.5 * 1000 = 2500.
    return *wallBase_ + static_cast<std::int64_t>((time_.realTime - wallBaseReal_) * 1000.0);
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Pins the wall clock even on an engine with a live clock; from here on it follows realTime, not
// the system.
void Engine::setWallClock(std::int64_t unixMillis) {
  wallBase_ = unixMillis;
  wallBaseReal_ = time_.realTime;
}

void Engine::advanceReal(double seconds) {
  // Zero and negative amounts are ignored, so the clock cannot run backwards.
  if (seconds > 0) time_.realTime += seconds;
}

void Engine::advanceGame(double seconds) {
  if (seconds > 0) time_.gameTime += seconds;
}

void Engine::tick() {
  // Measured on the steady clock, which a change of the system time does not touch.
  double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - liveStart_).count();
  double dt = now - lastLiveReal_;
  lastLiveReal_ = now;
  stepFrame(dt < 0 ? 0 : dt);
}

// ---------------------------------------------------------------------------------------------
// The frame.

void Engine::stepFrame(double deltaReal) {
  if (finished_) return;
  if (deltaReal < 0) deltaReal = 0;
  // Real time goes on in the background too, while the frame number and game time stand still.
  time_.realTime += deltaReal;
  time_.deltaReal = deltaReal;
  if (suspended_) {
    // Only application events are looked at until the foreground event.
    inFrame_ = true;
    phase_ = Phase::Input;
    deliverAppEvents();
    inFrame_ = false;
    // A quit (or the run's end) in the background ends the run now: no frame would come to.
    if (stopRequested_) endRun();
    if (suspended_ || finished_) return;
    // The time spent in the background must not reach the game: the first frame after the
    // foreground event has a game delta of 0, while time_.deltaReal keeps the real value.
    deltaReal = 0;
  }
  inFrame_ = true;
  time_.frame += 1;
  // The cap applies before the scale: with maxDeltaGame 0.25, a stall of 2 seconds at time scale 2
  // gives 0.5 game seconds.
  time_.deltaGame = std::min(deltaReal, options_.maxDeltaGame) * timeScale_;
  time_.gameTime += time_.deltaGame;
  fixedAccumulator_ += time_.deltaGame;

  // Starts come before updates, so a component queued before the start phase can update in the
  // same frame. Destroy sits between Late and Render, so objects marked by then are gone before
  // the render hooks run.
  for (Phase p : {Phase::SceneSwitch, Phase::Queue, Phase::Input, Phase::Physics, Phase::Start,
                  Phase::Update, Phase::Timers, Phase::Routines, Phase::Tweens, Phase::Late,
                  Phase::Destroy, Phase::Render, Phase::EndOfFrame}) {
    phase_ = p;
    runPhase(p);
  }
  inFrame_ = false;
  if (stopRequested_) endRun();
}

void Engine::runPhase(Phase phase) {
  // Taken once at the start; phases with two steps read stopRequested_ again, because the first
  // step may have asked for the stop.
  bool go = !stopRequested_;
  switch (phase) {
    case Phase::SceneSwitch:
      if (go) scenes_.applyPending();
      break;
    case Phase::Queue:
      // Not tied to `go`: pending log messages are delivered even after a stop request.
      Log::deliverPending();
      if (go) queue_.drain([this] { return !stopRequested_; });
      if (!stopRequested_) coroutines_.resumeTasks();
      break;
    case Phase::Input:
      if (go) deliverAppEvents();
      if (!stopRequested_) runHooks(phase);
      break;
    case Phase::Physics:
      if (go) runFixedSteps();
      break;
    case Phase::Start:
      if (go) runStartPhase();
      break;
    case Phase::Update:
      if (go) runUpdatePhase();
      break;
    case Phase::Timers:
      if (go) {
        auto proceed = [this] { return !stopRequested_; };
        delayedCalls_.run(time_.gameTime, time_.frame, proceed);
        timers_.run(time_.gameTime, time_.realTime, time_.frame, proceed);
      }
      break;
    case Phase::Routines:
      if (go) coroutines_.resumeRoutines();
      break;
    case Phase::Destroy:
      // Runs after a stop request as well, so marked objects still end in this frame.
      runDestroyPhase();
      break;
    case Phase::EndOfFrame:
      if (go) coroutines_.resumeEndOfFrame();
      if (!stopRequested_) runHooks(phase);
      break;
    default:
      if (go) runHooks(phase);
      break;
  }
}

void Engine::tidyHooks() {
  // Erasing or sorting during a pass would shift the indexes and could destroy a function that is
  // still running. Changes made meanwhile wait until a later call finds no pass active.
  if (hookPasses_ > 0) return;
  std::erase_if(hooks_, [](const std::unique_ptr<Hook>& h) { return h->removed; });
  if (hooksDirty_) {
    // The stable sort keeps hooks of equal order in the sequence they were added.
    std::stable_sort(hooks_.begin(), hooks_.end(),
                     [](const std::unique_ptr<Hook>& a, const std::unique_ptr<Hook>& b) { return a->order < b->order; });
    hooksDirty_ = false;
  }
}

// Counts a pass over the hooks for as long as it runs, even when a hook throws past it.
class Engine::HookPass {
 public:
  explicit HookPass(Engine& engine) : engine_(engine) {
    engine_.tidyHooks();
    ++engine_.hookPasses_;
  }
  ~HookPass() { --engine_.hookPasses_; }
  HookPass(const HookPass&) = delete;
  HookPass& operator=(const HookPass&) = delete;

 private:
  Engine& engine_;
};

void Engine::runHooks(Phase phase) {
  HookPass pass(*this);
  // Hooks added by a hook lie past this count and wait for a later pass. The vector holds
  // pointers, so `h` stays valid when it grows.
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count && !stopRequested_; ++i) {
    Hook& h = *hooks_[i];
    if (h.removed || h.phase != phase || !h.fn) continue;
    try {
      h.fn(time_);
    } catch (const std::exception& e) {
      logException(std::string("Engine || a phase hook failed || ") + e.what());
    }
  }
}

Engine::HookId Engine::addPhaseHook(Phase phase, std::function<void(const FrameTime&)> hook, int order) {
  HookId id = nextHookId_++;
  hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, order, std::move(hook), {}}));
  hooksDirty_ = true;
  return id;
}

Engine::HookId Engine::addFixedStepHook(std::function<void(double)> hook, int order) {
  HookId id = nextHookId_++;
  // Here `fn` stays empty and `fixed` is set, so runHooks skips this hook and the fixed-step loop
  // picks it up.
  hooks_.push_back(std::make_unique<Hook>(Hook{id, Phase::Physics, order, {}, std::move(hook)}));
  hooksDirty_ = true;
  return id;
}

void Engine::removeHook(HookId id) {
  for (auto& h : hooks_) {
    // Only marked, since a hook may remove itself while it runs; tidyHooks erases it as soon as no
    // pass is active.
    if (h->id == id) h->removed = true;
  }
  tidyHooks();
}

void Engine::runFixedSteps() {
  double step = options_.fixedStep;
  if (step <= 0) return;
  double simulated = 0;
  while (fixedAccumulator_ >= step && !stopRequested_) {
    fixedAccumulator_ -= step;
    // With steps of 0.25, a cap of 0.5 and 1.625 accumulated, two steps run, the next four are
    // merely subtracted, and 0.125 stays for the next frame.
    if (simulated >= options_.maxDeltaGame) continue;  // drop what a stall piled up
    simulated += step;
    std::size_t count = updateOrder_.size();
    for (std::size_t i = 0; i < count && !stopRequested_; ++i) {
      Component* c = updateOrder_[i];
      if (c == nullptr || !c->enabledActive_ || !c->started_) continue;
      try {
        c->onFixedUpdate(step);
      } catch (const std::exception& e) {
        logException(c->object().path() + " || fixed step failed || " + e.what());
      }
    }
    HookPass pass(*this);
    const std::size_t hooks = hooks_.size();
    for (std::size_t i = 0; i < hooks && !stopRequested_; ++i) {
      Hook& h = *hooks_[i];
      if (!h.removed && h.phase == Phase::Physics && h.fixed) h.fixed(step);
    }
  }
}

void Engine::runStartPhase() {
  for (int pass = 0; pass < kMaxStartPasses && !startQueue_.empty(); ++pass) {
    std::vector<Ref<Component>> batch;
    // Starts queued by an onStart land in the emptied queue and run in the next pass of this same
    // phase. What is left after the last pass waits for the next frame.
    batch.swap(startQueue_);
    for (auto& ref : batch) {
      if (stopRequested_) return;
      Component* c = ref.get();
      if (c == nullptr) continue;
      // Cleared before the checks, so a component that is disabled at this moment can be queued
      // again when it is enabled.
      c->startQueued_ = false;
      if (c->started_ || !c->enabledActive_) continue;
      // Set even when the claim is refused, so the start is not tried a second time.
      c->started_ = true;
      if (c->claimInstance(ClaimAt::Start)) c->runHook(&Component::onStart, "start");
    }
  }
}

void Engine::runUpdatePhase() {
  // Components appended during the pass lie past this count. They have not had their start yet
  // either, so they first update in a later frame.
  std::size_t count = updateOrder_.size();
  for (std::size_t i = 0; i < count && !stopRequested_; ++i) {
    Component* c = updateOrder_[i];
    if (c == nullptr || !c->enabledActive_ || !c->started_) continue;
    try {
      c->onUpdate(time_);
    } catch (const std::exception& e) {
      logException(c->object().path() + " || " + c->typeName() + ".update || " + e.what());
    }
  }
  // Holes are squeezed out here, after the pass, because moving entries during it would skip or
  // repeat updates. With 100 entries and 65 holes both tests hold (65 > 64, 130 > 100) and 35
  // entries remain, whose slots must then be rewritten to index plus one.
  if (updateOrderHoles_ > 64 && updateOrderHoles_ * 2 > updateOrder_.size()) {
    std::erase(updateOrder_, nullptr);
    updateOrderHoles_ = 0;
    for (std::size_t i = 0; i < updateOrder_.size(); ++i) updateOrder_[i]->updateSlot_ = i + 1;
  }
}

void Engine::queueStart(Component& component) {
  // Prevents a second entry when a component is disabled and enabled again before its start.
  if (component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.emplace_back(&component);
}

void Engine::addToUpdateOrder(Component& component) {
  updateOrder_.push_back(&component);
  component.updateSlot_ = updateOrder_.size();
}

// Leaves a hole, so that an update pass running over the order is not disturbed.
void Engine::dropFromUpdateOrder(Component& component) {
  const std::size_t slot = component.updateSlot_;
  if (slot == 0) return;
  if (slot <= updateOrder_.size() && updateOrder_[slot - 1] == &component) {
    updateOrder_[slot - 1] = nullptr;
    ++updateOrderHoles_;
  }
  component.updateSlot_ = 0;
}

// Visits parents before their children and siblings in order; the stack is filled backwards so
// that the first one is popped first. Everything is collected before the first call, so `fn` may
// change the tree: components destroyed meanwhile are skipped and new ones are not visited.
template <class Fn>
void Engine::forEachComponent(Fn&& fn) {
  std::vector<Ref<Component>> all;
  std::vector<Object*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) all.emplace_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (auto& ref : all) {
    if (Component* c = ref.get()) fn(*c);
  }
}

// ---------------------------------------------------------------------------------------------
// Application events.

void Engine::sendAppEvent(AppEvent event) { appEvents_.push_back(event); }

void Engine::deliverAppEvents() {
  std::vector<AppEvent> events;
  // Swapped out, so an event sent by a handler, or one put back below, waits for the next delivery
  // instead of growing the list being walked.
  events.swap(appEvents_);
  for (AppEvent e : events) {
    if (stopRequested_) return;
    if (suspended_ && e != AppEvent::Foreground && e != AppEvent::Quit) {
      appEvents_.push_back(e);  // after the foreground event
      continue;
    }
    deliverAppEvent(e);
  }
}

void Engine::deliverAppEvent(AppEvent event) {
  auto each = [this](auto member, bool flag) {
    forEachComponent([&](Component& c) {
      if (stopRequested_ || !c.enabledActive_) return;
      try {
        (c.*member)(flag);
      } catch (const std::exception& ex) {
        logException(c.object().path() + " || application event failed || " + ex.what());
      }
    });
  };
  switch (event) {
    case AppEvent::Background:
      // Going to the background takes the focus and then pauses; coming back undoes this in the
      // reverse order.
      each(&Component::onFocus, false);
      each(&Component::onPause, true);
      if (!runInBackground_) suspended_ = true;
      break;
    case AppEvent::Foreground:
      suspended_ = false;
      each(&Component::onPause, false);
      each(&Component::onFocus, true);
      break;
    case AppEvent::FocusLost:
      each(&Component::onFocus, false);
      break;
    case AppEvent::FocusGained:
      each(&Component::onFocus, true);
      break;
    case AppEvent::Quit:
      requestStop();
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// The end of the run.

void Engine::requestStop() { stopRequested_ = true; }

// The quit hooks run first, while the whole tree still stands. Objects go next, and the coroutines
// and queues after them, so work scheduled by destroy hooks is dropped too. With finished_ set,
// further stepFrame calls do nothing.
void Engine::endRun() {
  if (finished_) return;
  forEachComponent([](Component& c) {
    if (!c.woke_) return;
    try {
      c.onQuit();
    } catch (const std::exception& e) {
      logException(c.object().path() + " || quit hook failed || " + e.what());
    }
  });
  destroyEverything();
  coroutines_.stopAll();
  delayedCalls_.clear();
  timers_.clear();
  queue_.clear();
  graveyard_.clear();
  finished_ = true;
}

// ---------------------------------------------------------------------------------------------
// Objects.

void Engine::adoptRoot(std::unique_ptr<Object> object) {
  Object::treeChanged();
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

// Ownership passes to the caller; null means that `object` is not a root.
std::unique_ptr<Object> Engine::releaseRoot(Object* object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == object) {
      Object::treeChanged();
      auto owned = std::move(*it);
      roots_.erase(it);
      return owned;
    }
  }
  return nullptr;
}

std::vector<Object*> Engine::roots() const {
  std::vector<Object*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) {
    if (!r->tornDown_) out.push_back(r.get());
  }
  return out;
}

// For "a/b/c" each root named "a" is asked for "b/c". Roots may share a name, so a failed search
// below one goes on with the next.
Object* Engine::find(std::string_view path) const {
  auto slash = path.find('/');
  auto first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->tornDown_ || r->name_ != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Object* found = r->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A root's own name is compared before its descendants are searched, and one root is finished
// before the next begins.
Object* Engine::findByName(std::string_view name) const {
  for (const auto& r : roots_) {
    if (r->tornDown_) continue;
    if (r->name_ == name) return r.get();
    if (Object* found = r->findDescendant(name)) return found;
  }
  return nullptr;
}

void Engine::activationChanged(Object& object) {
  if (constructionDepth_ > 0) {
    constructed_.emplace_back(&object);
    return;
  }
  syncSubtree(object);
}

void Engine::syncSubtree(Object& object) {
  // A hook run by sync may destroy this very object; `self` turns null then, and touching `object`
  // would no longer be allowed.
  Ref<Object> self(&object);
  // The size is read anew each round, so components added by a hook are synced as well.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!self) return;
    object.components_[i]->sync();
  }
  if (!self) return;
  std::vector<Ref<Object>> children;
  children.reserve(object.children_.size());
  for (auto& c : object.children_) children.emplace_back(c.get());
  for (auto& c : children) {
    // A sibling's hook may have destroyed this child or moved it to another parent, in which case
    // it no longer belongs to this walk.
    if (Object* child = c.get(); child != nullptr && child->parent_ == &object) syncSubtree(*child);
  }
}

Engine::ConstructionScope::ConstructionScope(Engine& engine) : engine_(engine) {
  ++engine_.constructionDepth_;
}

Engine::ConstructionScope::~ConstructionScope() {
  if (--engine_.constructionDepth_ > 0) return;
  // Hooks run by these syncs may note further objects, so the loop goes on until none are left.
  // Inner scopes return above and leave the work to the outermost one.
  while (!engine_.constructed_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(engine_.constructed_);
    for (auto& ref : batch) {
      if (Object* o = ref.get(); o != nullptr && !o->tornDown_) engine_.syncSubtree(*o);
    }
  }
}

// Returns false for no delay, which tells markDestroy to act now. Otherwise a game-clock timer
// calls markDestroy again with delay 0, which cannot defer a second time; the target's own watch
// drops the timer if the target dies earlier.
template <class T>
bool Engine::deferDestroy(T& target, double delay) {
  if (delay <= 0) return false;
  Ref<T> ref(&target);
  after(ClockKind::Game, delay, target.watch(), [this, ref] {
    if (T* t = ref.get()) markDestroy(*t, 0);
  });
  return true;
}

void Engine::markDestroy(Object& object, double delay) {
  if (object.tornDown_ || deferDestroy(object, delay) || object.destroying_) return;
  // The object stays in the tree until the destroy phase. The flag keeps it from being queued
  // twice and keeps sync from enabling its components.
  object.destroying_ = true;
  Object::treeChanged();
  destroyQueue_.emplace_back(&object);
}

void Engine::markDestroy(Component& component, double delay) {
  if (component.destroyed_ || deferDestroy(component, delay)) return;
  componentDestroyQueue_.emplace_back(&component);
}

// Children end before the object's own components, so a parent's onDestroy finds its children
// already torn down. Memory is not released here.
void Engine::tearDownSubtree(Object& object) {
  if (object.tornDown_) return;
  object.destroying_ = true;
  Object::treeChanged();
  // Held as references, because a destroy hook may detach or destroy siblings.
  std::vector<Ref<Object>> children;
  for (auto& c : object.children_) children.emplace_back(c.get());
  for (auto& c : children) {
    if (Object* child = c.get()) tearDownSubtree(*child);
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    // Dropped before the hooks run, so an update pass in progress meets a hole instead of a dead
    // component.
    dropFromUpdateOrder(*c);
    c->tearDown();
  }
  object.tornDown_ = true;
  object.activeInHierarchy_ = false;
  object.lifeline_.cut();
}

void Engine::destroyNow(Object& object) {
  if (object.tornDown_) return;
  tearDownSubtree(object);
  // Buried instead of deleted, since the call may come from a hook of this very object, whose code
  // is still on the stack.
  if (auto owned = object.detach()) bury(std::move(owned));
}

void Engine::bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

void Engine::runDestroyPhase() {
  // Destroy hooks may mark more objects and components; these are handled in the next pass of the
  // same phase.
  for (int pass = 0; pass < kMaxStartPasses; ++pass) {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
    std::vector<Ref<Object>> objects;
    objects.swap(destroyQueue_);
    for (auto& ref : objects) {
      if (Object* o = ref.get()) destroyNow(*o);
    }
    std::vector<Ref<Component>> components;
    components.swap(componentDestroyQueue_);
    for (auto& ref : components) {
      Component* c = ref.get();
      // Null for a component that was queued twice, or that went with its object earlier in this
      // phase.
      if (c == nullptr) continue;
      Object& o = c->object();
      dropFromUpdateOrder(*c);
      c->tearDown();
      for (auto it = o.components_.begin(); it != o.components_.end(); ++it) {
        if (it->get() == c) {
          // Held until the end of this block, so the component is deleted after it has left the
          // list and its destructor does not run in the middle of the erase.
          std::unique_ptr<Component> gone = std::move(*it);
          o.components_.erase(it);
          Object::treeChanged();
          break;
        }
      }
    }
  }
  // The loops above have ended and hold none of the buried objects any more, so their memory can
  // go.
  graveyard_.clear();
}

void Engine::unloadSceneObjects() {
  // Collected first, since destroyNow takes each object out of roots_. Roots marked as kept stay.
  std::vector<Ref<Object>> doomed;
  for (auto& r : roots_) {
    if (!r->kept_ && !r->tornDown_) doomed.emplace_back(r.get());
  }
  for (auto& ref : doomed) {
    if (Object* o = ref.get()) destroyNow(*o);
  }
  destroyQueue_.clear();
  coroutines_.stopUnboundTasks();
  graveyard_.clear();
}

void Engine::destroyEverything() {
  // Takes kept roots too. Destroy hooks may create new roots, so the sweep repeats until none are
  // left or the limit is reached.
  for (int pass = 0; pass < kMaxStartPasses && !roots_.empty(); ++pass) {
    std::vector<Ref<Object>> all;
    for (auto& r : roots_) all.emplace_back(r.get());
    for (auto& ref : all) {
      if (Object* o = ref.get()) destroyNow(*o);
    }
    graveyard_.clear();
  }
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  startQueue_.clear();
  updateOrder_.clear();
  updateOrderHoles_ = 0;
}

Timers::Id Engine::after(ClockKind clock, double delay, LifelineWatch owner, std::function<void()> fn) {
  double now = clock == ClockKind::Game ? time_.gameTime : time_.realTime;
  // A negative delay counts as zero. A timer made in the timer phase may run in the next frame at
  // the earliest; without this, one that keeps renewing itself with zero delay would hold
  // Timers::run in its loop forever.
  return timers_.add(clock, now + std::max(delay, 0.0), std::move(owner), std::move(fn),
                     inFrame_ && phase_ == Phase::Timers ? time_.frame + 1 : 0);
}

RoutineHandle Engine::spawn(Task task, Component* owner, std::optional<LifelineWatch> token) {
  if (owner != nullptr && (owner->destroyed() || !owner->object().activeInHierarchy())) {
    logWarning(owner->object().path() + " || a task cannot start while its owner is inactive");
    return {};
  }
  // A task without a token gets a watch made by LifelineWatch::always, which leaves its owner, its
  // own end or a stop to finish it.
  return coroutines_.startTask(std::move(task), owner,
                               token ? *token : LifelineWatch::always());
}

}  // namespace tolvi::core
