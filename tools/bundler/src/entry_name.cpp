#include "tolvi/bundler/entry_name.h"

#include "tolvi/bundle/manifest.h"

namespace tolvi::bundler {

std::optional<std::string> refusedName(std::string_view name) {
  if (auto why = bundle::unsafeNameReason(name)) return why;
  // Stricter than the reader: no prefix like "1:" either, and every path segment a real name.
  if (name.size() >= 2 && name[1] == ':') return "the name starts with a drive prefix";
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view segment = name.substr(start, end - start);
    if (segment.empty()) return "the name has an empty path segment";
    if (segment == ".") return "the name has a \".\" path segment";
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace tolvi::bundler
