// The boot scene's splash as drawn: a headless capture of the screen.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "shell_world.h"
#include "tolvi/bundle/bundles.h"
#include "tolvi/ui/driver.h"
#include "tolvi/ui/ui_system.h"

namespace TolviSDK::testing {
namespace {

namespace ui = tolvi::ui;

// Pixels of the capture inside a screen rect (y up) that are near `colour`.
int near(const tolvi::image::Image& shot, const std::array<float, 4>& rect, std::array<int, 3> colour) {
  int count = 0;
  for (int y = static_cast<int>(rect[1]); y < static_cast<int>(rect[1] + rect[3]); ++y) {
    for (int x = static_cast<int>(rect[0]); x < static_cast<int>(rect[0] + rect[2]); ++x) {
      const std::uint8_t* p = shot.pixel(x, shot.height - 1 - y);
      int d = std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]);
      count += d < 60;
    }
  }
  return count;
}

std::array<float, 4> screenRect(ui::Driver& driver, const std::string& path) {
  auto state = driver.state(path);
  if (!state || !state->screenRect) return {0, 0, 0, 0};
  const auto& r = *state->screenRect;
  return {r.x, r.y, r.width, r.height};
}

TEST(SplashView, TheCaptureShowsTheSplashItsLoadingTextAndAWarning) {
  ShellWorld world(true);
  ui::UiSystem system(world.engine);
  ui::Driver driver(system);
  world.boot(configText());  // its bundle file is missing: a warning shows
  world.run(0.7);
  ASSERT_EQ(world.loadingText(), "Loading.");

  const tolvi::image::Image shot = driver.capture();
  ASSERT_EQ(shot.width, 1920);
  ASSERT_EQ(shot.height, 1080);
  const auto loading = screenRect(driver, "Splash/LoadingText");
  const auto warning = screenRect(driver, "Splash/WarningText");
  const auto splash = screenRect(driver, "Splash/Splash");
  EXPECT_GT(near(shot, loading, {226, 232, 240}), 100);  // the letters of "Loading."
  EXPECT_GT(near(shot, warning, {251, 191, 36}), 100);   // the missing-file warning
  EXPECT_EQ(splash[2], 1920);
  // The platform splash's dark ground and its white name are there, not a blank screen.
  EXPECT_GT(near(shot, splash, {255, 255, 255}), 5000);
  if (const char* keep = std::getenv("TOLVI_KEEP_CAPTURE")) tolvi::image::writePng(shot, keep);
}

// The shell bundle's font is read when a splash text is first drawn (a headless run draws none),
// and then both texts draw with it.
TEST(SplashView, TheSplashTextsTakeTheShellFontWhenFirstDrawn) {
  ShellWorld world(true);
  ui::UiSystem system(world.engine);
  ui::Driver driver(system);
  world.boot(configText());
  world.run(0.7);
  auto* splash = world.splash();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->laodingText && splash->warningText);
  EXPECT_NE(splash->laodingText->font()->name(), "Main");
  EXPECT_TRUE(tolvi::bundle::loadedBundles().empty());

  (void)driver.capture();
  EXPECT_EQ(splash->laodingText->font()->name(), "Main");
  EXPECT_EQ(splash->warningText->font()->name(), "Main");
  EXPECT_EQ(splash->laodingText->font(), splash->warningText->font());
  EXPECT_TRUE(tolvi::bundle::loadedBundles().empty()) << "the shell bundle opened for the font stays loaded";
}

}  // namespace
}  // namespace TolviSDK::testing
