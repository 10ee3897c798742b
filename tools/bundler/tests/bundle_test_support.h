#pragma once
// A throw-away folder tree for bundle builds, and a reader of the archives they produce.

#include "tolvi/bundler/plan.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tolvi::bundler::testing {

class Workspace {
 public:
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path path(std::string_view relative) const { return root_ / relative; }
  std::filesystem::path write(std::string_view relative, std::string_view content) const;
  std::filesystem::path writePng(std::string_view relative, int width, int height) const;
  Roots roots() const { return {root_ / "art", root_ / "fonts"}; }

 private:
  std::filesystem::path root_;
};

struct BuildOutcome {
  bool ok = false;
  std::string problems;  // every problem, one a line
  Plan plan;
};

// Reads the description, plans and writes the bundle, as the tool does.
BuildOutcome build(const std::filesystem::path& description, const Roots& roots,
                   const std::filesystem::path& output);

struct ArchiveEntry {
  std::string name;
  std::string bytes;
  std::int64_t mtime = 0;  // seconds since 1970
};

// Every entry of a zip archive in archive order; empty with `error` set when it cannot be read.
std::vector<ArchiveEntry> readArchive(const std::filesystem::path& archive, std::string* error = nullptr);

std::string readText(const std::filesystem::path& file);

}  // namespace tolvi::bundler::testing
