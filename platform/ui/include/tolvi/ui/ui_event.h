#pragma once
// Widget events (click, value changed, ...).
//
// Rules:
// - Two kinds of handlers: scene handlers (wired by the scene builder; each can be switched off
//   and on by index) and runtime listeners (added by game code; removed by id or all at once).
//   `removeAllListeners` removes runtime listeners only: what the scene wired stays.
// - On invoke, scene handlers run first in their order, then runtime listeners in the order added.
//   Handlers added or removed during an invoke take effect from the next invoke.
// - A handler that throws is logged; the others still run.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tolvi/core/log.h"

namespace tolvi::ui {

template <class... Args>
class UiEvent {
 public:
  using Fn = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId addListener(Fn fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  bool removeListener(ListenerId id) {
    return std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }) > 0;
  }
  void removeAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  int addSceneHandler(std::string name, Fn fn) {
    scene_.push_back({std::move(name), std::move(fn), true});
    return static_cast<int>(scene_.size()) - 1;
  }
  int sceneHandlerCount() const { return static_cast<int>(scene_.size()); }
  // Out-of-range indices are ignored (with an error log).
  void setSceneHandlerEnabled(int index, bool on) {
    if (index < 0 || index >= sceneHandlerCount()) {
      core::logError("UiEvent || setSceneHandlerEnabled || no scene handler " + std::to_string(index));
      return;
    }
    scene_[static_cast<std::size_t>(index)].enabled = on;
  }
  bool sceneHandlerEnabled(int index) const {
    return index >= 0 && index < sceneHandlerCount() && scene_[static_cast<std::size_t>(index)].enabled;
  }
  const std::string& sceneHandlerName(int index) const { return scene_.at(static_cast<std::size_t>(index)).name; }

  void invoke(Args... args) {
    std::vector<Fn> run;
    for (const auto& s : scene_) {
      if (s.enabled) run.push_back(s.fn);
    }
    for (const auto& l : listeners_) run.push_back(l.fn);
    for (auto& fn : run) {
      try {
        fn(args...);
      } catch (const std::exception& e) {
        core::logException(std::string("UiEvent || invoke || ") + e.what());
      }
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Fn fn;
  };
  struct Scene {
    std::string name;
    Fn fn;
    bool enabled;
  };
  std::vector<Entry> listeners_;
  std::vector<Scene> scene_;
  ListenerId nextId_ = 1;
};

}  // namespace tolvi::ui
