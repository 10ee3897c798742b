#pragma once
// The naming rule of bundle entries and asset names, shared by the builder and its tests.
// A name is refused when it is empty, absolute (a leading '/' or a drive prefix such as "C:"),
// contains "..", a backslash, a control character, an empty or "." path segment. The rule is
// deliberately stricter than a reader needs: what the builder writes always passes any reader.

#include <optional>
#include <string>
#include <string_view>

namespace tolvi::bundler {

// The reason the name is refused, or nothing when it is acceptable.
std::optional<std::string> refusedName(std::string_view name);

}  // namespace tolvi::bundler
