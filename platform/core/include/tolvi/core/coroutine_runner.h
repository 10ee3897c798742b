/*
 * Keeps a table of live coroutines for one engine and resumes them in three separate phases:
 * tasks, routines and end of frame. Both start methods hand back a RoutineHandle, and stopping
 * works by id, by owner or for everything.
 */
#pragma once
// Runs routines and tasks for the engine (the rules are in routine.h). Exposed for inspection.

#include <coroutine>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tolvi/core/lifeline.h"
#include "tolvi/core/routine.h"

namespace tolvi::core {

class Engine;

class CoroutineRunner {
 public:
  enum class Kind { Routine, Task };

  // Holds only a reference, so the engine must outlive the runner.
  explicit CoroutineRunner(Engine& engine) : engine_(engine) {}
  ~CoroutineRunner();

  RoutineHandle startRoutine(Routine routine, Component* owner, std::uint64_t parent = 0);
  RoutineHandle startTask(Task task, Component* owner, LifelineWatch token);

  void stop(std::uint64_t id);
  void stopOwnedBy(const Component& owner);
  void stopAll();
  void stopUnboundTasks();
  // An id that ended and one that was never given out look the same: both answer false.
  bool running(std::uint64_t id) const { return entries_.count(id) != 0; }

  void resumeTasks();        // queue phase
  void resumeRoutines();     // routine phase
  void resumeEndOfFrame();   // end-of-frame phase

  std::size_t count() const { return entries_.size(); }
  std::size_t countOwnedBy(const Component& owner) const;

 private:
  struct Entry {
    // The handle is type-erased and cannot reach its promise, so the promise pointer is kept
    // beside it.
    std::coroutine_handle<> handle;
    CoroutinePromiseBase* promise = nullptr;
    Kind kind = Kind::Routine;
    Component* owner = nullptr;
    LifelineWatch ownerWatch;
    bool bound = false;
    LifelineWatch token;
    bool hasToken = false;
    std::uint64_t parent = 0;
    std::uint64_t lastResumeFrame = 0;
    bool stopRequested = false;
  };

  RoutineHandle start(std::coroutine_handle<> handle, CoroutinePromiseBase* promise, Entry entry);
  // Resumes one coroutine; returns false when it ended.
  bool resume(std::uint64_t id);
  bool satisfied(const Entry& entry) const;
  void finish(std::uint64_t id);
  void resumeWaitersOf(std::uint64_t id);
  std::string ownerPath(const Entry& entry) const;
  void resumeKind(Kind kind);

  Engine& engine_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  // The unordered map has no stable order, so this list carries it.
  std::vector<std::uint64_t> order_;  // start order
  std::vector<std::uint64_t> executing_;
  // Ids start at 1, which leaves 0, the default of parent, belonging to no coroutine.
  std::uint64_t nextId_ = 1;
};

}  // namespace tolvi::core
