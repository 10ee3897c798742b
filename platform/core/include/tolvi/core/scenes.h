#pragma once
// Scenes by name and build index.
//
// - A scene is a builder (C++ code) plus its settings document (the values set in the scene,
//   JSON text from its content bundle, handed over by the settings provider).
// - The build order lists scene names; index 0 is the shell's boot scene.
// - `load` asks for a load; it is applied in the scene-switch phase of the next frame: every
//   object not kept across loads is disabled and destroyed (its routines, delayed calls and
//   tweens end with it; unbound tasks end too), then the new scene is built, its objects wake and
//   enable in scene order and start in that frame's start phase. The last request of a frame wins.
// - `loadAsync` returns an operation that completes when the load has been applied.
// - A load of an unknown scene, or one the load gate refuses, fails at once with an error log.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/async_op.h"

namespace tolvi::core {

class Engine;

struct SceneContext {
  Engine& engine;
  std::string name;
  std::optional<std::string> settings;
};

using SceneBuilder = std::function<void(SceneContext&)>;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  std::vector<std::string> sceneNames() const;
  void setBuildOrder(std::vector<std::string> names);
  std::optional<std::string> nameAt(int buildIndex) const;

  bool load(std::string_view name);
  bool load(int buildIndex);
  std::shared_ptr<AsyncOp> loadAsync(std::string_view name);
  std::shared_ptr<AsyncOp> loadAsync(int buildIndex);
  bool loadPending() const { return pending_.has_value(); }

  const std::string& activeName() const { return active_; }

  using SettingsProvider = std::function<std::optional<std::string>(std::string_view scene)>;
  void setSettingsProvider(SettingsProvider provider) { settings_ = std::move(provider); }
  // Decides whether a registered scene can be loaded now (the shell: its bundle is loaded).
  using LoadGate = std::function<bool(std::string_view scene)>;
  void setLoadGate(LoadGate gate) { gate_ = std::move(gate); }

 private:
  friend class Engine;
  void applyPending();

  Engine& engine_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::string> buildOrder_;
  struct Request {
    std::string name;
    std::vector<std::shared_ptr<AsyncOp>> ops;
  };
  std::optional<Request> pending_;
  std::string active_;
  SettingsProvider settings_;
  LoadGate gate_;
};

}  // namespace tolvi::core
