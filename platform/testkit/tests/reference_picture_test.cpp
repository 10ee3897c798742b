// The reference comparison must pass a capture that differs only in a few edge pixels and refuse
// one where a visible part moved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tolvi/testkit/reference_picture.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::testkit {
namespace {

// Red rises with x and green with y, so a shifted picture differs from the original. Blue stays at
// 90, which leaves paint a known starting value.
image::Image gradient(int w, int h) {
  image::Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = img.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 255 / w);
      p[1] = static_cast<std::uint8_t>(y * 255 / h);
      p[2] = 90;
      p[3] = 255;
    }
  }
  return img;
}

// Sets blue to 255 in the first count pixels, row by row. On a gradient that is a difference of
// 165, well over the limit of 24. count must not exceed the number of pixels.
void paint(image::Image& img, int count) {
  for (int i = 0; i < count; ++i) img.pixel(i % img.width, i / img.width)[2] = 255;
}

TEST(ReferencePicture, SmallEdgeDifferencesPassAndMovedPartsDoNot) {
  const TempFolder folder("reference-picture");
  const auto& dir = folder.path();
  const std::string reference = (dir / "want.png").string();
  ASSERT_TRUE(image::writePng(gradient(100, 80), reference));

  struct Case {
    const char* what;
    image::Image shot;
    bool close;
  };
  // The picture has 8000 pixels, so close() has to accept 30 painted ones and refuse 80.
  image::Image few = gradient(100, 80);
  paint(few, 30);  // 0.4 % of the pixels
  image::Image many = gradient(100, 80);
  paint(many, 80);  // 1 %
  // The 80x100 case also has 8000 pixels, so only the comparison of width and height can tell it
  // apart.
  const Case cases[] = {
      {"the same picture", gradient(100, 80), true},
      {"a few pixels off", few, true},
      {"a visible block off", many, false},
      {"another size", gradient(80, 100), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureMatch match = compareWithReference(c.shot, reference);
    // Fails if TOLVI_UPDATE_SCREENSHOTS is set, since the call then writes the reference instead
    // of comparing.
    EXPECT_FALSE(match.referenceWritten);
    EXPECT_EQ(match.close(), c.close) << match.describe();
  }
  const PictureMatch missing = compareWithReference(few, (dir / "none.png").string());
  EXPECT_FALSE(missing.close());
  EXPECT_NE(missing.describe().find("missing"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::testkit
