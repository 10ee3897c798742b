/*
 * Checks tweens that drive plain values through callbacks: numbers, a colour and text. The lambdas
 * capture test locals by reference, so a tween has to end or be stopped before those locals go
 * away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"

namespace tolvi::tween {
namespace {

TEST_F(TweenTest, IntValuesMoveInWholeStepsAndReportEveryUpdate) {
  std::vector<int> seen;
  // Eight updates of 1/8 s give 0.375, 0.75, 1.125, 1.5 and so on, rounded to the nearest int: 0,
  // 1, 1, 2.
  value<int>(0, 3, 1, [&](int v) { seen.push_back(v); }).setEase(Ease::Linear);
  run(1);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 2, 3, 3}));
}

TEST_F(TweenTest, ValueCallbacksStopWithTheirOwner) {
  struct Counter : core::Component {};
  auto* owner = core::Object::create("Owner")->addComponent<Counter>();
  int calls = 0;
  value(0.0, 1.0, 1, [&](double) { ++calls; }, owner);
  run(0.25);
  core::destroy(owner);
  run(0.5);
  EXPECT_EQ(calls, 3) << "the destroy takes effect after the next frame's tween phase; none after";
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndMayGoAboveOne) {
  core::Color c{0.2f, 0.4f, 0.6f, 0};
  Getter<core::Color> get = [&] { return c; };
  // The setter replaces the whole colour, so the fade has to read the current one at each update
  // to keep the new red.
  Setter<core::Color> set = [&](const core::Color& v) { c = v; };
  fade(get, set, 2, 1).setEase(Ease::Linear);
  run(0.5);
  c.r = 0.9f;  // a colour change meanwhile is kept
  run(0.5);
  EXPECT_TRUE(core::Color::nearlyEqual(c, {0.9f, 0.4f, 0.6f, 2}));
  // Unlike fade, this moves all four channels: halfway from alpha 2 to 1.5 is 1.75.
  to<core::Color>(get, set, core::Color{0, 0, 0, 1.5f}, 1).setEase(Ease::Linear);
  run(0.5);
  EXPECT_TRUE(core::Color::nearlyEqual(c, {0.45f, 0.2f, 0.3f, 1.75f}));
}

TEST_F(TweenTest, TextRevealsFromTheCurrentText) {
  struct Case {
    std::string from, to;
    bool rich;
    std::vector<std::string> steps;  // after each quarter
  };
  // The text both strings begin with is skipped, so only the four dots are timed. Counts round
  // down: 3.75 of 5 characters shows 3. Tags take no time of their own.
  const Case cases[] = {
      {"PLEASE WAIT", "PLEASE WAIT....", false,
       {"PLEASE WAIT.", "PLEASE WAIT..", "PLEASE WAIT...", "PLEASE WAIT...."}},
      {"abcd", "WXYZ", false, {"Wbcd", "WXcd", "WXYd", "WXYZ"}},
      {"", "₹1,50", false, {"₹", "₹1", "₹1,", "₹1,50"}},  // characters, not bytes (5 of them)
      {"", "<b>Hi</b>!?", true, {"<b>H", "<b>Hi</b>", "<b>Hi</b>!", "<b>Hi</b>!?"}},
      {"", "a<b", true, {"", "a", "a<", "a<b"}},  // an unclosed bracket is text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string shown = c.from;
    text([&] { return shown; }, [&](const std::string& s) { shown = s; }, c.to, 1, {}, c.rich)
        .setEase(Ease::Linear);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
      run(0.25, 0.25);
      seen.push_back(shown);
    }
    EXPECT_EQ(seen, c.steps);
  }
}

}  // namespace
}  // namespace tolvi::tween
