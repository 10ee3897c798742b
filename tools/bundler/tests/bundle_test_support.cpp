/*
 * Gives bundle tests a private folder tree, a one-call build and a way to look inside the result.
 * A test writes its inputs through a Workspace, passes the description and roots to build, then
 * checks the outcome or reads the archive back with readArchive. The tree lives only as long as
 * its Workspace, so outputs placed under it must be read before that object goes.
 */
#include "bundle_test_support.h"

#include "tolvi/bundler/build.h"
#include "tolvi/image/image.h"

#include <zip.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace tolvi::bundler::testing {

namespace fs = std::filesystem;

Workspace::Workspace() {
  static std::atomic<int> counter{0};
  // The process id separates test processes running at once, and the counter separates workspaces
  // within one process.
  root_ = fs::temp_directory_path() /
          ("tolvi-bundler-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A process id can be reused, so leftovers from an earlier run are cleared first.
  fs::remove_all(root_);
  fs::create_directories(root_);
}

Workspace::~Workspace() {
  std::error_code ec;
  // The error_code overload reports failure instead of throwing, which a destructor must not do.
  fs::remove_all(root_, ec);
}

fs::path Workspace::write(std::string_view relative, std::string_view content) const {
  fs::path file = root_ / relative;
  fs::create_directories(file.parent_path());
  // Binary mode keeps the bytes exact, which writePng relies on.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

fs::path Workspace::writePng(std::string_view relative, int width, int height) const {
  image::Image picture(width, height);
  // The cast wraps modulo 256, so byte 37 becomes 259 - 256 = 3 and the picture is not one flat
  // colour.
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<std::uint8_t>(i * 7);
  auto bytes = image::encodePng(picture);
  return write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

BuildOutcome build(const fs::path& description, const Roots& roots, const fs::path& output) {
  BuildOutcome outcome;
  std::vector<std::string> problems;
  outcome.ok = buildBundle(description, roots, output, outcome.plan, problems);
  for (const auto& p : problems) outcome.problems += p + "\n";
  return outcome;
}

std::vector<ArchiveEntry> readArchive(const fs::path& archive, std::string* error) {
  std::vector<ArchiveEntry> entries;
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (za == nullptr) {
    if (error != nullptr) *error = "cannot open " + archive.string() + " (libzip error " + std::to_string(code) + ")";
    return entries;
  }
  zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
    std::string bytes(st.size, '\0');
    zip_file_t* file = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
    if (file == nullptr || zip_fread(file, bytes.data(), st.size) != static_cast<zip_int64_t>(st.size)) {
      if (error != nullptr) *error = std::string("cannot read ") + st.name;
    }
    if (file != nullptr) zip_fclose(file);
    // libzip owns st.name, so the entry takes its own copy before zip_discard frees the archive.
    entries.push_back({st.name, std::move(bytes), static_cast<std::int64_t>(st.mtime)});
  }
  zip_discard(za);
  return entries;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tolvi::bundler::testing
