/*
 * Serves a loaded bundle's assets out of its zip archive and carries out its release. A lookup
 * goes through the manifest, which ties a name to a type and an archive entry; `asset` then copies
 * the entry out, while `assetBytes` hands back shared bytes from the same archive. Being a free
 * function, `assetBytes` finds the archive in a mutex-guarded table that the constructor fills and
 * that release and destructor clear. A release ends in `finishRelease`, run at once or from a task
 * posted to the engine.
 */
#include "tolvi/bundle/bundle.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "registry.h"
#include "tolvi/core/engine.h"
#include "tolvi/bundle/shared_bytes.h"
#include "tolvi/core/log.h"
#include "zip_archive.h"

namespace tolvi::bundle {

namespace {
constexpr std::size_t kMaxAssetBytes = 64u << 20;

// The archive of each bundle still loaded, for `assetBytes`, which is not a member: bundle.h is
// included by most of the tree.
struct Archives {
  // Guards `of`, and `assetBytes` holds it while it reads, so a release cannot destroy the archive
  // halfway through.
  std::mutex mutex;
  std::map<const Bundle*, const ZipArchive*> of;
};
// Never destroyed: bundles held by other statics are released at exit, after this file's statics.
Archives& archives() {
  static Archives* a = new Archives;
  return *a;
}
// A null archive removes the entry; the destructor repeats this after a release, when there is
// nothing left to remove.
void setArchive(const Bundle* bundle, const ZipArchive* archive) {
  std::lock_guard lock(archives().mutex);
  if (archive != nullptr) {
    archives().of[bundle] = archive;
  } else {
    archives().of.erase(bundle);
  }
}
}  // namespace

Bundle::Bundle(std::string path, Manifest manifest, std::unique_ptr<ZipArchive> archive)
    : path_(std::move(path)), manifest_(std::move(manifest)), archive_(std::move(archive)) {
  setArchive(this, archive_.get());
}

Bundle::~Bundle() { setArchive(this, nullptr); }

bool Bundle::hasScene(std::string_view scene) const {
  return std::find(manifest_.scenes.begin(), manifest_.scenes.end(), scene) != manifest_.scenes.end();
}

// A bundle that is not answering, an unknown name or another type gives nothing without a log
// line; a failed read or a malformed material is logged.
std::optional<Asset> Bundle::asset(std::string_view name, AssetType type) const {
  if (!answering()) return std::nullopt;
  auto it = manifest_.assets.find(name);
  if (it == manifest_.assets.end() || it->second.type != type) return std::nullopt;
  std::string error;
  auto bytes = archive_->read(it->second.entry, kMaxAssetBytes, &error);
  if (!bytes) {
    core::logError("Bundle || " + path_ + " || asset " + it->first + " || " + error);
    return std::nullopt;
  }
  Asset asset{it->first, it->second, std::move(*bytes), std::nullopt};
  if (type == AssetType::Material) {
    asset.material = parseMaterial(asset.text(), &error);
    if (!asset.material) {
      core::logError("Bundle || " + path_ + " || asset " + it->first + " || " + error);
      return std::nullopt;
    }
  }
  return asset;
}

std::vector<std::string> Bundle::assetNames(AssetType type) const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : manifest_.assets) {
    if (entry.type == type) names.push_back(name);
  }
  return names;
}

// The settings asset carries the scene's own name. Its text is checked to be JSON but returned as
// it was stored.
std::optional<std::string> Bundle::sceneSettings(std::string_view scene) const {
  auto settings = asset(scene, AssetType::Settings);
  if (!settings) return std::nullopt;
  std::string text = settings->text();
  if (!nlohmann::json::accept(text)) {
    core::logError("Bundle || " + path_ + " || the settings of " + std::string(scene) + " are not JSON");
    return std::nullopt;
  }
  return text;
}

// A repeated call while a release is pending gets the same operation, and the first call's flag
// stands. Without an engine the release is finished before this returns.
std::shared_ptr<core::AsyncOp> Bundle::unloadAsync(bool unloadLoadedObjects) {
  if (releaseOp_) return releaseOp_;
  auto op = std::make_shared<core::AsyncOp>();
  if (!loaded()) {
    op->complete();
    return op;
  }
  releaseOp_ = op;
  releaseUnloads_ = unloadLoadedObjects;
  if (auto* engine = core::Engine::currentOrNull()) {
    engine->post(core::LifelineWatch::always(), [self = shared_from_this()] {
      // `unload` may have finished the release before this task runs; a second pass would tell the
      // listeners twice.
      if (self->releasing()) self->finishRelease(self->releaseUnloads_);
    });
  } else {
    finishRelease(unloadLoadedObjects);
  }
  return op;
}

void Bundle::unload(bool unloadLoadedObjects) {
  if (loaded()) finishRelease(unloadLoadedObjects);
}

void Bundle::finishRelease(bool unloadLoadedObjects) {
  // `forget` may drop the last other reference, so this one keeps the bundle alive to the end.
  auto self = shared_from_this();
  // Taken off the table before the archive goes, or `assetBytes` could reach a destroyed one.
  setArchive(this, nullptr);
  archive_.reset();
  registry::forget(*this);
  registry::released(*this, unloadLoadedObjects);
  if (auto op = std::move(releaseOp_)) op->complete();
}

std::optional<SharedBytes> assetBytes(const Bundle& bundle, std::string_view name, AssetType type) {
  if (!bundle.answering()) return std::nullopt;
  const auto& assets = bundle.manifest().assets;
  auto it = assets.find(name);
  if (it == assets.end() || it->second.type != type) return std::nullopt;
  std::string error;
  std::optional<SharedBytes> bytes;
  {
    std::lock_guard lock(archives().mutex);
    auto archive = archives().of.find(&bundle);
    if (archive == archives().of.end()) return std::nullopt;
    bytes = archive->second->share(it->second.entry, kMaxAssetBytes, &error);
  }
  if (!bytes) core::logError("Bundle || " + bundle.path() + " || asset " + it->first + " || " + error);
  return bytes;
}

}  // namespace tolvi::bundle
