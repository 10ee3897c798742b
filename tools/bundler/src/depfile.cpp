/*
 * Writes a Make-style dependency rule, with the output as target and one input per continued line,
 * so that a build tool knows when to run the bundler again.
 */
#include "tolvi/bundler/depfile.h"

#include <fstream>

namespace tolvi::bundler {
namespace {

// Spaces, "#" and backslashes get a backslash and "$" is doubled, or Make would split or expand
// the path.
std::string escaped(const std::filesystem::path& path) {
  std::string out;
  for (char c : path.string()) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

std::string depfileText(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs) {
  std::string text = escaped(output) + ":";
  for (const auto& input : inputs) text += " \\\n  " + escaped(input);
  return text + "\n";
}

bool writeDepfile(const std::filesystem::path& depfile, const std::filesystem::path& output,
                  const std::vector<std::filesystem::path>& inputs) {
  std::error_code ec;
  // The error is not looked at: if the folder is still missing, opening the file fails and the
  // function returns false.
  std::filesystem::create_directories(depfile.parent_path(), ec);
  std::ofstream out(depfile, std::ios::binary | std::ios::trunc);
  out << depfileText(output, inputs);
  return static_cast<bool>(out);
}

}  // namespace tolvi::bundler
