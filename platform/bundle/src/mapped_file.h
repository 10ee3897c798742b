#pragma once
// A bundle file mapped read-only, so that its stored entries are the page cache's pages, shared by
// every process that reads the file, instead of each process's own copy.
//
// A file that shrinks while it is mapped would make reading the lost pages raise SIGBUS. The
// mappings are guarded: a fault inside one of them puts a page of zeros in place of the lost page,
// so readers see zeros (which fail their decode) instead of the process dying. Faults anywhere else go to the handler that was there before.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace tolvi::bundle {

class MappedFile {
 public:
  // The first `size` bytes of the open file `fd`; nullptr when the file cannot be mapped or every
  // guard slot is taken (the caller then reads the file instead).
  static std::shared_ptr<const MappedFile> map(int fd, std::size_t size);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

 private:
  MappedFile(const std::uint8_t* data, std::size_t size, std::size_t slot) : data_(data), size_(size), slot_(slot) {}

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t slot_;
};

}  // namespace tolvi::bundle
