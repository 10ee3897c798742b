#pragma once
// A zip archive opened read-only in place: its central directory is read at the open, and an
// entry's bytes are read from the file on request (stored or deflated, checked against their
// CRC-32). The archive's own reader, with zlib for the deflated entries: the zip library brought
// OpenSSL and bzip2 into every process for encryption and methods bundles never use.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolvi::bundle {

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
  ZipArchive(int fd, std::uint64_t fileSize, std::vector<Entry> entries);
  bool readAt(std::uint64_t offset, void* into, std::size_t count) const;

  int fd_;
  std::uint64_t fileSize_;
  std::vector<Entry> entries_;                        // central directory order
  std::unordered_map<std::string, std::size_t> index_;  // the first entry of each name
};

}  // namespace tolvi::bundle
