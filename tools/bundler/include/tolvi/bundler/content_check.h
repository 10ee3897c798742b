#pragma once
// What each asset type must hold, checked on the bytes before they go into an archive, so a
// broken source file fails the build instead of the game: sprites are PNG (textures PNG or JPEG)
// whose border fits, fonts TrueType or OpenType, audio WAV, Ogg or MP3, settings and templates a
// JSON object, materials {"tint": "#RRGGBBAA" or "#RRGGBB", "grey": bool, "texture": "<picture of
// the same bundle>"}, and no entry over the 64 MiB a reader takes. Data entries are taken as they are.

#include "tolvi/bundler/plan.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace tolvi::bundler {

inline constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;

std::optional<std::string> contentProblem(const PlannedAsset& asset, std::span<const std::uint8_t> bytes,
                                          const std::set<std::string>& pictureNames);

}  // namespace tolvi::bundler
