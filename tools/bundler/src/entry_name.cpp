#include "tolvi/bundler/entry_name.h"

namespace tolvi::bundler {

std::optional<std::string> refusedName(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.front() == '/') return "the name is an absolute path";
  if (name.size() >= 2 && name[1] == ':') return "the name starts with a drive prefix";
  if (name.find('\\') != std::string_view::npos) return "the name contains a backslash";
  if (name.find("..") != std::string_view::npos) return "the name contains \"..\"";
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "the name contains a control character";
  }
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
