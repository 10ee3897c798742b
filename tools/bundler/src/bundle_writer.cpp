/*
 * Writes a plan to a zip file in two passes. The first reads and checks every source, collecting
 * all problems, so a bad source stops the work before an archive is opened. The second queues the
 * manifest and the assets in a libzip archive, which writes its output only on closing. The
 * contents therefore stay in memory until the archive is closed.
 */
#include "tolvi/bundler/bundle_writer.h"

#include "tolvi/bundler/content_check.h"
#include "tolvi/bundler/manifest.h"

#include <zip.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>

namespace tolvi::bundler {
namespace {

namespace fs = std::filesystem;

// 2020-01-01 00:00 in MS-DOS form: every entry carries it, whatever the files' own times.
constexpr zip_uint16_t kDosTime = 0;
// Packs years since 1980, month and day: 40 << 9 | 1 << 5 | 1 = 20513.
constexpr zip_uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint32_t kUnixMode = 0100644u;

// An empty file gives an empty vector; nothing is returned only when opening or reading fails.
std::optional<std::vector<std::uint8_t>> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool storedAsIs(AssetType type, const std::vector<std::uint8_t>& bytes) {
  if (type == AssetType::Sprite || type == AssetType::Texture || type == AssetType::Font) return true;
  // WAV data starts with "RIFF", so its first two bytes are enough to tell it from Ogg and MP3.
  if (type == AssetType::Audio) return !(bytes.size() >= 4 && bytes[0] == 'R' && bytes[1] == 'I');  // WAV deflates well
  return false;
}

struct ArchiveCloser {
  // Discarding drops the queued changes without writing, which is what an early return needs.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

class Archive {
 public:
  bool open(const fs::path& output, std::vector<std::string>& problems) {
    int error = 0;
    zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
      zip_error_t ze;
      zip_error_init_with_code(&ze, error);
      problems.push_back(output.string() + ": cannot be created: " + zip_error_strerror(&ze));
      zip_error_fini(&ze);
      return false;
    }
    archive_.reset(archive);
    return true;
  }

  bool add(const std::string& entry, const std::vector<std::uint8_t>& bytes, bool store, std::string& problem) {
    zip_t* za = archive_.get();
    // The final 0 means libzip neither copies nor frees the bytes: the caller must keep them
    // unchanged until close.
    zip_source_t* source = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    if (source == nullptr) return failed(problem);
    zip_int64_t index = zip_file_add(za, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes over the source only when the add succeeds; on failure it must be freed
      // here.
      zip_source_free(source);
      return failed(problem);
    }
    auto i = static_cast<zip_uint64_t>(index);
    bool ok = zip_set_file_compression(za, i, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 9) == 0 &&
              zip_file_set_dostime(za, i, kDosTime, kDosDate, 0) == 0 &&
              zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, kUnixMode << 16) == 0;
    return ok || failed(problem);
  }

  bool close(std::string& problem) {
    // A successful zip_close frees the archive, so the pointer is released to avoid a second free.
    // After a failure it is still valid, which lets the message be read and the deleter discard
    // it.
    if (zip_close(archive_.get()) != 0) return failed(problem);
    (void)archive_.release();
    return true;
  }

 private:
  bool failed(std::string& problem) {
    problem = zip_strerror(archive_.get());
    return false;
  }

  std::unique_ptr<zip_t, ArchiveCloser> archive_;
};

}  // namespace

bool writeBundle(const Plan& plan, const fs::path& output, std::vector<std::string>& problems) {
  // Collected before any check, so a material may name a picture that comes later in the plan.
  std::set<std::string> pictures;
  for (const auto& asset : plan.assets) {
    if (asset.type == AssetType::Sprite || asset.type == AssetType::Texture) pictures.insert(asset.name);
  }
  std::vector<std::vector<std::uint8_t>> contents;
  contents.reserve(plan.assets.size() + 1);
  bool ok = true;
  for (const auto& asset : plan.assets) {
    auto bytes = readFile(asset.source);
    if (!bytes) {
      problems.push_back(asset.source.string() + ": cannot be read");
      ok = false;
    } else if (auto why = contentProblem(asset, *bytes, pictures)) {
      problems.push_back(asset.source.string() + " (asset \"" + asset.name + "\"): " + *why);
      ok = false;
    }
    // An unreadable file still adds an empty element, so contents[i] always belongs to
    // plan.assets[i].
    contents.push_back(bytes ? std::move(*bytes) : std::vector<std::uint8_t>{});
  }
  std::error_code ec;
  // Removed before the check below, so an older bundle disappears even when a source is bad.
  fs::remove(output, ec);
  if (!ok) return false;

  const std::string manifest = manifestText(plan);
  // The manifest is last in memory, after the assets, but is added to the archive first.
  contents.emplace_back(manifest.begin(), manifest.end());
  fs::create_directories(output.parent_path(), ec);
  Archive archive;
  if (!archive.open(output, problems)) return false;
  std::string problem;
  ok = archive.add("manifest.json", contents.back(), false, problem);
  for (std::size_t i = 0; ok && i < plan.assets.size(); ++i) {
    ok = archive.add(plan.assets[i].entry, contents[i], storedAsIs(plan.assets[i].type, contents[i]), problem);
  }
  ok = ok && archive.close(problem);
  if (!ok) {
    problems.push_back(output.string() + ": cannot be written: " + problem);
    fs::remove(output, ec);
  }
  return ok;
}

}  // namespace tolvi::bundler
