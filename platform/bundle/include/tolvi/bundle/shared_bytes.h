#pragma once
// Asset bytes shared rather than copied. `Bundle::asset` gives each caller its own copy; what
// keeps a picture, font or sound for long should hold these instead:
// - a stored entry is a view of the bundle file's read-only mapping: the page cache's pages,
//   shared by every process reading the file, and mapped in only where the holder reads;
// - a deflated entry is inflated when first asked for and shared by everyone who asks while it is
//   held; the bundle keeps no copy of its own;
// - the bytes stay valid while `owner` is held, the bundle's release included;
// - none, logged as `Bundle::asset` logs it, for the same reasons (released or releasing bundle,
//   unknown name, another type, a damaged entry). A bundle file that shrinks while loaded is
//   refused from then on ("the file shrank while it was loaded"), and a view handed out before
//   reads zeros where the file lost pages, never a crash (the mapping is guarded against SIGBUS).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tolvi/bundle/bundle.h"

namespace tolvi::bundle {

struct SharedBytes {
  std::shared_ptr<const void> owner;
  std::span<const std::uint8_t> bytes;

  std::size_t size() const { return bytes.size(); }
  bool empty() const { return bytes.empty(); }
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

std::optional<SharedBytes> assetBytes(const Bundle& bundle, std::string_view name, AssetType type);

}  // namespace tolvi::bundle
