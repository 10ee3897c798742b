#pragma once
// Content bundles: zip files with a manifest (docs/bundles.md), loaded from a path and released,
// with assets asked for by name and type and one settings document per scene.
//
// Rules of the facility:
// - Data only: a bundle yields bytes and descriptors; the UI and audio layers turn them into
//   textures, sprites, fonts and clips. Entries are read into memory from the file in place;
//   nothing is extracted to disk.
// - Loading is synchronous and checks the whole file first: a missing file, a file that is not a
//   zip archive, a missing or malformed manifest, an entry or asset name that is absolute,
//   contains ".." or a backslash, or an asset whose entry is not in the archive refuses the
//   bundle. A refused load returns none, with the reason in `error` and in one error log line
//   "Bundle || cannot load <path> || <reason>".
// - A file that is already loaded is not opened twice: loading it again returns the loaded handle.
//   While its release is in progress, loading it again is refused.
// - The loaded list is process-wide, in load order, and holds each bundle from its load until its
//   release completes.
// - Release is one bundle at a time when done through `releaseAll` and `releaseResourceBundles`:
//   each bundle's asynchronous release (with "unload loaded objects") completes before the next
//   starts, and the returned operation completes after the last.
// - Who releases what:
//     `releaseAll`             the host bridge, before it loads the game's scene bundle: every
//                              loaded bundle goes.
//     `releaseResourceBundles` the resource container, before it loads a resource bundle: loading
//                              a resource bundle releases only previously loaded resource bundles,
//                              never the game's scene bundle (the scene is loaded from it later).
//     `Bundle::unload(false)`  the host quit, on the scene bundle while it is still loaded: the
//                              objects made from it stay.
// - Release listeners hear of every completed release, with its "unload loaded objects" flag, on
//   the main loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/bundle/bundle.h"
#include "tolvi/core/async_op.h"

namespace tolvi::bundle {

std::shared_ptr<Bundle> load(const std::string& path, std::string* error = nullptr);

// Every loaded bundle (a release in progress included), in load order.
std::vector<std::shared_ptr<Bundle>> loadedBundles();
std::vector<std::shared_ptr<Bundle>> loadedBundles(BundleKind kind);

// Releases the given bundles one at a time, each with "unload loaded objects".
std::shared_ptr<core::AsyncOp> releaseOneAtATime(std::vector<std::shared_ptr<Bundle>> bundles);
std::shared_ptr<core::AsyncOp> releaseAll();
std::shared_ptr<core::AsyncOp> releaseResourceBundles();

// Releases every loaded bundle at once, keeping loaded objects (process end, test teardown).
void releaseAllNow();

// A loaded scene bundle (not releasing) that carries the scene, the latest loaded first.
std::shared_ptr<Bundle> sceneBundleFor(std::string_view scene);
// That bundle's settings document for the scene (for the scene manager's settings provider).
std::optional<std::string> findSceneSettings(std::string_view scene);

using ReleaseListener = std::function<void(const Bundle& bundle, bool unloadLoadedObjects)>;
using ListenerId = std::uint64_t;
ListenerId addReleaseListener(ReleaseListener listener);
void removeReleaseListener(ListenerId id);

}  // namespace tolvi::bundle
