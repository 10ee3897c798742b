// The picture spinner, the connecting label and the button press.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "callbreak_button_click_animation.h"
#include "callbreak_image_pre_loader.h"
#include "callbreak_loading_screen_animation.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"

namespace MarloGamesCallBreak {
namespace {

namespace core = tolvi::core;

// Checks three small animations by stepping an engine and reading the transform or text after each
// frame. The spinner turns by an amount per frame whatever the frame's length, the label's dots
// follow game time, and the button's scale is moved by tweens that need a live TweenManager. Each
// test has its own engine and objects, so the frame counts start from zero.
TEST(ImagePreLoader, TurnsClockwiseByFourToSixDegreesAFrameWhileEnabled) {
  core::Engine engine;
  core::Object* spinner = core::Object::create("ImagePreloader");
  auto* turn = spinner->addComponent<CallBreak_ImagePreLoader>();
  engine.stepFrame(1.0 / 60);
  // Turning clockwise lowers z, so 5 degrees from 0 reads as 355.
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, 355, 1e-3) << "the first turn is 5 degrees";

  double total = 5;
  for (int frame = 0; frame < 400; ++frame) {
    const float before = spinner->transform().localEulerAngles().z;
    engine.stepFrame(frame % 2 ? 1.0 / 30 : 1.0 / 120);  // the pace is per frame, not per second
    const float after = spinner->transform().localEulerAngles().z;
    // Adding 360 before the fmod keeps the step positive when the angle wraps: from 2 to 357 it is
    // 2 - 357 + 360 = 5.
    const double step = std::fmod(before - after + 360.0, 360.0);
    ASSERT_GE(step, 4 - 1e-3) << frame;
    ASSERT_LE(step, 6 + 1e-3) << frame;
    total += step;
    EXPECT_NEAR(spinner->transform().localEulerAngles().x, 0, 1e-3);
    EXPECT_NEAR(spinner->transform().localEulerAngles().y, 0, 1e-3);
  }
  // 400 frames of at least 4 degrees make about 1600, more than the 1440 of four turns, so this
  // holds for any pace the checks above allow.
  EXPECT_GT(total, 360 * 4) << "several whole turns";

  turn->setEnabled(false);
  const float held = spinner->transform().localEulerAngles().z;
  engine.stepFrame(1.0 / 60);
  EXPECT_EQ(spinner->transform().localEulerAngles().z, held);
}

class LoadingText : public ::testing::Test {
 protected:
  LoadingText() {
    label = core::Object::create("ConnectingText");
    label->addComponent<tolvi::ui::RectTransform>();
    text = label->addComponent<tolvi::ui::Text>();
    text->setText("Connecting");
    // Added last, so the Text component and its base word are already there when the animation
    // joins the object.
    anim = label->addComponent<CallBreak_LoadingScreenAnimation>();
  }
  // Frames of 1/64 s (exact in binary): a 0.4 s wait ends in the 26th frame after it began.
  static constexpr int kFramesPerTick = 26;
  std::string afterFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.stepFrame(1.0 / 64);
    return text->text();
  }
  // One tick of the label: nothing changes until its last frame.
  std::string tick() {
    const std::string before = text->text();
    // 25 frames of 1/64 s make 0.390625 s, short of the 0.4 s wait; the 26th brings it to 0.40625
    // s. The next wait begins anew in that frame, so the surplus is not carried over and each tick
    // takes the full 26.
    EXPECT_EQ(afterFrames(kFramesPerTick - 1), before) << "no change within a tick";
    return afterFrames(1);
  }

  core::Engine engine;
  core::Object* label = nullptr;
  tolvi::ui::Text* text = nullptr;
  CallBreak_LoadingScreenAnimation* anim = nullptr;
};

TEST_F(LoadingText, RunsTheDotsEveryFourTenthsOfASecond) {
  const std::vector<std::string> want = {"Connecting", "Connecting.", "Connecting..", "Connecting...",
                                         "Connecting", "Connecting.", "Connecting.."};
  // The text before any tick is the first entry, so the seven expected texts take six ticks.
  std::vector<std::string> shown = {text->text()};
  while (shown.size() < want.size()) shown.push_back(tick());
  EXPECT_EQ(shown, want);
}

TEST_F(LoadingText, AHiddenLabelStopsAndGoesOnCountingWhenShownAgain) {
  tick();
  ASSERT_EQ(tick(), "Connecting..");
  // Ten frames into a wait. Had the wait been kept while the label was hidden, the dots would
  // change 16 frames after it is shown again, and tick() would fail.
  afterFrames(10);
  label->setActive(false);
  EXPECT_EQ(afterFrames(200), "Connecting..");
  label->setActive(true);
  EXPECT_EQ(tick(), "Connecting...") << "the wait starts again from the enable";
  EXPECT_EQ(tick(), "Connecting") << "the count went on from two";
  // The count behind the dots is back at 0 together with the bare word.
  EXPECT_EQ(anim->repeatRate, 0);

  anim->setEnabled(false);
  EXPECT_EQ(afterFrames(200), "Connecting") << "a disabled component runs no routine";
}

TEST_F(LoadingText, CountsGameTime) {
  // With game time standing still, 200 frames, over 3 s at full speed, use up none of the wait.
  // That is why a full tick is still needed once the scale is 1 again.
  engine.setTimeScale(0);
  EXPECT_EQ(afterFrames(200), "Connecting");
  engine.setTimeScale(1);
  EXPECT_EQ(tick(), "Connecting.");
}

TEST(ButtonClickAnimation, PressesToEightTenthsAndBackInThreeTenthsOfASecond) {
  core::Engine engine;
  tolvi::tween::TweenManager tweens(engine);
  core::Object* button = core::Object::create("SideMenuBtn");
  auto* press = button->addComponent<CallBreak_ButtonClickAnimation>();
  press->ButtonClickAnim(button);

  std::vector<float> scales;
  // Eight frames of 0.05 s make 0.4 s. The smallest size comes with the third frame at 0.15 s,
  // scales[2], and full size with the sixth at 0.3 s, scales[5]; the last two frames show that it
  // then rests.
  for (int i = 0; i < 8; ++i) {
    engine.stepFrame(0.05);
    scales.push_back(button->transform().localScale().x);
    EXPECT_EQ(button->transform().localScale().y, scales.back());
  }
  for (int i = 0; i < 2; ++i) EXPECT_LT(scales[i + 1], scales[i]) << "shrinking";
  EXPECT_NEAR(scales[2], 0.8f, 1e-4);
  for (int i = 2; i < 5; ++i) EXPECT_GT(scales[i + 1], scales[i]) << "growing back";
  EXPECT_NEAR(scales[5], 1.0f, 1e-4);
  EXPECT_EQ(scales[7], 1.0f);
  // A finished press leaves no tween behind in the manager.
  EXPECT_EQ(tweens.liveCount(), 0u);

  press->ButtonClickAnim(nullptr);  // a scene binding without an element logs and does nothing
  press->ButtonClickAnim(button);
  engine.stepFrame(0.05);
  // Destroyed 0.05 s into the press. The tween has to end with its object, since the next step
  // would otherwise go on scaling a button that is gone.
  core::destroyImmediate(button);
  engine.stepFrame(0.5);
  EXPECT_EQ(tweens.liveCount(), 0u);
}

}  // namespace
}  // namespace MarloGamesCallBreak
