/*
 * Reads, writes, appends to and deletes files whose names are relative to one folder unless they
 * are absolute. Each of these operations holds the lock of its path from start to end, so threads
 * using this class do not meet each other's half-written text; exists takes no lock. Failed writes
 * and deletes are logged and return false.
 */
#include "tolvi/core/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "tolvi/core/log.h"

namespace tolvi::core {
namespace {

// One lock per file path, shared by every DataFiles object of the process.
std::mutex& lockOf(const std::filesystem::path& file) {
  static std::mutex registry;
  static std::map<std::string, std::unique_ptr<std::mutex>> locks;
  std::lock_guard guard(registry);
  // The path is normalised first, so "a/../b" and "b" share one lock. Entries are never removed,
  // which keeps the returned reference valid.
  auto& slot = locks[file.lexically_normal().string()];
  if (!slot) slot = std::make_unique<std::mutex>();
  return *slot;
}

void logFailure(std::string_view what, const std::filesystem::path& file, int error) {
  logError("DataFiles || " + std::string(what) + " " + file.string() + " failed: " +
                 std::strerror(error));
}

}  // namespace

std::filesystem::path DataFiles::resolve(std::string_view name) const {
  std::filesystem::path p(name);
  return p.is_absolute() ? p : folder_ / p;
}

bool DataFiles::exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(resolve(name), ec);
}

bool DataFiles::remove(std::string_view name) const {
  const auto file = resolve(name);
  std::lock_guard lock(lockOf(file));
  // A file that is already gone counts as deleted.
  if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
  logFailure("delete of", file, errno);
  return false;
}

bool DataFiles::create(std::string_view name, std::string_view text) const { return writeFile(name, text, true); }
bool DataFiles::append(std::string_view name, std::string_view text) const { return writeFile(name, text, false); }

bool DataFiles::writeFile(std::string_view name, std::string_view text, bool truncate) const {
  const auto file = resolve(name);
  std::lock_guard lock(lockOf(file));
  std::error_code ec;
  // An error here is not reported by itself; the open below then fails and is logged.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Mode 0600 gives a newly created file to its user alone, while an existing file keeps its mode.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND);
  const int fd = ::open(file.c_str(), flags, 0600);
  if (fd < 0) {
    logFailure(truncate ? "create of" : "append to", file, errno);
    return false;
  }
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    // write may accept just a part of the text, so the loop moves on by `n`.
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      logFailure("write to", file, errno);
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(fd);
  return true;
}

std::optional<std::string> DataFiles::read(std::string_view name) const {
  const auto file = resolve(name);
  std::lock_guard lock(lockOf(file));
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives no value, an empty one an empty string.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tolvi::core
