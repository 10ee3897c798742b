/*
 * Recognises a clip's format and works out its length from the headers. fromBytes() moves its
 * bytes into shared storage and passes a view on to fromShared(), which tries wavLength() and then
 * oggVorbisLength(). The first to return a value decides the format, even when that value is 0.
 */
#include "tolvi/audio/clip.h"

#include <span>

#include <atomic>
#include <cstring>
#include <optional>
#include <string_view>

#include "tolvi/core/log.h"

namespace tolvi::audio {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Does no bounds check: the caller must know that four bytes follow `at`.
std::uint32_t le32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint64_t le64(const Bytes& b, std::size_t at) {
  return static_cast<std::uint64_t>(le32(b, at)) | static_cast<std::uint64_t>(le32(b, at + 4)) << 32;
}

bool tagAt(const Bytes& b, std::size_t at, std::string_view tag) {
  return at + tag.size() <= b.size() && std::memcmp(b.data() + at, tag.data(), tag.size()) == 0;
}

// RIFF/WAVE: the "fmt " chunk gives the byte rate, the "data" chunk the size.
std::optional<double> wavLength(const Bytes& b) {
  if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
  std::uint32_t byteRate = 0;
  std::optional<std::uint64_t> dataSize;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint64_t size = le32(b, at + 4);
    std::size_t body = at + 8;
    if (tagAt(b, at, "fmt ") && size >= 16 && body + 16 <= b.size()) byteRate = le32(b, body + 8);
    // A truncated file may claim more data than it holds, so only the bytes present count. With
    // 352800 bytes at a byte rate of 176400 the length is 2 seconds.
    if (tagAt(b, at, "data")) dataSize = std::min<std::uint64_t>(size, b.size() - body);
    // Chunks are padded to an even size, so a size of 5 advances by 6. The cap at the buffer size
    // makes an oversized chunk end the loop.
    at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), b.size()));
  }
  if (byteRate == 0 || !dataSize) return std::nullopt;
  return static_cast<double>(*dataSize) / byteRate;
}

// Ogg: the first page carries the Vorbis identification header (sample rate); the last page's
// granule position is the number of samples.
std::optional<double> oggVorbisLength(const Bytes& b) {
  constexpr std::size_t kPageHeader = 27;
  if (!tagAt(b, 0, "OggS") || b.size() < kPageHeader) return std::nullopt;
  // Byte 26 is the number of entries in the segment table after the header; with one entry the
  // packet starts at 28.
  std::size_t packet = kPageHeader + b[26];
  if (packet + 16 > b.size() || b[packet] != 1 || !tagAt(b, packet + 1, "vorbis")) return std::nullopt;
  std::uint32_t rate = le32(b, packet + 12);
  if (rate == 0) return std::nullopt;
  // Scans backwards from the last place where a whole page header fits, which also keeps the
  // granule read inside the buffer.
  for (std::size_t at = b.size() - kPageHeader + 1; at-- > 0;) {
    if (!tagAt(b, at, "OggS")) continue;
    std::uint64_t granule = le64(b, at + 6);
    // All ones means that no packet ends on this page, so an earlier page is tried. A granule of
    // 96000 at 48000 Hz gives 2 seconds.
    if (granule != ~std::uint64_t{0}) return static_cast<double>(granule) / rate;
  }
  return 0.0;
}

std::atomic<std::uint64_t> gNextId{1};

}  // namespace

AudioClip::AudioClip(std::string name, Format format, double length, std::shared_ptr<const void> owner, Bytes bytes)
    : name_(std::move(name)), format_(format), length_(length), owner_(std::move(owner)), bytes_(bytes),
      id_(gNextId++) {}

std::shared_ptr<const AudioClip> AudioClip::fromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  // Taken before `held` is moved; moving the shared pointer leaves the vector and its bytes in
  // place.
  const Bytes view(*held);
  return fromShared(std::move(name), std::move(held), view);
}

std::shared_ptr<const AudioClip> AudioClip::fromShared(std::string name, std::shared_ptr<const void> owner, Bytes bytes) {
  if (auto length = wavLength(bytes)) {
    return std::make_shared<const AudioClip>(std::move(name), Format::Wav, *length, std::move(owner), bytes);
  }
  if (auto length = oggVorbisLength(bytes)) {
    return std::make_shared<const AudioClip>(std::move(name), Format::OggVorbis, *length, std::move(owner), bytes);
  }
  core::logError("Audio || clip " + name + " is neither WAV nor OGG Vorbis (" +
                 std::to_string(bytes.size()) + " bytes)");
  return nullptr;
}

}  // namespace tolvi::audio
