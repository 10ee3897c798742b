// The scene-building parts: pictures of a bundle (a missing one logged once and drawn as a
// rectangle), sliced panels, touches only where asked, captions and layers.
#include <gtest/gtest.h>

#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/ui/rect_transform.h"

namespace TolviSDK {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

TEST(SceneParts, PicturesTextsButtonsAndLayersArePlacedAndTouchableOnlyWhereAsked) {
  core::Engine engine;
  tolvi::testkit::LogCapture log;
  auto bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/shell.bundle");
  ASSERT_TRUE(bundle);
  SceneArt art(bundle, "Test");
  core::Object* root = filler("Root", nullptr);

  ui::Image* splash = picture(art, "Splash", root, "Splash", {{10, 20}, {300, 200}});
  ASSERT_TRUE(splash->sprite());
  EXPECT_FALSE(splash->touchTarget());
  EXPECT_EQ(ui::rectOf(&splash->object())->anchoredPosition(), (ui::Vec2{10, 20}));
  EXPECT_EQ(ui::rectOf(&splash->object())->sizeDelta(), (ui::Vec2{300, 200}));

  ui::Image* missing = picture(art, "Missing", root, "NoSuchPicture", {}, core::Color::black(), true);
  picture(art, "MissingAgain", root, "NoSuchPicture", {});
  EXPECT_FALSE(missing->sprite());
  EXPECT_TRUE(missing->touchTarget());
  EXPECT_EQ(log.count("Test || the scene bundle has no picture NoSuchPicture"), 1u);

  ui::Text* text = label(art, "Name", root, "<b>Asha</b>", {{0, 0}, {200, 40}}, {.size = 28});
  EXPECT_EQ(text->fontSize(), 28);
  EXPECT_FALSE(text->touchTarget());
  EXPECT_EQ(text->displayedText(), "Asha");

  ui::Button* ok = button(art, "Ok", root, "Splash", {{0, -100}, {260, 88}}, "OK");
  ASSERT_TRUE(ok->object().findChild("Label"));
  EXPECT_EQ(ok->object().findChild("Label")->getComponent<ui::Text>()->text(), "OK");
  EXPECT_TRUE(ok->object().getComponent<ui::Image>()->touchTarget());

  ui::Canvas* popups = layer("Popups", root, 30, true, false);
  EXPECT_EQ(popups->sortingOrder(), 30);
  EXPECT_TRUE(popups->overrideSorting());
  EXPECT_FALSE(popups->enabled());
  EXPECT_TRUE(popups->object().getComponent<ui::TouchReceiver>());

  SceneArt none(nullptr, "Bare");
  EXPECT_FALSE(none.sprite("Splash"));
  EXPECT_TRUE(log.contains("Bare || the scene bundle is not loaded"));
  tolvi::bundle::releaseAllNow();
}

}  // namespace
}  // namespace TolviSDK
