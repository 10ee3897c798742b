/*
 * Opens bundle files and keeps the process's list of loaded ones, in load order. `load` has the
 * archive and its manifest checked before a bundle joins the list; the bundle leaves it when its
 * own release calls `registry::forget` and then `registry::released`, which tells the listeners.
 * Releases of several bundles run one behind the other under a single operation. The state has no
 * lock, so its users have to stay on one thread.
 */
#include "tolvi/bundle/bundles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "registry.h"
#include "tolvi/core/log.h"
#include "zip_archive.h"

namespace tolvi::bundle {

namespace {

constexpr std::size_t kMaxManifestBytes = 1u << 20;

struct State {
  std::vector<std::shared_ptr<Bundle>> loaded;
  std::map<ListenerId, ReleaseListener> listeners;
  ListenerId nextListener = 1;
};

State& state() {
  static State s;
  return s;
}

// Resolves links and dot segments, so that different spellings of one file compare equal; a path
// that cannot be resolved is compared as given.
std::string canonical(const std::string& path) {
  std::error_code ec;
  auto full = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : full.string();
}

// Fills `manifest` only on success; a null result leaves the reason in `why`. The names of all
// entries are checked, including those no asset refers to.
std::unique_ptr<ZipArchive> openChecked(const std::string& path, Manifest& manifest, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    why = "no such file";
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = "not a regular file";
    return nullptr;
  }
  auto archive = ZipArchive::open(path, &why);
  if (!archive) return nullptr;
  for (const std::string& name : archive->names()) {
    if (!safeName(name)) {
      why = "the entry \"" + name + "\" has an unsafe name";
      return nullptr;
    }
  }
  if (!archive->contains(kManifestEntry)) {
    why = "the archive has no manifest.json";
    return nullptr;
  }
  auto text = archive->read(kManifestEntry, kMaxManifestBytes, &why);
  if (!text) return nullptr;
  auto parsed = parseManifest(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), &why);
  if (!parsed) return nullptr;
  // Settled here so that a missing entry fails the load, not some later request for the asset.
  for (const auto& [name, asset] : parsed->assets) {
    if (!archive->contains(asset.entry)) {
      why = "the asset \"" + name + "\" names the missing entry \"" + asset.entry + "\"";
      return nullptr;
    }
  }
  manifest = std::move(*parsed);
  // A file "boards/chess.bundle" whose manifest gives no name is called "chess".
  if (manifest.name.empty()) manifest.name = std::filesystem::path(path).stem().string();
  return archive;
}

}  // namespace

// Loading a file that is already loaded returns the same bundle. One whose release is still
// pending blocks the load until it has left the list.
std::shared_ptr<Bundle> load(const std::string& path, std::string* error) {
  std::string full = canonical(path);
  for (const auto& bundle : state().loaded) {
    if (canonical(bundle->path()) != full) continue;
    if (bundle->answering()) return bundle;
    std::string why = "its earlier copy is still being released";
    core::logError("Bundle || cannot load " + path + " || " + why);
    if (error) *error = why;
    return nullptr;
  }
  Manifest manifest;
  std::string why;
  auto archive = openChecked(path, manifest, why);
  if (!archive) {
    core::logError("Bundle || cannot load " + path + " || " + why);
    if (error) *error = why;
    return nullptr;
  }
  auto bundle = std::make_shared<Bundle>(path, std::move(manifest), std::move(archive));
  state().loaded.push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<Bundle>> loadedBundles() { return state().loaded; }

std::vector<std::shared_ptr<Bundle>> loadedBundles(BundleKind kind) {
  std::vector<std::shared_ptr<Bundle>> out;
  for (const auto& bundle : state().loaded) {
    if (bundle->kind() == kind) out.push_back(bundle);
  }
  return out;
}

namespace {
// Walks a list of bundles, starting each release when the one before has completed.
struct ReleaseChain : std::enable_shared_from_this<ReleaseChain> {
  std::vector<std::shared_ptr<Bundle>> bundles;
  std::size_t next = 0;
  std::shared_ptr<core::AsyncOp> op = std::make_shared<core::AsyncOp>();

  void step() {
    while (next < bundles.size()) {
      // Advanced before the release starts, so the callback resumes with the bundle after this
      // one.
      auto bundle = bundles[next++];
      // Counts the bundles already dealt with: the third of four sets 2 / 4 = 0.5.
      op->setProgress(static_cast<float>(next - 1) / static_cast<float>(bundles.size()));
      // Others may have unloaded it while the chain was waiting.
      if (!bundle->loaded()) continue;
      auto release = bundle->unloadAsync(true);
      // A release that is already done keeps the loop going without recursion; otherwise the
      // callback's reference keeps the chain alive until it resumes.
      if (!release->done()) {
        release->whenDone([self = shared_from_this()] { self->step(); });
        return;
      }
    }
    op->complete();
  }
};
}  // namespace

// An empty list gives an operation that is already complete.
std::shared_ptr<core::AsyncOp> releaseOneAtATime(std::vector<std::shared_ptr<Bundle>> bundles) {
  auto chain = std::make_shared<ReleaseChain>();
  chain->bundles = std::move(bundles);
  chain->step();
  return chain->op;
}

std::shared_ptr<core::AsyncOp> releaseAll() { return releaseOneAtATime(loadedBundles()); }

std::shared_ptr<core::AsyncOp> releaseResourceBundles() {
  return releaseOneAtATime(loadedBundles(BundleKind::Resource));
}

void releaseAllNow() {
  // Walks a copy, because each `unload` erases its bundle from the list.
  for (const auto& bundle : loadedBundles()) bundle->unload(false);
}

std::shared_ptr<Bundle> sceneBundleFor(std::string_view scene) {
  const auto& loaded = state().loaded;
  // Newest first: when two bundles carry the scene, the one loaded last wins.
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    if ((*it)->answering() && (*it)->isSceneBundle() && (*it)->hasScene(scene)) return *it;
  }
  return nullptr;
}

std::optional<std::string> findSceneSettings(std::string_view scene) {
  auto bundle = sceneBundleFor(scene);
  return bundle ? bundle->sceneSettings(scene) : std::nullopt;
}

ListenerId addReleaseListener(ReleaseListener listener) {
  ListenerId id = state().nextListener++;
  state().listeners.emplace(id, std::move(listener));
  return id;
}

void removeReleaseListener(ListenerId id) { state().listeners.erase(id); }

namespace registry {

void forget(const Bundle& bundle) {
  auto& loaded = state().loaded;
  loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [&](const auto& b) { return b.get() == &bundle; }),
               loaded.end());
}

void released(const Bundle& bundle, bool unloadLoadedObjects) {
  auto listeners = state().listeners;  // a listener may remove itself
  // Since this walks the copy, a listener that another one removes during the round is still
  // called.
  for (auto& [id, listener] : listeners) listener(bundle, unloadLoadedObjects);
}

}  // namespace registry

}  // namespace tolvi::bundle
