/*
 * Runs routines and tasks as coroutines, with one entry for each from its start to the destruction
 * of its frame. start resumes a coroutine at once, up to its first wait; later the phase passes
 * resume those whose wait is satisfied. Entries are looked up by id again after a resume, since
 * the resumed body may start, stop or finish others, and order_ keeps the ids in start order for
 * the passes. executing_ holds the ids being resumed at the moment: their frames must not be
 * destroyed, so stopping one only marks it until control is back in resume.
 */
#include "tolvi/core/coroutine_runner.h"

#include <algorithm>
#include <exception>

#include "tolvi/core/async_op.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

CoroutineRunner::~CoroutineRunner() { stopAll(); }

RoutineHandle CoroutineRunner::startRoutine(Routine routine, Component* owner, std::uint64_t parent) {
  // release hands the coroutine frame to this runner, and finish destroys it.
  auto handle = routine.release();
  if (!handle) return {};
  Entry entry;
  entry.kind = Kind::Routine;
  entry.parent = parent;
  // A child takes owner, kind, watch and token from its parent's entry, so the passes treat both
  // alike; the `owner` argument gives way to the parent's.
  if (parent != 0) {
    auto it = entries_.find(parent);
    if (it != entries_.end()) {
      owner = it->second.owner;
      entry.kind = it->second.kind;
      entry.bound = it->second.bound;
      entry.ownerWatch = it->second.ownerWatch;
      entry.token = it->second.token;
      entry.hasToken = it->second.hasToken;
    }
  }
  if (owner != nullptr && parent == 0) {
    entry.bound = true;
    entry.ownerWatch = owner->watch();
  }
  entry.owner = owner;
  return start(handle, &handle.promise(), std::move(entry));
}

RoutineHandle CoroutineRunner::startTask(Task task, Component* owner, LifelineWatch token) {
  auto handle = task.release();
  if (!handle) return {};
  Entry entry;
  entry.kind = Kind::Task;
  entry.owner = owner;
  entry.bound = owner != nullptr;
  if (owner != nullptr) entry.ownerWatch = owner->watch();
  entry.token = std::move(token);
  entry.hasToken = true;
  return start(handle, &handle.promise(), std::move(entry));
}

RoutineHandle CoroutineRunner::start(std::coroutine_handle<> handle, CoroutinePromiseBase* promise,
                                     Entry entry) {
  std::uint64_t id = nextId_++;
  promise->id_ = id;
  entry.handle = handle;
  entry.promise = promise;
  entries_.emplace(id, std::move(entry));
  order_.push_back(id);
  // The entry is registered before this first resume, because the body may already stop itself or
  // start children. The body may also run to its end here, so the returned id can belong to a
  // coroutine that is already gone.
  resume(id);
  return RoutineHandle{id};
}

bool CoroutineRunner::resume(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return false;
  Entry& entry = it->second;
  entry.lastResumeFrame = engine_.frameCount();
  auto handle = entry.handle;
  executing_.push_back(id);
  try {
    handle.resume();
  } catch (...) {
    entry.promise->unhandled_exception();
  }
  executing_.pop_back();
  // Looked up again, since the body could change entries_ while it ran.
  it = entries_.find(id);
  if (it == entries_.end()) return false;
  if (std::exception_ptr error = it->second.promise->error()) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    logException(ownerPath(it->second) + " || routine failed || " + what);
    // Children end with the failed routine. Waiters are not resumed from here; they find it gone
    // at their own next check.
    finish(id);
    return false;
  }
  // A coroutine stopped while it was executing has now given control back, so its frame can be
  // destroyed.
  if (handle.done() || it->second.stopRequested) {
    finish(id);
    resumeWaitersOf(id);
    return false;
  }
  return true;
}

void CoroutineRunner::resumeWaitersOf(std::uint64_t id) {
  // A parent waiting on this routine goes on in the same routine phase, as if it had waited inline.
  if (engine_.phase() != Phase::Routines || !engine_.inFrame()) return;
  // Collected first, since each resume may change entries_. A waiter that already ran this frame,
  // or is running further up the stack, is left for a later pass.
  std::vector<std::uint64_t> waiters;
  for (const auto& [wid, e] : entries_) {
    const Wait& w = e.promise->wait();
    if (w.kind == Wait::Kind::Routine && w.routine == id && e.lastResumeFrame != engine_.frameCount() &&
        std::find(executing_.begin(), executing_.end(), wid) == executing_.end()) {
      waiters.push_back(wid);
    }
  }
  for (auto wid : waiters) resume(wid);
}

void CoroutineRunner::finish(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  auto handle = it->second.handle;
  // The entry goes before the children are stopped and the frame is destroyed, so a destructor in
  // that frame that calls back into the runner finds this id gone.
  entries_.erase(it);
  // Children end with their parent.
  std::vector<std::uint64_t> children;
  for (const auto& [cid, e] : entries_) {
    if (e.parent == id) children.push_back(cid);
  }
  for (auto cid : children) stop(cid);
  handle.destroy();
  // Ids of finished coroutines stay in order_, where the passes skip them, until they outnumber
  // the live ones. With 10 entries left and 33 ids, 33 > 32 and 33 > 20 hold, and the 23 dead ids
  // are dropped.
  if (order_.size() > 32 && order_.size() > 2 * entries_.size()) {
    std::erase_if(order_, [&](std::uint64_t x) { return entries_.count(x) == 0; });
  }
}

void CoroutineRunner::stop(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  // The body is still on the call stack, so destroying its frame now would pull it away from under
  // the running code. Its children end at once, the coroutine itself when resume gets control
  // back.
  if (std::find(executing_.begin(), executing_.end(), id) != executing_.end()) {
    it->second.stopRequested = true;
    std::vector<std::uint64_t> children;
    for (const auto& [cid, e] : entries_) {
      if (e.parent == id) children.push_back(cid);
    }
    for (auto cid : children) stop(cid);
    return;
  }
  finish(id);
}

void CoroutineRunner::stopOwnedBy(const Component& owner) {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, e] : entries_) {
    if (e.owner == &owner) ids.push_back(id);
  }
  for (auto id : ids) stop(id);
}

void CoroutineRunner::stopAll() {
  while (!entries_.empty()) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, e] : entries_) ids.push_back(id);
    for (auto id : ids) stop(id);
    // When called from inside a coroutine, that entry stays until its resume returns, and waiting
    // for an empty map would never end.
    if (!executing_.empty()) break;
  }
}

// Tasks without an owner have no component whose tearDown would stop them, so unloading a scene
// ends them here. Owned tasks and routines are left alone.
void CoroutineRunner::stopUnboundTasks() {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, e] : entries_) {
    if (e.kind == Kind::Task && !e.bound) ids.push_back(id);
  }
  for (auto id : ids) stop(id);
}

std::size_t CoroutineRunner::countOwnedBy(const Component& owner) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const auto& kv) { return kv.second.owner == &owner; }));
}

bool CoroutineRunner::satisfied(const Entry& entry) const {
  const Wait& w = entry.promise->wait();
  std::uint64_t frame = engine_.frameCount();
  // Waits on frames, time or predicates need a later frame than the one they began in, so a wait
  // of zero seconds still lasts until the next frame. Waits on a routine or an operation may end
  // within the same frame.
  bool laterFrame = frame > entry.promise->waitFrame();
  switch (w.kind) {
    case Wait::Kind::None: return true;
    case Wait::Kind::NextFrame: return laterFrame;
    // These waits are resumed by resumeEndOfFrame instead.
    case Wait::Kind::EndOfFrame: return false;
    case Wait::Kind::GameSeconds: return laterFrame && engine_.gameTime() >= entry.promise->waitUntil();
    case Wait::Kind::RealSeconds: return laterFrame && engine_.realTime() >= entry.promise->waitUntil();
    // Without a predicate this wait is never satisfied, while Whilst without one ends at the first
    // check in a later frame.
    case Wait::Kind::Until: return laterFrame && w.predicate && w.predicate();
    case Wait::Kind::Whilst: return laterFrame && !(w.predicate && w.predicate());
    case Wait::Kind::Routine: return !running(w.routine);
    case Wait::Kind::Op: return !w.op || w.op->done();
  }
  return false;
}

void CoroutineRunner::resumeKind(Kind kind) {
  // The pass walks a copy, because resuming may append to order_ or compact it. A coroutine
  // started meanwhile is not visited in this pass.
  std::vector<std::uint64_t> snapshot = order_;
  std::uint64_t frame = engine_.frameCount();
  for (auto id : snapshot) {
    if (engine_.stopping()) return;
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.kind != kind) continue;
    Entry& e = it->second;
    // A bound coroutine needs its owner alive and one with a token needs the token alive; an owned
    // task needs both.
    if ((e.bound && !e.ownerWatch.alive()) || (e.hasToken && !e.token.alive())) {
      stop(id);
      continue;
    }
    // Tasks are exempt, so one started earlier in this frame can go on here when the operation it
    // waits for is already done.
    if (e.lastResumeFrame == frame && kind == Kind::Routine) continue;
    bool ok = false;
    try {
      ok = satisfied(e);
    } catch (const std::exception& ex) {
      logException(ownerPath(e) + " || routine condition failed || " + ex.what());
      // A predicate that throws ends its coroutine instead of being asked again every frame.
      stop(id);
      continue;
    }
    if (ok) resume(id);
  }
}

void CoroutineRunner::resumeTasks() { resumeKind(Kind::Task); }
void CoroutineRunner::resumeRoutines() { resumeKind(Kind::Routine); }

void CoroutineRunner::resumeEndOfFrame() {
  std::vector<std::uint64_t> snapshot = order_;
  std::uint64_t frame = engine_.frameCount();
  for (auto id : snapshot) {
    if (engine_.stopping()) return;
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    const CoroutinePromiseBase& p = *it->second.promise;
    if (p.wait().kind != Wait::Kind::EndOfFrame) continue;
    // A wait begun during this very phase belongs to the end of the next frame; one begun earlier
    // in this frame is due now.
    bool madeThisPhase = p.waitFrame() == frame && p.waitPhase() == static_cast<int>(Phase::EndOfFrame);
    if (p.waitFrame() > frame || madeThisPhase) continue;
    resume(id);
  }
}

std::string CoroutineRunner::ownerPath(const Entry& entry) const {
  if (entry.owner != nullptr && entry.ownerWatch.alive()) {
    return entry.owner->object().path() + " (" + entry.owner->typeName() + ")";
  }
  return entry.kind == Kind::Task ? "task" : "routine";
}

}  // namespace tolvi::core
