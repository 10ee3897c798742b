/*
 * Reads zip archives whose entries are stored or deflated. `open` finds the end record, checks the
 * central directory and maps the file; after that an entry is looked up by name, its local header
 * is checked by `locate`, and its bytes are delivered as a copy by `read` or as shared bytes by
 * `share`. Contents are compared with the directory's CRC before they are first handed out. The
 * descriptor stays open for the archive's life, and reads are bounded by the file size seen at
 * opening. Views of the mapping and inflated buffers have their own owners, so they can outlive
 * the archive.
 */
#include "zip_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "mapped_file.h"

namespace tolvi::bundle {

namespace {

// Signatures as `u32` reads them, lowest byte first: the bytes 50 4b 05 06 in the file give
// 0x06054b50.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kMaxComment = 0xffff;
constexpr std::uint16_t kEncrypted = 0x0001;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Zip fields are little-endian and may be unaligned, so they are put together byte by byte: 34 12
// gives 0x1234.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
  // Widened before shifting, since a top byte of 0x80 or more would overflow a signed `int` at 24
  // bits.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// True only when all `count` bytes were read. `pread` leaves the descriptor's position alone, so
// several reads can share one descriptor.
bool preadAll(int fd, std::uint64_t offset, void* into, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(into);
  while (count > 0) {
    ssize_t n = ::pread(fd, out, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file ended early, which counts as a failure like any error.
    if (n <= 0) return false;
    out += n;
    offset += static_cast<std::uint64_t>(n);
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

// The central directory's entries, or none with the reason.
std::optional<std::vector<ZipArchive::Entry>> readDirectory(int fd, std::uint64_t fileSize, std::string& why) {
  if (fileSize < kEndSize) {
    why = "too short for a zip archive";
    return std::nullopt;
  }
  // The end record is the last thing in the file, after a comment of up to 64 KB.
  const std::size_t tailSize = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kEndSize + kMaxComment));
  std::vector<std::uint8_t> tail(tailSize);
  if (!preadAll(fd, fileSize - tailSize, tail.data(), tailSize)) {
    why = "read error";
    return std::nullopt;
  }
  std::optional<std::size_t> end;
  // Searches backwards from the last place where a whole record fits. Decrementing inside the test
  // lets the unsigned index reach 0: a tail of 100 bytes is tried from 78 down to 0.
  for (std::size_t at = tailSize - kEndSize + 1; at-- > 0;) {
    // The signature alone could also turn up inside a comment, so the record's comment length has
    // to lead exactly to the end of the file. In a tail of 100 bytes, a record at 70 needs a
    // comment of 8: 70 + 22 + 8.
    if (u32(&tail[at]) == kEndSignature && at + kEndSize + u16(&tail[at + 20]) == tailSize) {
      end = at;
      break;
    }
  }
  if (!end) {
    why = "no end of central directory";
    return std::nullopt;
  }
  const std::uint8_t* e = &tail[*end];
  const std::uint64_t endOffset = fileSize - tailSize + *end;
  // The zip64 locator takes the 20 bytes right before the end record. Such archives keep their
  // real sizes in records that are not parsed here.
  if (*end >= 20 && u32(&tail[*end - 20]) == kZip64LocatorSignature) {
    why = "zip64 archives are not supported";
    return std::nullopt;
  }
  // Both disk numbers have to be 0, and the entry count for this disk has to equal the total.
  if (u16(e + 4) != 0 || u16(e + 6) != 0 || u16(e + 8) != u16(e + 10)) {
    why = "multi-disk archives are not supported";
    return std::nullopt;
  }
  const std::size_t count = u16(e + 10);
  const std::uint64_t directorySize = u32(e + 12);
  const std::uint64_t directoryOffset = u32(e + 16);
  // Both values come from 32-bit fields and are added in 64 bits, so the sum cannot wrap. Checking
  // first also keeps the allocation below within the size of the file.
  if (directoryOffset + directorySize > endOffset) {
    why = "the central directory lies outside the file";
    return std::nullopt;
  }
  std::vector<std::uint8_t> directory(static_cast<std::size_t>(directorySize));
  if (!preadAll(fd, directoryOffset, directory.data(), directory.size())) {
    why = "read error";
    return std::nullopt;
  }
  std::vector<ZipArchive::Entry> entries;
  entries.reserve(count);
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The fixed 46 bytes have to be there before any field of the header is read.
    if (at + kCentralSize > directory.size() || u32(&directory[at]) != kCentralSignature) {
      why = "the central directory is damaged";
      return std::nullopt;
    }
    const std::uint8_t* c = &directory[at];
    const std::size_t nameLength = u16(c + 28);
    // Name, extra field and comment follow the fixed part. A 13-byte name with neither of the
    // others makes a record of 46 + 13 = 59 bytes.
    const std::size_t rest = nameLength + u16(c + 30) + u16(c + 32);
    if (at + kCentralSize + rest > directory.size()) {
      why = "the central directory is damaged";
      return std::nullopt;
    }
    ZipArchive::Entry entry;
    entry.flags = u16(c + 8);
    entry.method = u16(c + 10);
    entry.crc = u32(c + 16);
    entry.compressedSize = u32(c + 20);
    entry.size = u32(c + 24);
    entry.localHeader = u32(c + 42);
    entry.name.assign(reinterpret_cast<const char*>(c + kCentralSize), nameLength);
    // An early bound that counts only the fixed part of the local header; its variable lengths are
    // not known until `locate` reads it and checks the end of the data again.
    if (entry.localHeader + kLocalSize + entry.compressedSize > directoryOffset) {
      why = "the entry " + entry.name + " lies outside the file's data";
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
    at += kCentralSize + rest;
  }
  // Bytes left over after the last counted entry mean that the count and the size disagree.
  if (at != directory.size()) {
    why = "the central directory's size does not match its entries";
    return std::nullopt;
  }
  return entries;
}

// Inflates `packedSize` bytes of raw deflate data read from `fd` at `offset` into exactly
// `out`; false unless the stream ends there. The data is read in small chunks: a buffer the size
// of the entry would, once freed, move the allocator's threshold for mapping large blocks and
// leave later blocks on the heap.
bool inflateExactly(int fd, std::uint64_t offset, std::uint64_t packedSize, std::vector<std::uint8_t>& out) {
  z_stream stream{};
  // Negative window bits select raw deflate, the form zip uses, without zlib's header and trailer.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  std::uint8_t none = 0;
  // zlib refuses a null output pointer, even for an empty entry with no room to fill.
  stream.next_out = out.empty() ? &none : out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  std::vector<std::uint8_t> chunk(std::min<std::uint64_t>(packedSize, 32u << 10));
  int status = Z_OK;
  while (status == Z_OK) {
    // Refilled only when used up. 70000 packed bytes arrive as 32768, 32768 and 4464; running out
    // before the stream has ended leaves the status at `Z_OK`, which fails below.
    if (stream.avail_in == 0) {
      if (packedSize == 0) break;
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(packedSize, chunk.size()));
      if (!preadAll(fd, offset, chunk.data(), n)) break;
      offset += n;
      packedSize -= n;
      stream.next_in = chunk.data();
      stream.avail_in = static_cast<uInt>(n);
    }
    status = inflate(&stream, Z_NO_FLUSH);
  }
  // Both halves are needed: a stream that ends early leaves output space free, and one that holds
  // too much fills the space without reaching its end.
  const bool whole = status == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  return whole;
}

}  // namespace

// The descriptor belongs to this function until the archive is built, so each failure after
// opening closes it.
std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    // The message is made before `close`, which may change `errno`.
    setError(error, std::string("not a readable zip archive (") + std::strerror(errno) + ")");
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  const auto fileSize = static_cast<std::uint64_t>(st.st_size);
  std::string why;
  auto entries = readDirectory(fd, fileSize, why);
  if (!entries) {
    ::close(fd);
    setError(error, "not a readable zip archive (" + why + ")");
    return nullptr;
  }
  // Mapped at the size just read and checked: views stay within it, and pages the file loses
  // later are the guard's to replace (mapped_file.h). Copies and checksums read with pread, so
  // only what a holder of a view reads is ever mapped in.
  auto mapping = fileSize <= SIZE_MAX ? MappedFile::map(fd, static_cast<std::size_t>(fileSize)) : nullptr;
  // The mapping may be null; `share` then serves stored entries from a buffer in memory.
  return std::unique_ptr<ZipArchive>(new ZipArchive(fd, fileSize, std::move(mapping), std::move(*entries)));
}

ZipArchive::ZipArchive(int fd, std::uint64_t fileSize, std::shared_ptr<const MappedFile> mapping,
                       std::vector<Entry> entries)
    : fd_(fd), fileSize_(fileSize), mapping_(std::move(mapping)), entries_(std::move(entries)),
      verified_(new std::atomic<bool>[entries_.size()]) {
  index_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    index_.emplace(entries_[i].name, i);
    verified_[i].store(false, std::memory_order_relaxed);
  }
}

// Closing the descriptor does not end the mapping: views handed out hold their own reference to
// it.
ZipArchive::~ZipArchive() { ::close(fd_); }

// Bounded by the size at opening, so bytes appended to the file later are out of reach.
bool ZipArchive::readAt(std::uint64_t offset, void* into, std::size_t count) const {
  return offset + count <= fileSize_ && preadAll(fd_, offset, into, count);
}

// A failing `fstat` counts as not shrunk, and the caller's own reason is then reported.
bool ZipArchive::shrank() const {
  struct stat st {};
  return ::fstat(fd_, &st) == 0 && static_cast<std::uint64_t>(st.st_size) < fileSize_;
}

std::vector<std::string> ZipArchive::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

bool ZipArchive::contains(const std::string& name) const { return index_.contains(name); }

// `data` is meaningful only when the result is not null. The result points into `entries_`, which
// lets `read` and `share` work out the entry's index by subtraction.
const ZipArchive::Entry* ZipArchive::locate(const std::string& name, std::size_t maxBytes, std::uint64_t& data,
                                            std::string* error) const {
  auto found = index_.find(name);
  if (found == index_.end()) {
    setError(error, "no entry " + name);
    return nullptr;
  }
  const Entry& entry = entries_[found->second];
  // Decided from the size in the directory, before any buffer of that size is allocated.
  if (entry.size > maxBytes) {
    setError(error, "entry " + name + " is " + std::to_string(entry.size) + " bytes, over the limit of " +
                        std::to_string(maxBytes));
    return nullptr;
  }
  auto cannotOpen = [&](const std::string& why) {
    setError(error, "entry " + name + " cannot be opened (" + why + ")");
    return nullptr;
  };
  if (entry.flags & kEncrypted) return cannotOpen("it is encrypted");
  if (entry.method != kStored && entry.method != kDeflated) {
    return cannotOpen("compression method " + std::to_string(entry.method) + " is not supported");
  }
  std::uint8_t local[kLocalSize];
  if (!readAt(entry.localHeader, local, kLocalSize) || u32(local) != kLocalSignature) {
    return damaged(entry, "no local header", error);
  }
  // The local header has its own name and extra lengths, and the extra field may differ from the
  // directory's, so the data can be located only from here. A header at 100 with a 13-byte name
  // and 4 extra bytes puts it at 100 + 30 + 13 + 4 = 147.
  data = entry.localHeader + kLocalSize + u16(local + 26) + u16(local + 28);
  if (data + entry.compressedSize > fileSize_) return damaged(entry, "its data runs past the end of the file", error);
  // Stored data is read and viewed by `size` alone, so the two sizes have to agree.
  if (entry.method == kStored && entry.compressedSize != entry.size) return damaged(entry, "stored sizes differ", error);
  return &entry;
}

// Always returns null, so `locate` can return the call itself; callers with another return type
// put their own failure value after a comma.
const ZipArchive::Entry* ZipArchive::damaged(const Entry& entry, const std::string& why, std::string* error) const {
  // Reads cut short by a file that shrank since the open say so.
  setError(error, "entry " + entry.name + " is damaged (" + (shrank() ? "the file shrank while it was loaded" : why) + ")");
  return nullptr;
}

// Allocates the full declared size up front, so callers go through `locate` first, which applies
// the limit. The CRC is taken over the unpacked bytes.
std::optional<std::vector<std::uint8_t>> ZipArchive::extract(const Entry& entry, std::uint64_t data,
                                                             std::string* error) const {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(entry.size));
  if (entry.method == kStored) {
    if (!readAt(data, bytes.data(), bytes.size())) return damaged(entry, "read error", error), std::nullopt;
  } else {
    if (!inflateExactly(fd_, data, entry.compressedSize, bytes)) {
      return damaged(entry, "its compressed data is invalid", error), std::nullopt;
    }
  }
  uLong crc = crc32_z(0L, Z_NULL, 0);
  crc = crc32_z(crc, bytes.data(), bytes.size());
  if (static_cast<std::uint32_t>(crc) != entry.crc) return damaged(entry, "CRC error", error), std::nullopt;
  return bytes;
}

// Does for a view what `extract` does for a copy, with a buffer of at most 32 KB: an entry of
// 80000 bytes is read as 32768, 32768 and 14464.
bool ZipArchive::storedChecksumHolds(const Entry& entry, std::uint64_t data, std::string* error) const {
  // Read in pieces through the file, not the mapping: checking a picture maps none of its pages.
  std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min<std::uint64_t>(entry.size, 32u << 10)));
  uLong crc = crc32_z(0L, Z_NULL, 0);
  for (std::uint64_t at = 0; at < entry.size;) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(entry.size - at, piece.size()));
    if (!readAt(data + at, piece.data(), n)) return damaged(entry, "read error", error), false;
    crc = crc32_z(crc, piece.data(), n);
    at += n;
  }
  if (static_cast<std::uint32_t>(crc) != entry.crc) return damaged(entry, "CRC error", error), false;
  return true;
}

// Gives the caller a copy of its own. A deflated entry that nobody holds is inflated afresh, and
// the result is not kept for others; the lock is let go before that work starts.
std::optional<std::vector<std::uint8_t>> ZipArchive::read(const std::string& name, std::size_t maxBytes,
                                                          std::string* error) const {
  std::uint64_t data = 0;
  const Entry* entry = locate(name, maxBytes, data, error);
  if (entry == nullptr) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(entry - entries_.data());
  if (entry->method == kDeflated) {
    // Someone holds it inflated already: a copy of that.
    std::lock_guard lock(sharedMutex_);
    if (auto found = shared_.find(index); found != shared_.end()) {
      // The slot is a weak reference, so it may be there after its last holder has gone.
      if (auto held = found->second.lock()) return *held;
    }
  }
  return extract(*entry, data, error);
}

// Stored entries of a mapped file become views owned by the mapping; the rest are extracted into a
// buffer that concurrent holders share.
std::optional<SharedBytes> ZipArchive::share(const std::string& name, std::size_t maxBytes, std::string* error) const {
  std::uint64_t data = 0;
  const Entry* entry = locate(name, maxBytes, data, error);
  if (entry == nullptr) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(entry - entries_.data());
  if (entry->method == kStored && mapping_) {
    // Checked once; a file that shrank since is refused before a view is handed out.
    if (!verified_[index].load(std::memory_order_acquire)) {
      if (!storedChecksumHolds(*entry, data, error)) return std::nullopt;
      verified_[index].store(true, std::memory_order_release);
    } else if (shrank()) {
      return damaged(*entry, "the file shrank while it was loaded", error), std::nullopt;
    }
    return SharedBytes{mapping_, mapping_->bytes().subspan(static_cast<std::size_t>(data),
                                                           static_cast<std::size_t>(entry->size))};
  }
  // Held during the extraction, so callers asking for one entry at the same time wait and share a
  // single buffer.
  std::lock_guard lock(sharedMutex_);
  auto& slot = shared_[index];
  if (auto held = slot.lock()) return SharedBytes{held, {held->data(), held->size()}};
  auto bytes = extract(*entry, data, error);
  // After a failure the slot stays empty, and the next request tries again.
  if (!bytes) return std::nullopt;
  auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
  // Only a weak reference is kept, so the buffer is freed with its last holder, not with the
  // archive.
  slot = held;
  return SharedBytes{held, {held->data(), held->size()}};
}

}  // namespace tolvi::bundle
