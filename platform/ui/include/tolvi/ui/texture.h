#pragma once
// Textures: w x h straight-alpha RGBA pixels in memory, rows from the top. Pixel writes become
// visible to the renderers after `apply()` (each apply moves the version on; renderers re-upload
// on a new version).
//
// A texture made from an encoded picture (`fromEncoded`, `fromBytes`) knows its size from the
// header at once and decodes its pixels the first time anything reads them: a picture that is
// never drawn, captured or read is never decoded. Until something writes its pixels it keeps the
// encoded bytes, so a renderer that has uploaded it may drop the decoded pixels
// (`releasePixels`); a later read decodes them again, to the same bytes. A picture whose data
// fails to decode late logs the error once and reads as transparent black. Textures are used
// on the main loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tolvi/image/image.h"
#include "tolvi/ui/geometry.h"

namespace tolvi::ui {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

class Texture {
 public:
  Texture(int width, int height);
  static std::shared_ptr<Texture> create(int width, int height) {
    return std::make_shared<Texture>(width, height);
  }
  static std::shared_ptr<Texture> fromImage(const image::Image& image);
  static std::shared_ptr<Texture> fromImage(image::Image&& image);
  // A PNG/JPEG picture, decoded on first use; nullptr (with an error log naming `what`) when the
  // bytes are not a picture within the decode limits.
  static std::shared_ptr<Texture> fromEncoded(std::vector<std::uint8_t> bytes, std::string_view what);
  // The same for bytes held by `owner` (a bundle's shared view): kept, not copied, until the
  // pixels are written.
  static std::shared_ptr<Texture> fromShared(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes,
                                             std::string_view what);
  static std::shared_ptr<Texture> fromBytes(std::span<const std::uint8_t> bytes, std::string_view what);
  // A 1x1 texture of one colour.
  static std::shared_ptr<Texture> solid(Color c);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Out-of-range coordinates read transparent black and are ignored on write.
  Rgba8 pixel(int x, int y) const;
  void setPixel(int x, int y, Rgba8 c);
  std::vector<Rgba8> pixels() const;
  // False (with an error log) when the count is not width * height.
  bool setPixels(std::span<const Rgba8> pixels);
  const std::vector<std::uint8_t>& data() const {
    if (!decoded_) decode();
    return rgba_;
  }
  std::vector<std::uint8_t>& mutableData();
  void apply() { ++version_; }
  // Whether the pixels are in memory now, and whether they could be dropped and decoded again.
  bool pixelsInMemory() const { return decoded_; }
  bool canReleasePixels() const { return encodedOwner_ != nullptr && decoded_; }
  void releasePixels();
  // Pictures decoded so far in this process (start-up and memory figures, tests).
  static std::uint64_t decodeCount();
  std::uint64_t version() const { return version_; }
  std::uint64_t id() const { return id_; }
  image::Image toImage() const;

 private:
  void decode() const;
  void ownPixels();

  int width_, height_;
  mutable std::vector<std::uint8_t> rgba_;
  mutable bool decoded_ = true;
  mutable bool failed_ = false;
  std::shared_ptr<const void> encodedOwner_;  // holds `encoded_`
  std::span<const std::uint8_t> encoded_;
  std::string what_;  // names a picture in the log line of a late decode failure
  std::string name_;
  std::uint64_t version_ = 1;
  std::uint64_t id_;
};

// Round crop of a picture (profile pictures): a pixel is kept iff sqrt(dx^2 + dy^2) < min(w,h)/2
// with dx = x - w/2, dy = y - h/2; every other pixel becomes transparent black. Applies.
void roundCrop(Texture& texture);

}  // namespace tolvi::ui
