#include "tolvi/tween/manager.h"

#include <algorithm>

#include "node.h"
#include "tolvi/core/log.h"

namespace tolvi::tween {
namespace {
TweenManager* gCurrent = nullptr;
}  // namespace

TweenManager::TweenManager(core::Engine& engine) : engine_(engine) {
  if (gCurrent != nullptr) core::logWarning("Tween || a second tween manager replaces the current one");
  gCurrent = this;
  hook_ = engine_.addPhaseHook(core::Phase::Tweens,
                               [this](const core::FrameTime& time) { update(time); });
}

TweenManager::~TweenManager() {
  engine_.removeHook(hook_);
  if (gCurrent == this) gCurrent = nullptr;
}

TweenManager* TweenManager::current() { return gCurrent; }

TweenHandle TweenManager::add(std::shared_ptr<detail::Node> node) {
  TweenHandle handle(node);
  roots_.push_back(std::move(node));
  return handle;
}

void TweenManager::update(const core::FrameTime& time) {
  if (updating_) return;
  updating_ = true;
  // Tweens made by callbacks of this pass wait for the next frame.
  const std::size_t count = roots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (engine_.stopping()) break;
    detail::Node* node = roots_[i].get();
    if (!node->liveRoot()) continue;
    if (!node->target.alive()) {
      node->killNow(true);
      continue;
    }
    if (node->paused) continue;
    node->updated = true;
    node->position += node->clock == core::ClockKind::Game ? time.deltaGame : time.deltaReal;
    if (node->goTo(node->position, true)) node->finish();
  }
  updating_ = false;
  if (ending_ == 0) dropEnded();
}

template <class Pick>
void TweenManager::endRoots(bool complete, Pick&& pick) {
  // Tweens made by the callbacks of these ends are left alone.
  ++ending_;
  bool ended = false;
  const std::size_t count = roots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!roots_[i]->liveRoot() || !pick(*roots_[i])) continue;
    std::shared_ptr<detail::Node> node = roots_[i];  // its callbacks may add roots
    ended = true;
    if (complete) {
      node->completeNow();
    } else {
      node->killNow(!node->target.alive());
    }
  }
  // Outside a frame's pass the ended roots go at once, so that many kills between two frames
  // (a message restarting a walk, say) never leave a longer list for the next kill to scan.
  if (--ending_ == 0 && ended && !updating_) dropEnded();
}

void TweenManager::dropEnded() {
  std::erase_if(roots_, [](const auto& n) { return !n->liveRoot(); });
}

void TweenManager::killTarget(const TweenTarget& target, bool complete) {
  endRoots(complete, [&](const detail::Node& node) { return node.target.sameKey(target); });
}

void TweenManager::killAll(bool complete) {
  endRoots(complete, [](const detail::Node&) { return true; });
}

std::size_t TweenManager::liveCount() const {
  std::size_t n = 0;
  for (const auto& root : roots_) {
    if (!root->liveRoot()) continue;
    root->visit([&](const detail::Node&) { ++n; });
  }
  return n;
}

std::size_t TweenManager::liveCount(const TweenTarget& target) const {
  std::size_t n = 0;
  for (const auto& root : roots_) {
    if (!root->liveRoot()) continue;
    root->visit([&](const detail::Node& node) {
      if (node.target.sameKey(target)) ++n;
    });
  }
  return n;
}

std::vector<TweenHandle> TweenManager::tweensOf(const TweenTarget& target) const {
  std::vector<TweenHandle> out;
  for (const auto& root : roots_) {
    if (root->liveRoot() && root->target.sameKey(target)) {
      out.emplace_back(root);
    }
  }
  return out;
}

void killTarget(const TweenTarget& target, bool complete) {
  if (TweenManager* manager = TweenManager::current()) manager->killTarget(target, complete);
}

}  // namespace tolvi::tween
