/*
 * Drives a component through its life: sync compares the state a component should be in with the
 * one it has and runs the hooks that are due, and tearDown ends it for good. The hooks run here go
 * through runHook, so one that throws is logged and the caller carries on. Delayed calls refer to
 * operations by name, and the name is looked up again when the call is due. Both routines and
 * delayed calls end with tearDown.
 */
#include "tolvi/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

Component::~Component() = default;

// Uses the dynamic type, so a derived class reports its own name; "tolvi::core::Component" becomes
// "Component". When demangling fails the mangled name is used.
std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the std::free deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::runHook(void (Component::*hook)(), const char* name) {
  try {
    (this->*hook)();
  } catch (const std::exception& e) {
    logException(object_->path() + " || " + typeName() + "." + name + " || " + e.what());
  } catch (...) {
    logException(object_->path() + " || " + typeName() + "." + name + " failed");
  }
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Object::treeChanged();
  // While objects are being built the change is only noted. The outermost ConstructionScope syncs
  // the object when it closes, so this change runs no hook on a half-built tree.
  if (object_ != nullptr && object_->engine_.constructionDepth_ > 0) {
    object_->engine_.constructed_.emplace_back(object_);
    return;
  }
  sync();
}

void Component::sync() {
  if (object_ == nullptr || destroying_ || destroyed_) return;
  Object& o = *object_;
  if (o.activeInHierarchy_ && !woke_) {
    // Set before the hook, so a sync from inside onWake cannot wake the component twice. It stays
    // set when the claim is refused, so tearDown still runs onDestroy for a refused copy.
    woke_ = true;
    if (claimInstance(ClaimAt::Wake)) runHook(&Component::onWake, "wake");
    // The wake hook may have torn the component down; going on would put a dead component into the
    // update order.
    if (destroying_ || destroyed_) return;
  }
  bool want = enabled_ && o.activeInHierarchy_ && !o.destroying_;
  if (want && !enabledActive_) {
    enabledActive_ = true;
    // updateSlot_ is the position plus one, so 0 means "not in the order". Disabling keeps the
    // slot, and a component enabled again updates at its old place.
    if (updateSlot_ == 0 && frameHooks_) engine().addToUpdateOrder(*this);
    if (!started_) engine().queueStart(*this);
    runHook(&Component::onEnable, "enable");
  } else if (!want && enabledActive_) {
    enabledActive_ = false;
    runHook(&Component::onDisable, "disable");
  }
  // Deactivating the object ends the routines, while disabling just the component lets them run
  // on. Neither cancels delayed calls.
  if (!o.activeInHierarchy_) engine().coroutines().stopOwnedBy(*this);
}

void Component::tearDown() {
  if (destroyed_ || object_ == nullptr) return;
  // Raised before the hooks run: from here on sync, callLater, callRepeating and startRoutine
  // refuse, so onDisable and onDestroy cannot revive the component.
  destroying_ = true;
  Object::treeChanged();
  if (enabledActive_) {
    enabledActive_ = false;
    runHook(&Component::onDisable, "disable");
  }
  engine().coroutines().stopOwnedBy(*this);
  engine().delayedCalls().cancelAll(*this);
  if (woke_) {
    runHook(&Component::onDestroy, "destroy");
    releaseInstance();
  }
  // Anything the destroy hook scheduled ends too.
  engine().coroutines().stopOwnedBy(*this);
  engine().delayedCalls().cancelAll(*this);
  destroyed_ = true;
  Object::treeChanged();
  // Cut last, so that watches on this component still read alive while its hooks run.
  lifeline_.cut();
}

void Component::registerOperation(std::string name, std::function<void()> operation) {
  operations_[std::move(name)] = std::move(operation);
}

bool Component::hasOperation(std::string_view name) const {
  return operations_.find(std::string(name)) != operations_.end();
}

bool Component::invokeOperation(std::string_view name) {
  auto it = operations_.find(std::string(name));
  if (it == operations_.end()) {
    logError(typeName() + " || no operation named \"" + std::string(name) + "\"");
    return false;
  }
  auto op = it->second;  // the operation may re-register itself
  op();
  return true;
}

bool Component::callLater(std::string_view name, double delaySeconds) {
  if (!hasOperation(name)) {
    logError(typeName() + " || callLater || no operation named \"" + std::string(name) + "\"");
    return false;
  }
  if (destroyed_ || destroying_) return false;
  Engine& e = engine();
  // The flag after the period tells the queue that timers are running now; a call without delay
  // then waits for the next frame instead of joining the pass in progress.
  e.delayedCalls().schedule(*this, std::string(name), e.gameTime(), delaySeconds, false, 0,
                            e.inFrame() && e.phase() == Phase::Timers, e.frameCount());
  return true;
}

bool Component::callRepeating(std::string_view name, double firstSeconds, double periodSeconds) {
  if (!hasOperation(name)) {
    logError(typeName() + " || callRepeating || no operation named \"" + std::string(name) + "\"");
    return false;
  }
  if (destroyed_ || destroying_) return false;
  Engine& e = engine();
  e.delayedCalls().schedule(*this, std::string(name), e.gameTime(), firstSeconds, true,
                            periodSeconds, e.inFrame() && e.phase() == Phase::Timers,
                            e.frameCount());
  return true;
}

void Component::cancel(std::string_view name) { engine().delayedCalls().cancel(*this, name); }
void Component::cancelAll() { engine().delayedCalls().cancelAll(*this); }
bool Component::isPending(std::string_view name) const {
  return engine().delayedCalls().isPending(*this, name);
}
bool Component::isPending() const { return engine().delayedCalls().isPending(*this); }

RoutineHandle Component::startRoutine(Routine routine) {
  if (destroyed_ || destroying_ || !object_->activeInHierarchy()) {
    logWarning(object_->path() + " || " + typeName() +
               " || a routine cannot start while the object is inactive");
    return {};
  }
  return engine().coroutines().startRoutine(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle& handle) {
  if (handle.id != 0) engine().coroutines().stop(handle.id);
  handle = {};
}

void Component::stopAllRoutines() { engine().coroutines().stopOwnedBy(*this); }

bool Component::isRunning(const RoutineHandle& handle) const {
  return handle.id != 0 && engine().coroutines().running(handle.id);
}

}  // namespace tolvi::core
