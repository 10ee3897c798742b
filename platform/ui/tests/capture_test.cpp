/*
 * Renders a small panel through the real capture path and checks the pixels. buildScene lays out
 * overlapping, filled, sliced and text elements, and both tests start from it. The first compares
 * hand-computed probe pixels and then the picture with a stored reference; the second looks at the
 * whole screen, before and after the panel is hidden.
 */
#include <gtest/gtest.h>


#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/reference_picture.h"
#include "tolvi/ui/text.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::UiTest;

class CaptureTest : public UiTest {
 protected:
  core::Object* panel = nullptr;

  // A 320x200 panel at the canvas centre: background, red square under a half-transparent
  // yellow one, a quarter radial fill, a nine-sliced frame and a bold text with the rupee sign.
  void buildScene() {
    core::Object* c = canvas("C");
    panel = box("Panel", c, {0, 0}, {320, 200});
    panel->getComponent<Image>()->setColor(Color::rgb8(25, 38, 76));
    box("Red", panel, {-110, 40}, {60, 60})->getComponent<Image>()->setColor(Color::rgb8(230, 20, 20));
    core::Object* yellow = box("Yellow", panel, {-85, 15}, {60, 60});
    yellow->getComponent<Image>()->setColor(Color::rgb8(250, 230, 0));
    // The group's alpha halves the yellow square, which overlaps the red one in x 45..80, y 55..90
    // of the captured panel.
    yellow->addComponent<CanvasGroup>()->setAlpha(0.5f);
    auto* radial = box("Radial", panel, {100, 40}, {80, 80})->getComponent<Image>();
    radial->setColor(Color::rgb8(0, 200, 90));
    radial->setType(Image::Type::Filled);
    radial->setFillMethod(Image::FillMethod::Radial360);
    radial->setFillOrigin(2);
    radial->setFillAmount(0.25f);
    auto frameTex = Texture::create(12, 12);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        // Opaque in the outer 3 pixels and faint in the 6x6 middle, matching the border set on the
        // sprite below, so a wrong slice shows up as a wrong alpha.
        bool edge = x < 3 || y < 3 || x >= 9 || y >= 9;
        frameTex->setPixel(x, y, edge ? Rgba8{255, 255, 255, 255} : Rgba8{255, 255, 255, 60});
      }
    }
    frameTex->apply();
    auto frame = Sprite::create(frameTex, "frame");
    frame->setBorder({3, 3, 3, 3});
    auto* sliced = box("Frame", panel, {0, -60}, {280, 50})->getComponent<Image>();
    sliced->setSprite(frame);
    sliced->setType(Image::Type::Sliced);
    sliced->setColor(Color::rgb8(120, 200, 255));
    core::Object* label = box("Label", panel, {0, -60}, {280, 50}, false);
    auto* t = label->addComponent<Text>();
    // The space after \xB9 also ends the hex escape; a digit placed right there would be read as
    // part of it.
    t->setText("<b>\xE2\x82\xB9 250</b> <color=#FFD700>win</color>");
    t->setFontSize(30);
    t->setAlignment(Alignment::MiddleCenter);
  }
  // Returns the channels by value, so the result stays valid when a temporary image is passed in.
  static std::array<int, 4> at(const image::Image& img, int x, int y) {
    const std::uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(CaptureTest, SubtreeCaptureMatchesTheCheckedInPicture) {
  buildScene();
  image::Image img = ui.capture(panel);
  ASSERT_EQ(img.width, 320);
  ASSERT_EQ(img.height, 200);

  // What must hold whatever the reference says (x right, y down from the panel's corner).
  struct Probe {
    const char* what;
    int x, y;
    std::array<int, 4> rgba;
  };
  // Positions come from the scene: the radial centre (100, 40) lands at pixel (160 + 100, 100 -
  // 40) = (260, 60). Blends are averages: yellow over red is ((250 + 230) / 2, (230 + 20) / 2, (0
  // + 20) / 2) = (240, 125, 10).
  const Probe probes[] = {
      {"background", 160, 5, {25, 38, 76, 255}},
      {"red square alone", 35, 45, {230, 20, 20, 255}},
      {"yellow at half alpha over red", 70, 80, {240, 125, 10, 255}},
      {"yellow at half alpha over background", 100, 110, {138, 134, 38, 255}},
      {"radial fill clockwise from the top covers the upper-right quarter", 280, 40, {0, 200, 90, 255}},
      {"radial fill leaves the upper-left quarter", 240, 40, {25, 38, 76, 255}},
      {"radial fill leaves the lower half", 280, 80, {25, 38, 76, 255}},
      {"frame border", 22, 136, {120, 200, 255, 255}},
  };
  // Probes run before the reference comparison because that one may write the picture and skip,
  // and a wrong rendering must still fail. The tolerance of 2 absorbs rounding in the blends.
  for (const Probe& p : probes) {
    auto got = at(img, p.x, p.y);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[static_cast<std::size_t>(i)], p.rgba[static_cast<std::size_t>(i)], 2) << p.what;
  }

  const std::string reference = std::string(TOLVI_SOURCE_DIR) + "/platform/ui/tests/data/panel_capture.png";
  const auto match = testkit::compareWithReference(img, reference);
  if (match.referenceWritten) GTEST_SKIP() << "reference written to " << reference;
  EXPECT_TRUE(match.close()) << match.describe();
}

TEST_F(CaptureTest, FullScreenCaptureAndHiddenSubtrees) {
  buildScene();
  image::Image full = ui.capture();
  ASSERT_EQ(full.width, 1920);
  ASSERT_EQ(full.height, 1080);
  EXPECT_EQ(at(full, 5, 5), (std::array<int, 4>{0, 0, 0, 255})) << "cleared to the camera colour";
  // The centred panel covers x 800..1120, y 440..640, so this is its pixel (160, 5), the
  // background probe of the other test.
  EXPECT_EQ(at(full, 960, 445), (std::array<int, 4>{25, 38, 76, 255}));
  panel->setActive(false);
  EXPECT_EQ(at(ui.capture(), 960, 445), (std::array<int, 4>{0, 0, 0, 255}));
  testkit::LogCapture logs;
  EXPECT_TRUE(ui.capture(panel).empty());
}

}  // namespace
}  // namespace tolvi::ui
