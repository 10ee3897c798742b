#pragma once
// A name from the server, cut for a log line: a hostile one can be a megabyte long.

#include <string>
#include <string_view>

namespace tolvi::gamenet {

inline std::string shownName(std::string_view name) {
  constexpr std::size_t kMost = 80;
  if (name.size() <= kMost) return std::string(name);
  return std::string(name.substr(0, kMost)) + "... (" + std::to_string(name.size()) + " bytes)";
}

}  // namespace tolvi::gamenet
