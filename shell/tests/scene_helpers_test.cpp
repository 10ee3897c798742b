/*
 * Tests three small scene components: the round crop of a picture, the pulse of a clock near its
 * end, and the frame time display. Each works on a bare engine, with frames stepped by hand so
 * that times are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/shell/croptexture_from_centre.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/shell/fps_script.h"
#include "tolvi/shell/rotation_script_self.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/tween/manager.h"

namespace TolviSDK {
namespace {

namespace core = tolvi::core;

// The disc's diameter is the shorter side, so its centre is (50, 30) and its radius 30. A pixel is
// kept when its distance is under 30: (21, 30) is 29 away and stays, (20, 30) is exactly 30 away
// and goes.
TEST(RoundCrop, APictureOf100By60KeepsTheCentredDiscOfRadius30) {
  tolvi::ui::Texture source(100, 60);
  for (std::size_t i = 0; i < source.mutableData().size(); ++i) {
    // Values run from 1 to 250, never 0, so a kept pixel cannot be taken for a cleared one.
    source.mutableData()[i] = static_cast<std::uint8_t>(1 + i % 250);
  }
  // The copy proves that the crop writes to a new texture and leaves its source alone.
  const std::vector<std::uint8_t> before = source.data();
  auto out = CroptextureFromCentre::RoundCrop(source);
  ASSERT_EQ(out->width(), 100);
  ASSERT_EQ(out->height(), 60);
  EXPECT_EQ(source.data(), before);
  auto kept = [&](int x, int y) { return out->pixel(x, y) == source.pixel(x, y); };
  auto clear = [&](int x, int y) { return out->pixel(x, y) == tolvi::ui::Rgba8{}; };
  struct Pixel {
    int x, y;
    bool kept;
  };
  // The diagonal pairs test the roundness: (29, 9) gives 21² + 21² = 882, under 900, while (28, 8)
  // and (72, 52) give 22² + 22² = 968.
  for (const Pixel& p : std::vector<Pixel>{{50, 30, true}, {21, 30, true}, {20, 30, false}, {79, 30, true},
                                           {80, 30, false}, {50, 1, true}, {50, 0, false}, {50, 59, true},
                                           {0, 0, false}, {99, 0, false}, {0, 59, false}, {99, 59, false},
                                           {29, 9, true}, {28, 8, false}, {72, 52, false}}) {
    EXPECT_TRUE(p.kept ? kept(p.x, p.y) : clear(p.x, p.y)) << p.x << "," << p.y;
  }
  // The bands left and right of the disc are transparent from top to bottom.
  for (int y = 0; y < 60; ++y) {
    // Columns 20 and 80 are the nearest ones outside the disc, which spans 21 to 79.
    for (int x : {0, 10, 20, 80, 90, 99}) EXPECT_TRUE(clear(x, y)) << x << "," << y;
  }
}

TEST(RoundCrop, TheComponentShowsTheCropAsACentredSprite) {
  core::Engine engine;
  core::Object* object = core::Object::create("Avatar");
  auto* image = object->addComponent<tolvi::ui::Image>();
  auto* crop = object->addComponent<CroptextureFromCentre>();
  crop->receivedTexture = tolvi::ui::Texture::create(40, 40);
  crop->receivedTexture->setName("profile");
  crop->mSprite = image;
  // One frame of zero length is enough for the component to start and set its sprite.
  engine.stepFrame(0);
  ASSERT_TRUE(image->sprite());
  EXPECT_NE(image->sprite()->texture(), crop->receivedTexture);
  EXPECT_EQ(image->sprite()->size(), (tolvi::ui::Vec2{40, 40}));
  EXPECT_EQ(image->sprite()->pivot(), (tolvi::ui::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(image->sprite()->pixelsPerUnit(), 100);
}

// The limit of 10 is inclusive, and 0 still pulses.
TEST(ClockPulse, PulsesAtTenSecondsOrLessAndReturnsToItsScale) {
  struct Case {
    float remaining;
    bool pulses;
  };
  for (const Case& c : std::vector<Case>{{10.0f, true}, {3.0f, true}, {0.0f, true}, {10.5f, false}, {30.0f, false}}) {
    SCOPED_TRACE(c.remaining);
    core::Engine engine;
    tolvi::tween::TweenManager tweens(engine);
    auto* clock = core::Object::create("Clock")->addComponent<RotationScriptSelf>();
    clock->Last10SecondsClockAnimationSelf(c.remaining);
    EXPECT_EQ(clock->selfUserTime, c.remaining);
    EXPECT_EQ(tweens.liveCount(), c.pulses ? 1u : 0u);
    tolvi::testkit::runFor(engine, 0.1);
    // At 0.1 seconds a pulse is under way, so the scale is off 1; by 0.45 it must have ended by
    // itself and put the scale back.
    EXPECT_EQ(clock->transform().localScale().x != 1.0f, c.pulses);
    tolvi::testkit::runFor(engine, 0.35);
    EXPECT_EQ(tweens.liveCount(), 0u);
    EXPECT_FLOAT_EQ(clock->transform().localScale().x, 1.0f);
  }
}

TEST(FrameTimeDisplay, SmoothsTheFrameTimeAndWritesItsText) {
  struct Case {
    float deltaTime;
    const char* text;
  };
  // A frame time of zero must give the word "Infinity" and not fail on the division.
  for (const Case& c : std::vector<Case>{{1.0f / 60, "16.7 ms (60 fps)"}, {0.002f, "2.0 ms (500 fps)"},
                                         {0.1f, "100.0 ms (10 fps)"}, {0.0f, "0.0 ms (Infinity fps)"}}) {
    EXPECT_EQ(FPSScript::Format(c.deltaTime), c.text);
  }
  core::Engine engine;
  core::Object* object = core::Object::create("Fps");
  auto* fps = object->addComponent<FPSScript>();
  fps->text = object->addComponent<tolvi::ui::Text>();
  // Each frame closes a tenth of the gap to the real frame time: from 0, one frame of 0.02 gives
  // 0.002. After 200 more frames the remaining gap is far below the tolerance.
  engine.stepFrame(0.02);
  EXPECT_NEAR(fps->deltaTime, 0.002f, 1e-6);
  EXPECT_EQ(fps->text->text(), "2.0 ms (500 fps)");
  tolvi::testkit::runFor(engine, 4.0, 0.02);
  EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-4);
  EXPECT_EQ(fps->text->text(), "20.0 ms (50 fps)");
}

}  // namespace
}  // namespace TolviSDK
