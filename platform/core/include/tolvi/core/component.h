#pragma once
// Components: behaviour attached to an object. Override the hooks you need; the lifecycle order is
// documented in object.h.
//
// Delayed and repeating calls by name (`callLater`, `callRepeating`) resolve the name in this
// component's registry of argument-less operations (`registerOperation`); an unknown name is an
// error log and nothing is scheduled. Their timing rules are in delayed_calls.h.
//
// Routines (`startRoutine`) follow the owner rule in routine.h: they end when this component is
// destroyed or its object stops being active in the hierarchy; clearing only `enabled` does not
// end them. A disabled component gets no update, fixed-step or pointer callbacks.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tolvi/core/lifeline.h"
#include "tolvi/core/object.h"
#include "tolvi/core/routine.h"

namespace tolvi::core {

struct FrameTime;

// Single-instance policies and claim points (single_instance.h, single_component.h).
enum class InstancePolicy {
  FirstWinsDestroyObject, FirstWinsRemoveComponent, LastWins, SetIfEmpty, NewestWinsDestroyOlder
};
enum class ClaimAt { Wake, Start };

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  Engine& engine() const { return object_->engine(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabledActive_; }
  bool woke() const { return woke_; }
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }
  LifelineWatch watch() const { return lifeline_.watch(); }
  // Type name for logs: the class name without its namespace ("CallBreak_SocketConnection").
  virtual std::string typeName() const;

  // Named operations.
  void registerOperation(std::string name, std::function<void()> operation);
  bool hasOperation(std::string_view name) const;
  // Runs a registered operation now; false (with an error log) when the name is unknown.
  bool invokeOperation(std::string_view name);
  bool callLater(std::string_view name, double delaySeconds);
  bool callRepeating(std::string_view name, double firstSeconds, double periodSeconds);
  void cancel(std::string_view name);
  void cancelAll();
  bool isPending(std::string_view name) const;
  bool isPending() const;

  // Routines.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle& handle);
  void stopAllRoutines();
  bool isRunning(const RoutineHandle& handle) const;

  template <class T>
  T* getComponent() const { return object_->getComponent<T>(); }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    return object_->getComponentInChildren<T>(includeInactive);
  }
  template <class T>
  T* getComponentInParent() const { return object_->getComponentInParent<T>(); }

 protected:
  virtual void onWake() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate(const FrameTime&) {}
  virtual void onFixedUpdate(double) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Application events: pause(true) when sent to the background, focus changes, quit.
  virtual void onPause(bool) {}
  virtual void onFocus(bool) {}
  virtual void onQuit() {}

 public:
  // Whether T, or a class between it and Component, declares its own update or fixed-update hook
  // (one it hides counts too). Components that declare neither stay out of the update order, so
  // the frame loop does not call thousands of empty hooks.
  template <class T>
  static constexpr bool declaresFrameHooks() {
    return !requires {
      { &T::onUpdate } -> std::same_as<void (Component::*)(const FrameTime&)>;
    } || !requires {
      { &T::onFixedUpdate } -> std::same_as<void (Component::*)(double)>;
    };
  }

 private:
  // Filled by SingleComponent (single_component.h): the claim runs right before onWake or onStart
  // (a refused claim skips that hook), the release right after onDestroy.
  virtual bool claimInstance(ClaimAt) { return true; }
  virtual void releaseInstance() {}

  friend class Object;
  friend class Engine;
  void sync();
  void tearDown();
  void runHook(void (Component::*hook)(), const char* name);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool enabledActive_ = false;
  bool woke_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  std::size_t updateSlot_ = 0;  // its place in the engine's update order + 1; 0 when not in it
  bool frameHooks_ = true;
  bool destroying_ = false;
  bool destroyed_ = false;
  std::unordered_map<std::string, std::function<void()>> operations_;
  Lifeline lifeline_;
};

}  // namespace tolvi::core
