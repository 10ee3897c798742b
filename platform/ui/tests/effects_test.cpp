/*
 * Checks time-driven visuals by stepping frames of 1/60 s and reading back counts, pixels,
 * vertices and recorded events. EffectsTest covers particles, lines, trails, world sprites and
 * flipbooks; AnimatorTest drives a small state machine whose clip events call operations on a
 * component. Expected values follow from the frame count, so adding or removing a frame() call
 * shifts the results after it.
 */
#include <gtest/gtest.h>

#include "tolvi/core/random.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/camera.h"
#include "tolvi/ui/effects.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::UiTest;

class EffectsTest : public UiTest {
 protected:
  // A fixed seed makes the shared random numbers the same in each run.
  void SetUp() override { core::Random::seedShared(7); }
};

TEST_F(EffectsTest, ParticlesPlayStopClearAndAreRecorded) {
  core::Object* c = canvas("C");
  ParticleSystem* ps = nullptr;
  {
    core::Engine::ConstructionScope scene(engine);  // set up before it wakes, as a scene does
    core::Object* o = box("Sparks", c, {0, 0}, {10, 10}, false);
    ps = o->addComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
  }
  ps->main.startLifetime = 0.5f;
  ps->main.loop = false;
  ps->main.duration = 1;
  ps->emission.rateOverTime = 0;
  // Each pair is a time and a count: 20 particles at the start and 5 more at 0.25 s. With the rate
  // at zero nothing else is emitted, so the counts below are exact.
  ps->emission.bursts = {{0, 20}, {0.25f, 5}};
  frame();
  EXPECT_FALSE(ps->isPlaying());
  ps->play();
  frame();
  EXPECT_EQ(ps->particleCount(), 20);
  frames(15);  // 0.25 s
  EXPECT_EQ(ps->particleCount(), 25);
  // About 0.6 s have passed: the first burst died at 0.5 s, while the second lives until 0.75 s.
  frames(20);  // the first burst has lived its half second
  EXPECT_EQ(ps->particleCount(), 5);
  ps->stop();
  EXPECT_TRUE(ps->isPlaying()) << "live particles finish";
  // Another 0.67 s outlasts the second burst, and with no live particles the system counts as
  // finished.
  frames(40);
  EXPECT_FALSE(ps->isPlaying());
  ps->restart();
  frame();
  EXPECT_EQ(ps->particleCount(), 20);
  ParticleSystem::stopAll(engine);
  EXPECT_FALSE(ps->isEmitting());
  ps->clear();
  EXPECT_EQ(ps->particleCount(), 0);
  // restart records itself and then a play. stopAll leaves the same stop line as a direct call.
  EXPECT_EQ(ui.recorder().lines("particles"),
            (std::vector<std::string>{"C/Sparks play", "C/Sparks stop", "C/Sparks restart", "C/Sparks play",
                                      "C/Sparks stop", "C/Sparks clear"}));
}

TEST_F(EffectsTest, ParticlesDrawTheirColourOverLifetime) {
  core::Object* c = canvas("C");
  auto* ps = box("Glow", c, {0, 0}, {10, 10}, false)->addComponent<ParticleSystem>();
  // No speed, a point shape and a single particle keep it at the screen centre, where the pixel is
  // read.
  ps->main.startSpeed = 0;
  ps->main.startSize = 40;
  ps->main.startLifetime = 1;
  ps->shape.kind = ParticleSystem::Shape::Kind::Point;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {{0, 1}};
  ps->colorOverLifetime = Gradient::between(Color::rgb8(255, 0, 0), Color::rgb8(0, 0, 255));
  frames(31);  // half of its life
  image::Image img = ui.capture();
  const std::uint8_t* p = img.pixel(960, 540);
  // Halfway from red to blue is about 128 in both channels. One frame shifts the blend by 255 / 60
  // = 4.25, so a tolerance of 6 allows for one frame of difference.
  EXPECT_NEAR(p[0], 128, 6);
  EXPECT_NEAR(p[2], 128, 6);
}

TEST_F(EffectsTest, LinesTrailsAndWorldSprites) {
  testkit::LogCapture logs;
  core::Object* cam = core::Object::create("Cam");
  // The size is half the view height: 1080 / (2 * 5.4) = 100.
  cam->addComponent<Camera>()->setOrthographicSize(5.4f);  // 100 px per unit on 1080 rows
  core::Object* lineObj = core::Object::create("Line");
  auto* line = lineObj->addComponent<LineRenderer>();
  line->setPositionCount(2);
  line->setPosition(0, {-2, 0, 0});
  line->setPosition(1, {2, 0, 0});
  // With two points the valid indices are 0 and 1. The call is refused and the line keeps its
  // points for the drawing below.
  EXPECT_FALSE(line->setPosition(2, {}));
  EXPECT_TRUE(logs.contains("index 2 outside 2 points"));
  line->startWidth = line->endWidth = 0.2f;
  line->startColor = Color::rgb8(0, 255, 0);
  line->endColor = Color::rgb8(0, 0, 255);
  image::Image img = ui.capture();
  // The line runs from x 760 to 1160, so 800 is a tenth of the way along and about nine tenths
  // green.
  EXPECT_GT(img.pixel(800, 540)[1], 200) << "green near the start";
  EXPECT_GT(img.pixel(1120, 540)[2], 200) << "blue near the end";
  // A width of 0.2 units is 20 pixels, rows 530 to 550, so row 600 lies outside.
  EXPECT_EQ(img.pixel(960, 600)[1], 0) << "0.2 units wide";

  core::Object* blade = core::Object::create("Blade");
  auto* trail = blade->addComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  // Steps of 0.2 exceed the minimum distance of 0.1, so each frame adds one point.
  for (int i = 0; i < 10; ++i) {
    blade->transform().setPosition({static_cast<float>(i) * 0.2f, 0, 0});
    frame();
  }
  EXPECT_EQ(trail->pointCount(), 10);
  frame();
  EXPECT_EQ(trail->pointCount(), 10) << "standing still adds nothing";
  frames(32);
  EXPECT_EQ(trail->pointCount(), 1) << "points live half a second; only where it stands is left";
  blade->transform().setPosition({1, 1, 0});
  // This frame lets the trail see the move, so that clear has points to remove.
  frame();
  trail->clear();
  EXPECT_EQ(trail->pointCount(), 0);

  core::Object* splash = core::Object::create("Splash");
  splash->transform().setPosition({-3, 2, 0});
  auto* sr = splash->addComponent<SpriteRenderer>();
  sr->setSprite(Sprite::create(Texture::solid(Color::white()), "dot"));  // 1x1 px at 100 px/unit
  sr->setColor(Color::rgb8(255, 0, 255));
  splash->transform().setLocalScale({100, 100, 1});  // one unit wide
  DrawList list = ui.drawList(splash);
  ASSERT_EQ(list.vertices().size(), 4u);
  // The sprite's centre (-3, 2) is at (660, 740) on screen, with y upwards; half of its 100 pixels
  // less gives the lower-left corner (610, 690).
  EXPECT_NEAR(list.vertices()[0].position.x, 960 - 300 - 50, 0.01f);
  EXPECT_NEAR(list.vertices()[0].position.y, 540 + 200 - 50, 0.01f);
  EXPECT_EQ(ui.worldToScreen({-3, 2, 0}), (Vec2{660, 740}));
  // The inverse of the line above, so the two conversions must agree.
  EXPECT_EQ(ui.screenToWorld({660, 740}), (Vec3{-3, 2, 0}));
}

// Sets up a card with three states: Idle, a one-shot Flip and a looping Win. The clip events are
// matched by name to operations that the card's own component registers, and these append to
// `calls`, so a test can see which events fired and in what order.
class AnimatorTest : public UiTest {
 protected:
  Animator* animator = nullptr;
  std::vector<std::string> calls;

  void SetUp() override {
    auto ctl = std::make_shared<AnimatorController>();
    AnimationClip idle{1, true, nullptr, {}};
    // Turns the card in proportion to time, 180 degrees over 0.4 s, so the event at 0.2 s falls at
    // 90 degrees.
    AnimationClip flip{0.4f, false, [](core::Object& o, float t) {
                         o.transform().setLocalEulerAngles({0, t / 0.4f * 180, 0});
                       },
                       {{0.2f, "ChangeCardSprite"}}};
    AnimationClip win{0.5f, true, nullptr, {{0, "Shine"}}};
    ctl->addState("Idle", idle);
    ctl->addState("Flip", flip);
    ctl->addState("Win", win);
    using K = AnimatorController::Condition::Kind;
    // Flip returns to Idle without a condition, once its exit time of 1, the full clip, is
    // reached. The empty source name lets Win be entered from Idle without naming it.
    ctl->transitions = {
        {"Idle", "Flip", {{K::Trigger, "Flip"}}},
        {"Flip", "Idle", {}, 1},
        {"", "Win", {{K::If, "isWin"}}},
        {"Win", "Idle", {{K::IfNot, "isWin"}}},
    };
    core::Object* card = core::Object::create("Card");
    card->addComponent<core::Component>();
    struct Card : core::Component {
      std::vector<std::string>* calls;
      explicit Card(std::vector<std::string>* c) : calls(c) {}
      void onWake() override {
        registerOperation("ChangeCardSprite", [this] {
          // Records the angle at the moment of the event, which shows that the pose is applied
          // before the event fires.
          calls->push_back("ChangeCardSprite at " + std::to_string(static_cast<int>(std::lround(transform().localEulerAngles().y))));
        });
        registerOperation("Shine", [this] { calls->push_back("Shine"); });
      }
    };
    card->addComponent<Card>(&calls);
    animator = card->addComponent<Animator>();
    animator->setController(ctl);
  }
};

TEST_F(AnimatorTest, TriggersBoolsExitTimesAndEvents) {
  frame();
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->setTrigger("Flip");
  frame();
  EXPECT_EQ(animator->currentState(), "Flip");
  EXPECT_FALSE(animator->triggerSet("Flip")) << "consumed";
  // 30 frames are 0.5 s, enough for the clip of 0.4 s and the transition after it.
  frames(30);  // the clip ends at 0.4 s, then the exit time takes it back
  EXPECT_EQ(animator->currentState(), "Idle");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].substr(0, 20), "ChangeCardSprite at ");
  // The prefix checked above is 20 characters long, so the number starts there.
  int angle = std::stoi(calls[0].substr(20));
  // The event fires on a frame boundary, and one frame turns the card by 180 / (0.4 * 60) = 7.5
  // degrees, hence the tolerance of 8.
  EXPECT_NEAR(angle, 90, 8) << "the sprite changes when the card is edge-on";

  calls.clear();
  animator->setBool("isWin", true);
  frame();
  EXPECT_EQ(animator->currentState(), "Win");
  frames(60);  // two loops of 0.5 s: the event at 0 fires at each start
  // One call on entering the state and one at each of the two loop starts.
  EXPECT_EQ(calls, (std::vector<std::string>{"Shine", "Shine", "Shine"}));
  animator->setBool("isWin", false);
  frame();
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, PlayRebindAndRecords) {
  testkit::LogCapture logs;
  EXPECT_FALSE(animator->play("Nope"));
  EXPECT_TRUE(logs.contains("has no state Nope"));
  EXPECT_FALSE(animator->play(5));
  // States are numbered from zero in the order they were added, so 1 is Flip, while 5 above is out
  // of range. The second argument starts the clip halfway.
  EXPECT_TRUE(animator->play(1, 0.5f));
  EXPECT_EQ(animator->currentState(), "Flip");
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
  animator->setInteger("count", 3);
  EXPECT_EQ(animator->getInteger("count"), 3);
  // Clears the parameters and goes back to the first state.
  animator->rebind();
  EXPECT_EQ(animator->getInteger("count"), 0);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->setEnabled(false);
  animator->setTrigger("Flip");
  frames(5);
  EXPECT_EQ(animator->currentState(), "Idle") << "a disabled animator stands still";
  // The refused play calls leave no line, while the trigger set on the disabled animator is still
  // recorded.
  EXPECT_EQ(ui.recorder().lines("animator"),
            (std::vector<std::string>{"Card state Idle", "Card state Flip", "Card set count=3", "Card state Idle",
                                      "Card trigger Flip"}));
}

TEST_F(EffectsTest, FlipbookFrames) {
  core::Object* c = canvas("C");
  core::Object* o = box("Dice", c, {0, 0}, {50, 50});
  auto* fb = o->addComponent<Flipbook>();
  for (int i = 0; i < 3; ++i) fb->frames.push_back(Sprite::create(Texture::solid(Color::white()), "face" + std::to_string(i)));
  // A looping flipbook wraps the index: 4 % 3 = 1. Without looping, 9 is held at the last frame,
  // 2.
  fb->setFrame(4);
  EXPECT_EQ(o->getComponent<Image>()->sprite()->name(), "face1");
  fb->loop = false;
  fb->setFrame(9);
  EXPECT_EQ(fb->frame(), 2);
  fb->setFrame(0);
  fb->fps = 10;
  // At 10 frames a second each picture lasts 0.1 s, and 13 steps make about 0.217 s.
  frames(13);  // past 0.2 s: two frames on, then it holds the last one
  EXPECT_EQ(fb->frame(), 2);
  EXPECT_FALSE(fb->playing());
}

}  // namespace
}  // namespace tolvi::ui
