#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/value_tweens.h"

namespace tolvi::tween {

// An engine on the manual clock with a tween manager; frames of 1/8 s keep sums exact.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.125;
  void run(double seconds, double dt = kFrame) { testkit::runFor(engine, seconds, dt); }

  core::Engine engine;
  TweenManager tweens{engine};
};

// Records what callbacks ran, in order.
struct Journal : std::vector<std::string> {
  std::function<void()> note(std::string what) {
    return [this, what = std::move(what)] { push_back(what); };
  }
};

// A float that tweens write and tests read.
struct Value {
  float v = 0;
  Getter<float> get() {
    return [this] { return v; };
  }
  Setter<float> set() {
    return [this](const float& x) { v = x; };
  }
};

}  // namespace tolvi::tween
