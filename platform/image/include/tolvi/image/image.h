#pragma once
// Pictures in memory: straight-alpha RGBA, 4 bytes per pixel, rows from the top.
// Decoding checks the declared size against the limits before any pixel is decoded, so a small
// file that claims a huge picture is refused cheaply.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvi::image {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

struct DecodeLimits {
  std::size_t maxBytes = 8u << 20;  // 8 MiB
  int maxWidth = 4096;
  int maxHeight = 4096;
};

enum class Format { Unknown, Png, Jpeg };

// The format by its signature, and the declared size when the header can be read.
Format sniff(std::span<const std::uint8_t> bytes);
std::optional<std::pair<int, int>> declaredSize(std::span<const std::uint8_t> bytes);

// The size of a PNG or JPEG picture by its header, checked against the limits as `decode` checks
// it; std::nullopt with `error` set otherwise. Nothing is decoded.
std::optional<std::pair<int, int>> checkedSize(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {},
                                               std::string* error = nullptr);

// PNG or JPEG to RGBA; std::nullopt with `error` set when the data is not a picture, is over the
// limits or fails to decode.
std::optional<Image> decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {},
                            std::string* error = nullptr);

std::vector<std::uint8_t> encodePng(const Image& image);
bool writePng(const Image& image, const std::string& path);

}  // namespace tolvi::image
