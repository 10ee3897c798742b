#pragma once
// The kinds of bundle and asset the manifest names are the reader's (tolvi/bundle/manifest.h),
// so the builder writes no name the reader does not know; here are the bundle kind's names and
// the archive folder each asset type is stored under.

#include "tolvi/bundle/manifest.h"

#include <optional>
#include <string_view>

namespace tolvi::bundler {

using bundle::AssetType;
using bundle::BundleKind;

std::optional<BundleKind> bundleKindNamed(std::string_view name);
std::string_view nameOf(BundleKind kind);

std::string_view entryFolder(AssetType type);

}  // namespace tolvi::bundler
