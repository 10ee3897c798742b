/*
 * Keeps scene builders by name and switches scenes in two steps. A load checks the name and the
 * optional gate, then merely records a request; applyPending later unloads the current scene's
 * objects, runs the builder and completes the operations handed out. One request is held at a
 * time, so the last name asked for wins.
 */
#include "tolvi/core/scenes.h"

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::sceneNames() const {
  std::vector<std::string> out;
  for (const auto& [name, b] : builders_) out.push_back(name);
  return out;
}

void SceneManager::setBuildOrder(std::vector<std::string> names) { buildOrder_ = std::move(names); }

std::optional<std::string> SceneManager::nameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) return std::nullopt;
  return buildOrder_[static_cast<std::size_t>(buildIndex)];
}

// True means the request was accepted, not that the scene is built.
bool SceneManager::load(std::string_view name) { return loadAsync(name) != nullptr; }

bool SceneManager::load(int buildIndex) { return loadAsync(buildIndex) != nullptr; }

std::shared_ptr<AsyncOp> SceneManager::loadAsync(int buildIndex) {
  auto name = nameAt(buildIndex);
  if (!name) {
    logError("SceneManager || no scene at build index " + std::to_string(buildIndex));
    return nullptr;
  }
  return loadAsync(*name);
}

std::shared_ptr<AsyncOp> SceneManager::loadAsync(std::string_view name) {
  if (!hasScene(name)) {
    logError("SceneManager || the scene \"" + std::string(name) + "\" is not registered");
    return nullptr;
  }
  if (gate_ && !gate_(name)) {
    logError("SceneManager || the scene \"" + std::string(name) + "\" cannot be loaded: no loaded bundle holds it");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOp>();
  if (pending_) {
    // A newer load takes over the waiting request but keeps its operations, so loading A and then
    // B builds B alone and completes both callers' operations.
    pending_->name = std::string(name);
  } else {
    pending_ = Request{std::string(name), {}};
  }
  pending_->ops.push_back(op);
  return op;
}

void SceneManager::applyPending() {
  if (!pending_) return;
  Request request = std::move(*pending_);
  // Emptied before the builder runs, so a load made while building becomes a fresh request instead
  // of being lost.
  pending_.reset();
  auto it = builders_.find(request.name);
  if (it == builders_.end()) return;
  engine_.unloadSceneObjects();
  SceneContext context{engine_, request.name,
                       settings_ ? settings_(request.name) : std::optional<std::string>()};
  active_ = request.name;
  {
    Engine::ConstructionScope scope(engine_);
    try {
      it->second(context);
    } catch (const std::exception& e) {
      // A failed build is logged and no more: the scene stays active and its operations still
      // complete below.
      logException("SceneManager || building the scene \"" + request.name + "\" failed || " + e.what());
    }
  }
  for (auto& op : request.ops) op->complete();
}

}  // namespace tolvi::core
