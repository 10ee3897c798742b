/*
 * Measures, decodes and encodes pictures, keeping the cheap header work apart from the costly
 * codec work. The header functions read only the bytes they are given, without a lock or a
 * library. `decode` passes through them first, and only data that is accepted takes the codec
 * mutex, opens SDL_image if needed and is converted to tightly packed RGBA. `encodePng` takes the
 * same mutex and collects the PNG in memory, and `writePng` puts that result in a file.
 */
#include "tolvi/image/image.h"
#include "tolvi/image/codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>

#include "tolvi/core/shared_library.h"

namespace tolvi::image {
namespace {

std::uint32_t be32(const std::uint8_t* p) {
  // The bytes are widened before the shift, because a byte of 0x80 or more shifted by 24 would
  // overflow a signed int.
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void setError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// SDL_image keeps global state; decoding may run on worker threads.
std::mutex& codecMutex() {
  // A function-local static is made on first use, and the language guarantees that this is
  // thread-safe.
  static std::mutex m;
  return m;
}

// SDL_image, with the PNG, JPEG, TIFF and WebP libraries it brings, is opened by the first decode
// or encode: a headless run draws nothing and never maps them. Called under the codec mutex.
struct Codec {
  core::SharedLibrary library{"libSDL2_image-2.0.so.0", "libSDL2_image.so"};
  // `decltype` takes only the signature from the header, so the program does not link against
  // SDL_image.
  decltype(IMG_Load_RW)* load = nullptr;
  decltype(IMG_SavePNG_RW)* savePng = nullptr;
  // Must stay the last member: members are initialised in order, and a pointer declared after this
  // one would be reset to null after `bind` had filled it.
  bool ready = library.loaded() && library.bind(load, "IMG_Load_RW") && library.bind(savePng, "IMG_SavePNG_RW");
};

const Codec& codec() {
  // Opened once per process. A failed load is kept as well and is not tried again.
  static const Codec opened;
  return opened;
}

// Atomic because `codecOpened` reads it without the codec mutex.
std::atomic<bool> gCodecOpened{false};

// The codec, or none with the reason in `error`.
const Codec* readyCodec(std::string* error) {
  const Codec& c = codec();
  gCodecOpened = true;
  if (c.ready) return &c;
  setError(error, "SDL_image could not be loaded: " + c.library.error());
  return nullptr;
}

}  // namespace

bool codecOpened() { return gCodecOpened; }

Format sniff(std::span<const std::uint8_t> b) {
  static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) return Format::Png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Format::Jpeg;
  return Format::Unknown;
}

std::optional<std::pair<int, int>> declaredSize(std::span<const std::uint8_t> b) {
  switch (sniff(b)) {
    case Format::Png:
      // 24 bytes reach to the end of the height: signature 8, chunk length 4, "IHDR" 4, width 4,
      // height 4. A value of 2^31 or more turns negative here and is refused by `checkedSize`.
      if (b.size() >= 24 && std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        return std::make_pair(static_cast<int>(be32(b.data() + 16)), static_cast<int>(be32(b.data() + 20)));
      }
      return std::nullopt;
    case Format::Jpeg: {
      // Starts behind the two-byte start marker and goes from segment to segment until a frame
      // header gives the size.
      std::size_t i = 2;
      while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        std::uint8_t marker = b[i + 1];
        // Extra 0xFF bytes may pad the space before a marker, so step over one and look again.
        if (marker == 0xFF) {
          ++i;
          continue;
        }
        // These markers stand alone, with no length behind them.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {
          i += 2;
          continue;
        }
        std::size_t length = (std::size_t(b[i + 2]) << 8) | b[i + 3];
        // C4, C8 and CC lie in the range of the frame headers but carry no picture size.
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
          // Marker 2, length 2, precision 1, height 2, width 2: nine bytes, with the height before
          // the width.
          if (i + 9 > b.size()) return std::nullopt;
          int h = (b[i + 5] << 8) | b[i + 6];
          int w = (b[i + 7] << 8) | b[i + 8];
          return std::make_pair(w, h);
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker: a segment of length 16 at offset
        // 2 leads to offset 20.
        i += 2 + length;
      }
      return std::nullopt;
    }
    case Format::Unknown: break;
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> checkedSize(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                                               std::string* error) {
  if (bytes.size() > limits.maxBytes) {
    setError(error, "the picture is larger than " + std::to_string(limits.maxBytes) + " bytes");
    return std::nullopt;
  }
  if (sniff(bytes) == Format::Unknown) {
    setError(error, "the data is not a PNG or JPEG picture");
    return std::nullopt;
  }
  auto size = declaredSize(bytes);
  if (!size || size->first <= 0 || size->second <= 0) {
    setError(error, "the picture header is damaged");
    return std::nullopt;
  }
  if (size->first > limits.maxWidth || size->second > limits.maxHeight) {
    setError(error, "the picture is " + std::to_string(size->first) + "x" + std::to_string(size->second) +
                        ", over the limit of " + std::to_string(limits.maxWidth) + "x" +
                        std::to_string(limits.maxHeight));
    return std::nullopt;
  }
  return size;
}

std::optional<Image> decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                            std::string* error) {
  // Checked before the lock, so refused data neither waits for another decode nor opens the
  // library.
  if (!checkedSize(bytes, limits, error)) return std::nullopt;
  std::lock_guard lock(codecMutex());
  const Codec* codec = readyCodec(error);
  if (codec == nullptr) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) {
    setError(error, "cannot read the picture data");
    return std::nullopt;
  }
  // The 1 makes SDL_image close `rw` even when loading fails, so it is not freed here.
  SDL_Surface* loaded = codec->load(rw, 1);
  if (loaded == nullptr) {
    setError(error, std::string("the picture does not decode: ") + IMG_GetError());
    return std::nullopt;
  }
  // Pictures with alpha usually come out in this layout already: no converted copy then.
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed whether or not the conversion worked, which is why the null check comes after it.
    SDL_FreeSurface(loaded);
  }
  if (rgba == nullptr) {
    setError(error, std::string("the picture cannot be converted: ") + SDL_GetError());
    return std::nullopt;
  }
  Image out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface row may be padded: `pitch` can be larger than the width
    // times 4.
    std::memcpy(out.pixel(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
  if (image.empty()) return {};
  std::lock_guard lock(codecMutex());
  const Codec* codec = readyCodec(nullptr);
  if (codec == nullptr) return {};
  // Wraps the caller's pixels without copying them, so `image` has to stay unchanged until the
  // surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return {};
  std::vector<std::uint8_t> out;
  SDL_RWops* rw = SDL_AllocRW();
  struct Sink {
    std::vector<std::uint8_t>* out;
  } sink{&out};
  rw->hidden.unknown.data1 = &sink;
  rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
    auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const std::uint8_t*>(ptr);
    s->out->insert(s->out->end(), p, p + size * num);
    // SDL counts objects here, not bytes.
    return num;
  };
  // The sink only appends: any seek just reports the current end.
  rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->out->size());
  };
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->close = [](SDL_RWops* ctx) -> int {
    // The stream frees itself on close, which `savePng` triggers through its last argument, so
    // `rw` must not be touched afterwards.
    SDL_FreeRW(ctx);
    return 0;
  };
  int rc = codec->savePng(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (rc != 0) return {};
  return out;
}

bool writePng(const Image& image, const std::string& path) {
  auto bytes = encodePng(image);
  // Returns before the file is opened, so a failed encode does not truncate an existing one.
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace tolvi::image
