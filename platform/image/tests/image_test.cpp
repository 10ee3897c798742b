/*
 * Checks the header functions, the codec round trip and the refusals of `decode`, using pictures
 * built in memory. The first test depends on process state: it needs a process in which nothing
 * has been encoded or decoded yet, and skips itself otherwise.
 */
#include "tolvi/image/image.h"
#include "tolvi/image/codec.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace tolvi::image {
namespace {

Image checker(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = img.pixel(x, y);
      // Alpha varies by column and is never 255 at the sizes used here, so a codec path that drops
      // or premultiplies it fails the round trip.
      p[0] = static_cast<std::uint8_t>(x * 40);
      p[1] = static_cast<std::uint8_t>(y * 40);
      p[2] = (x + y) % 2 ? 255 : 0;
      p[3] = static_cast<std::uint8_t>(100 + x);
    }
  }
  return img;
}

// A headless run measures pictures by their headers and never decodes them: it must not pay for
// mapping SDL_image and its PNG, JPEG, TIFF and WebP libraries.
TEST(Image, TheCodecLibraryOpensWithTheFirstEncodeOrDecodeOnly) {
  if (codecOpened()) GTEST_SKIP() << "an earlier test of this process opened the codec";
  // RTLD_NOLOAD only reports a library that is already mapped, so asking does not load it.
  auto mapped = [] { return dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
  EXPECT_FALSE(mapped());
  // The shortest header that can be measured: 24 bytes, with width 7 and height 3 in the last
  // eight.
  const std::vector<std::uint8_t> header = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                            0,    0,   0,   7,   0,    0,    0,    3};
  EXPECT_EQ(checkedSize(header), std::make_pair(7, 3));
  EXPECT_FALSE(codecOpened());
  EXPECT_FALSE(mapped());
  auto png = encodePng(checker(2, 2));
  EXPECT_EQ(sniff(png), Format::Png);
  EXPECT_TRUE(codecOpened());
  EXPECT_TRUE(mapped());
}

TEST(Image, PngRoundTripKeepsEveryPixelAndAlpha) {
  Image src = checker(5, 3);
  auto png = encodePng(src);
  ASSERT_EQ(sniff(png), Format::Png);
  EXPECT_EQ(declaredSize(png), std::make_pair(5, 3));
  auto back = decode(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 5);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->rgba, src.rgba);
}

TEST(Image, RefusesWhatIsNotAPictureOrIsOverTheLimits) {
  auto png = encodePng(checker(40, 20));
  std::string error;
  struct Case {
    std::vector<std::uint8_t> bytes;
    DecodeLimits limits;
    const char* fragment;
  };
  std::vector<std::uint8_t> html = {'<', 'h', 't', 'm', 'l', '>'};
  // 30 bytes keep the whole size header, so the limits are passed and it is the codec that fails.
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + 30);
  std::vector<std::uint8_t> lying = png;
  // The width stays positive as an int. A first byte of 0x80 or more would make it negative and
  // give the damaged-header error instead.
  lying[16] = 0x7F;  // declares a width of about two billion pixels
  const Case cases[] = {
      {html, {}, "not a PNG or JPEG"},
      {png, DecodeLimits{100, 4096, 4096}, "larger than"},
      {png, DecodeLimits{8u << 20, 32, 4096}, "over the limit"},
      {lying, {}, "over the limit"},
      {truncated, {}, "does not decode"},
      {{}, {}, "not a PNG or JPEG"},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(decode(c.bytes, c.limits, &error));
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
}

TEST(Image, JpegHeaderSize) {
  // SOI, APP0 (length 16), SOF0 declaring 640x480.
  std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
  // Completes the APP0 segment: its length of 16 includes the two length bytes already there.
  jpeg.resize(jpeg.size() + 14, 0);
  // 0x01E0 is 480, the height, and 0x0280 is 640, the width. The data ends right there, at the
  // least the parser accepts.
  for (std::uint8_t b : {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80}) jpeg.push_back(b);
  EXPECT_EQ(sniff(jpeg), Format::Jpeg);
  EXPECT_EQ(declaredSize(jpeg), std::make_pair(640, 480));
}

}  // namespace
}  // namespace tolvi::image
