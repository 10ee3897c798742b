#pragma once
// A zip archive opened read-only in place; entries are read into memory on request.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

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

 private:
  explicit ZipArchive(struct zip* archive) : zip_(archive) {}
  struct zip* zip_;
};

}  // namespace tolvi::bundle
