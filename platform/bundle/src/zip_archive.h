#pragma once
// A zip archive opened read-only in place: its central directory is read at the open, and an
// entry's bytes are read on request (stored or deflated, checked against their CRC-32). The file
// is mapped read-only once its directory is checked (mapped_file.h), so a stored entry can be
// handed out as a view of the page cache; a deflated one is inflated when asked for and shared
// while held. Copies and checksums read the file with pread; without a mapping views are copies. The archive's own reader, with zlib for the
// deflated entries: the zip library brought OpenSSL and bzip2 into every process for encryption
// and methods bundles never use.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tolvi/bundle/shared_bytes.h"

namespace tolvi::bundle {

class MappedFile;

class ZipArchive {
 public:
  static std::unique_ptr<ZipArchive> open(const std::string& path, std::string* error);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  std::vector<std::string> names() const;
  bool contains(const std::string& name) const;
  // The entry's bytes; none (with `error`) when it is missing, larger than `maxBytes` or damaged.
  std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::size_t maxBytes,
                                                std::string* error) const;
  // The same bytes without a copy of one's own: a view of the mapping for a stored entry (its
  // checksum verified once), else the entry inflated (or read) once and shared while held.
  std::optional<SharedBytes> share(const std::string& name, std::size_t maxBytes, std::string* error) const;
  bool mapped() const { return mapping_ != nullptr; }

  struct Entry {
    std::string name;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t size = 0;
    std::uint64_t localHeader = 0;
  };

 private:
  ZipArchive(int fd, std::uint64_t fileSize, std::shared_ptr<const MappedFile> mapping, std::vector<Entry> entries);
  bool readAt(std::uint64_t offset, void* into, std::size_t count) const;
  // Whether the file is shorter now than at the open.
  bool shrank() const;
  // The checked entry of that name and the offset of its data; none with `error` set.
  const Entry* locate(const std::string& name, std::size_t maxBytes, std::uint64_t& data, std::string* error) const;
  const Entry* damaged(const Entry& entry, const std::string& why, std::string* error) const;
  // The entry's bytes in a vector of their own (stored: read; deflated: inflated), checked.
  std::optional<std::vector<std::uint8_t>> extract(const Entry& entry, std::uint64_t data, std::string* error) const;
  bool storedChecksumHolds(const Entry& entry, std::uint64_t data, std::string* error) const;

  int fd_;
  std::uint64_t fileSize_;
  std::shared_ptr<const MappedFile> mapping_;
  std::vector<Entry> entries_;                        // central directory order
  std::unordered_map<std::string, std::size_t> index_;  // the first entry of each name
  std::unique_ptr<std::atomic<bool>[]> verified_;    // stored entries whose mapped bytes passed
  mutable std::mutex sharedMutex_;
  mutable std::unordered_map<std::size_t, std::weak_ptr<const std::vector<std::uint8_t>>> shared_;
};

}  // namespace tolvi::bundle
