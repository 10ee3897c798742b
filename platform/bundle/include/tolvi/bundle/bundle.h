#pragma once
// One loaded bundle file. Handles are shared pointers; a handle outlives its release and then
// answers nothing (`loaded()` is false). The rules of the facility are in bundles.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/bundle/manifest.h"
#include "tolvi/bundle/material.h"
#include "tolvi/core/async_op.h"

namespace tolvi::bundle {

class ZipArchive;

// An asset's bytes as stored, with the manifest's fields for it.
struct Asset {
  std::string name;
  AssetEntry entry;
  std::vector<std::uint8_t> bytes;
  std::optional<MaterialDescriptor> material;  // material assets: the parsed descriptor

  AssetType type() const { return entry.type; }
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  Bundle(std::string path, Manifest manifest, std::unique_ptr<ZipArchive> archive);
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& path() const { return path_; }
  const std::string& name() const { return manifest_.name; }
  BundleKind kind() const { return manifest_.kind; }
  bool isSceneBundle() const { return manifest_.kind == BundleKind::Scene; }
  // The scenes it carries, in manifest order (what the shell lists as the scene paths).
  const std::vector<std::string>& sceneNames() const { return manifest_.scenes; }
  bool hasScene(std::string_view scene) const;
  const Manifest& manifest() const { return manifest_; }

  // Loaded until its release completes; a release in progress already stops it answering.
  bool loaded() const { return archive_ != nullptr; }
  bool releasing() const { return releaseOp_ != nullptr; }
  bool answering() const { return loaded() && !releasing(); }

  // The asset of that name and type; none when the bundle is released or releasing, no asset has
  // that name, or it has another type. A failed read is logged.
  std::optional<Asset> asset(std::string_view name, AssetType type) const;
  // Names of the assets of a type, sorted.
  std::vector<std::string> assetNames(AssetType type) const;
  // The scene's settings document (the `settings` asset named like the scene), checked to be JSON.
  std::optional<std::string> sceneSettings(std::string_view scene) const;

  // Starts the release: it completes in a later queue phase of the engine (at once when no engine
  // runs). Asking again while it runs returns the same operation; on a released bundle the
  // operation is already done. With `unloadLoadedObjects` the release listeners drop what they
  // made from this bundle.
  std::shared_ptr<core::AsyncOp> unloadAsync(bool unloadLoadedObjects);
  // Releases now. A release in progress is finished by it (and its operation completes).
  void unload(bool unloadLoadedObjects);

 private:
  void finishRelease(bool unloadLoadedObjects);

  std::string path_;
  Manifest manifest_;
  std::unique_ptr<ZipArchive> archive_;
  std::shared_ptr<core::AsyncOp> releaseOp_;
  bool releaseUnloads_ = false;
};

}  // namespace tolvi::bundle
