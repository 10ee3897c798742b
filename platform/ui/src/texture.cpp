/*
 * Holds RGBA pictures, either as pixels or as encoded bytes decoded on demand, and describes
 * sprites as rects within them. A texture made from encoded bytes learns only its size at first;
 * decode fills in the pixels later, and releasePixels puts it back into the undecoded state where
 * that is allowed. Writes go through ownPixels, which gives up the encoded source, because a later
 * decode would bring the old picture back.
 */
#include "tolvi/ui/texture.h"

#include <atomic>
#include <cmath>

#include "tolvi/core/log.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::ui {
namespace {
std::atomic<std::uint64_t> gNextTextureId{1};
std::uint64_t gDecodes = 0;
}

// Negative sizes become zero. The buffer is sized from the clamped members, so width_ and height_
// must be declared before rgba_. Pixels start transparent.
Texture::Texture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      rgba_(static_cast<std::size_t>(width_) * height_ * 4, 0), id_(gNextTextureId++) {}

std::uint64_t Texture::decodeCount() { return gDecodes; }

std::shared_ptr<Texture> Texture::fromImage(const image::Image& image) {
  auto t = create(image.width, image.height);
  // A buffer that doesn't fit the stated size is ignored and the texture stays transparent, which
  // keeps rgba_ at width * height * 4 bytes.
  if (image.rgba.size() == t->rgba_.size()) t->rgba_ = image.rgba;
  return t;
}

std::shared_ptr<Texture> Texture::fromImage(image::Image&& image) {
  // Starts at 0x0 so that no buffer is allocated only to be replaced by the moved one.
  auto t = create(0, 0);
  t->width_ = std::max(0, image.width);
  t->height_ = std::max(0, image.height);
  if (image.rgba.size() == static_cast<std::size_t>(t->width_) * t->height_ * 4) {
    t->rgba_ = std::move(image.rgba);
  } else {
    t->rgba_.assign(static_cast<std::size_t>(t->width_) * t->height_ * 4, 0);
  }
  return t;
}

std::shared_ptr<Texture> Texture::fromEncoded(std::vector<std::uint8_t> bytes, std::string_view what) {
  auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  // The view is taken before `held` is moved on. It points into the shared vector, which stays in
  // place when the pointer moves.
  const std::span<const std::uint8_t> view(*held);
  return fromShared(std::move(held), view, what);
}

// Returns null, with a log line, if no size can be read. The texture stores only the span, so
// `owner` must keep the bytes alive.
std::shared_ptr<Texture> Texture::fromShared(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes,
                                             std::string_view what) {
  std::string error;
  auto size = image::checkedSize(bytes, {}, &error);
  if (!size) {
    core::logError("Texture || fromBytes || " + std::string(what) + " || " + error);
    return nullptr;
  }
  auto t = create(0, 0);
  t->width_ = size->first;
  t->height_ = size->second;
  t->decoded_ = false;
  t->encodedOwner_ = std::move(owner);
  t->encoded_ = bytes;
  t->what_ = std::string(what);
  return t;
}

// Copies the bytes, so the caller's buffer may go away right after the call.
std::shared_ptr<Texture> Texture::fromBytes(std::span<const std::uint8_t> bytes, std::string_view what) {
  return fromEncoded(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), what);
}

// Each path leaves exactly width * height * 4 bytes, transparent if there is no source or decoding
// fails, so pixel indexing holds even for a broken picture.
void Texture::decode() const {
  decoded_ = true;
  const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
  if (encodedOwner_ == nullptr) {
    rgba_.assign(size, 0);
    return;
  }
  ++gDecodes;
  std::string error;
  auto picture = image::decode(encoded_, {}, &error);
  if (picture && picture->rgba.size() == size) {
    rgba_ = std::move(picture->rgba);
    return;
  }
  if (picture) error = "it decodes to another size than its header says";
  // Logged once per texture, even if the pixels are released and decoded again.
  if (!failed_) core::logError("Texture || decode || " + what_ + " || " + error);
  failed_ = true;
  rgba_.assign(size, 0);
}

void Texture::ownPixels() {
  // Decoding has to come before the source is dropped; without an owner, decode yields only blank
  // pixels.
  if (!decoded_) decode();
  encodedOwner_.reset();
  encoded_ = {};
}

std::vector<std::uint8_t>& Texture::mutableData() {
  ownPixels();
  return rgba_;
}

void Texture::releasePixels() {
  if (!canReleasePixels()) return;
  rgba_ = {};
  // Makes the next ownPixels decode again from the encoded bytes.
  decoded_ = false;
}

std::shared_ptr<Texture> Texture::solid(Color c) {
  auto t = create(1, 1);
  // Clamping keeps the result within a byte, and rounding is to the nearest: 0.5 gives 127.5 and
  // so 128.
  auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(core::clamp01(v) * 255)); };
  t->setPixel(0, 0, {to8(c.r), to8(c.g), to8(c.b), to8(c.a)});
  return t;
}

Rgba8 Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::uint8_t* p = &data()[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::setPixel(int x, int y, Rgba8 c) {
  // Writes outside the picture return before ownPixels, so they don't cost the texture its encoded
  // source.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  ownPixels();
  std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

std::vector<Rgba8> Texture::pixels() const {
  std::vector<Rgba8> out(static_cast<std::size_t>(width_) * height_);
  const auto& rgba = data();
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = {rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
  }
  return out;
}

// The count must match exactly; otherwise nothing changes, the encoded source included.
bool Texture::setPixels(std::span<const Rgba8> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
    core::logError("Texture || setPixels || " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    return false;
  }
  ownPixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgba_[i * 4] = pixels[i].r;
    rgba_[i * 4 + 1] = pixels[i].g;
    rgba_[i * 4 + 2] = pixels[i].b;
    rgba_[i * 4 + 3] = pixels[i].a;
  }
  return true;
}

image::Image Texture::toImage() const {
  image::Image img(width_, height_);
  img.rgba = data();
  return img;
}

// Keeps a centred circle as wide as the shorter side and clears the rest. A pixel exactly at the
// radius is cleared: in a 4x4 picture the radius is 2, and (0, 2) lies at distance 2.
void roundCrop(Texture& texture) {
  int w = texture.width(), h = texture.height();
  double radius = std::min(w, h) / 2.0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double dx = x - w / 2.0, dy = y - h / 2.0;
      if (!(std::sqrt(dx * dx + dy * dy) < radius)) texture.setPixel(x, y, {});
    }
  }
  texture.apply();
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float ppu, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), ppu_(ppu > 0 ? ppu : 100), name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, std::string name, Vec2 pivot, float ppu) {
  // Read before the texture is moved below; a null texture gives an empty rect.
  Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
         texture ? static_cast<float>(texture->height()) : 0.0f};
  return std::make_shared<Sprite>(std::move(texture), r, pivot, ppu, std::move(name));
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float ppu,
                                       std::string name) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, ppu, std::move(name));
}

Rect Sprite::uv() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // The vertical axis is flipped: in a texture 100 high, a rect at y 10 with height 20 covers v
  // from 0.7 to 0.9.
  return {rect_.x / w, 1 - rect_.yMax() / h, rect_.width / w, rect_.height / h};
}

}  // namespace tolvi::ui
