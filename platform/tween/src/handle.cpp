/*
 * Carries out the calls on tween handles and the building of sequences. Each call locks the weak
 * pointer first, so a handle whose node is gone does nothing or reads as inactive. Timing settings
 * pass through unstarted, which turns them away after the first update, while ease, snapping,
 * target and callbacks go straight to the node. Sequence methods find their node through
 * sequenceNode and leave the placing of children to it.
 */
#include <cmath>

#include "node.h"
#include "sequence_node.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/sequence.h"

namespace tolvi::tween {
namespace {

// The node when its timing may still change.
detail::Node* unstarted(const std::shared_ptr<detail::Node>& node, const char* what) {
  // The result is a borrowed pointer: the caller's temporary lock is gone before it is used, so
  // another owner, such as the manager's roots, must hold the node.
  if (!node || node->ended) return nullptr;
  // The manager sets updated on the first unpaused pass, even while the delay is still running, so
  // a delay cannot be changed halfway through. A tween paused before that pass can still be
  // configured.
  if (node->updated) {
    core::logWarning(std::string("Tween || ") + what + " on a tween that has started is ignored");
    return nullptr;
  }
  return node.get();
}

}  // namespace

bool TweenHandle::isActive() const {
  auto n = node_.lock();
  return n && !n->ended;
}

bool TweenHandle::isPlaying() const {
  auto n = node_.lock();
  if (!n || n->ended) return false;
  // Walks up through the enclosing sequences, because a child's own flag stays unset when only its
  // sequence is paused.
  for (const detail::Node* p = n.get(); p != nullptr; p = p->parent) {
    if (p->paused) return false;
  }
  return true;
}

double TweenHandle::duration(bool includeLoops) const {
  auto n = node_.lock();
  if (!n) return 0;
  return includeLoops ? n->fullDuration() : n->duration;
}

void TweenHandle::kill(bool complete) const {
  auto n = node_.lock();
  if (!n || n->parent != nullptr) return;
  if (complete) {
    n->completeNow();
  } else {
    // Tells the node whether its target is already gone, as the manager's own kills do.
    n->killNow(!n->target.alive());
  }
}

void TweenHandle::pause() const {
  auto n = node_.lock();
  if (n && n->parent == nullptr) n->paused = true;
}

void TweenHandle::play() const {
  auto n = node_.lock();
  if (n && n->parent == nullptr) n->paused = false;
}

bool TweenHandle::operator==(const TweenHandle& other) const {
  // Compares ownership instead of locking, so copies of a handle stay equal after the node is
  // freed, and two empty handles are equal.
  return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
}

void TweenHandle::applyEase(Ease ease, EaseParams params) const {
  if (auto n = node_.lock()) {
    n->ease = ease;
    n->easeParams = params;
  }
}

void TweenHandle::applyDelay(double seconds) const {
  if (auto* n = unstarted(node_.lock(), "setDelay")) {
    // Negative, NaN and infinite delays become 0.
    n->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  }
}

void TweenHandle::applyLoops(int loops, LoopType type) const {
  if (auto* n = unstarted(node_.lock(), "setLoops")) {
    // Any negative count means endless and 0 becomes one pass: -5 is stored as -1, 0 as 1.
    n->loops = loops < 0 ? -1 : std::max(loops, 1);
    n->loopType = type;
  }
}

void TweenHandle::applyRelative(bool relative) const {
  if (auto* n = unstarted(node_.lock(), "setRelative")) {
    n->relative = relative;
    // A zero-duration tween has already set its end value, so the node must hear of the change to
    // apply it again.
    n->settingsChanged();
  }
}

void TweenHandle::applySnapping(bool snapping) const {
  if (auto n = node_.lock()) {
    n->snapping = snapping;
    n->settingsChanged();
  }
}

void TweenHandle::applyClock(core::ClockKind clock) const {
  if (auto* n = unstarted(node_.lock(), "setClock")) n->clock = clock;
}

void TweenHandle::applyTarget(TweenTarget target) const {
  auto n = node_.lock();
  if (!n) return;
  if (n->manager != nullptr) {
    // The manager files its nodes by target key. Assigning the target directly would leave the
    // node in the old key's chain, where killTarget for the new target would not find it.
    n->manager->retarget(*n, std::move(target));
  } else {
    n->target = std::move(target);
  }
}

// Each hook holds one function: a second call replaces the first, and an empty function clears it.
void TweenHandle::applyCallback(Hook hook, std::function<void()> fn) const {
  auto n = node_.lock();
  if (!n) return;
  switch (hook) {
    case Hook::Start: n->callbacks.onStart = std::move(fn); break;
    case Hook::Update: n->callbacks.onUpdate = std::move(fn); break;
    case Hook::Complete: n->callbacks.onComplete = std::move(fn); break;
    case Hook::Kill: n->callbacks.onKill = std::move(fn); break;
  }
}

// Sequences.

namespace {
detail::SequenceNode* sequenceNode(const TweenHandle& h) {
  // The cast gives null for an empty or expired handle, which turns the sequence methods into
  // no-ops that can still be chained.
  return dynamic_cast<detail::SequenceNode*>(h.node().get());
}
}  // namespace

Sequence sequence(TweenTarget target) {
  TweenManager* manager = TweenManager::current();
  if (manager == nullptr) {
    core::logError("Tween || no tween manager is running; the sequence is dropped");
    // An empty Sequence can still be chained; its calls find no node and do nothing.
    return {};
  }
  auto node = std::make_shared<detail::SequenceNode>();
  // Set before add, because the manager files the node under its target's key there.
  node->target = std::move(target);
  manager->add(node);
  return Sequence(node);
}

Sequence& Sequence::append(const TweenHandle& tween) {
  // The current duration is the start time, so the tween begins where the sequence ends so far.
  if (auto* s = sequenceNode(*this)) s->place(s->duration, tween.node());
  return *this;
}

Sequence& Sequence::join(const TweenHandle& tween) {
  if (auto* s = sequenceNode(*this)) s->place(s->lastStart(), tween.node());
  return *this;
}

Sequence& Sequence::insert(double at, const TweenHandle& tween) {
  if (auto* s = sequenceNode(*this)) s->place(at, tween.node());
  return *this;
}

Sequence& Sequence::appendInterval(double seconds) {
  if (auto* s = sequenceNode(*this)) s->extend(seconds);
  return *this;
}

Sequence& Sequence::prependInterval(double seconds) {
  if (auto* s = sequenceNode(*this)) s->shift(seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  if (auto* s = sequenceNode(*this)) s->placeCallback(s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::insertCallback(double at, std::function<void()> fn) {
  if (auto* s = sequenceNode(*this)) s->placeCallback(at, std::move(fn));
  return *this;
}

}  // namespace tolvi::tween
