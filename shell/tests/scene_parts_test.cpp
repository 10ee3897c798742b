// The scene-building parts: pictures of a bundle (a missing one logged once and drawn as a
// rectangle), sliced panels, touches only where asked, captions and layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tolvi/bundle/bundles.h"
#include "tolvi/core/engine.h"
#include "tolvi/shell/bundle_assets.h"
#include "tolvi/shell/scene_parts.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/temp_folder.h"
#include "tolvi/testkit/zip_writer.h"
#include "tolvi/ui/rect_transform.h"

namespace TolviSDK {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// Builds each kind of part from the real shell bundle of the build folder and checks place, size
// and touch. Pictures and labels let touches through unless asked otherwise, while a button's
// image takes them.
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

  // The same absent picture is asked for twice but must be logged once. Each image is still made,
  // without a sprite, and the last argument alone turns its touches on.
  ui::Image* missing = picture(art, "Missing", root, "NoSuchPicture", {}, core::Color::black(), true);
  picture(art, "MissingAgain", root, "NoSuchPicture", {});
  EXPECT_FALSE(missing->sprite());
  EXPECT_TRUE(missing->touchTarget());
  EXPECT_EQ(log.count("Test || the scene bundle has no picture NoSuchPicture"), 1u);

  // The tags are applied, not shown, so the displayed text is shorter than the text given.
  ui::Text* text = label(art, "Name", root, "<b>Asha</b>", {{0, 0}, {200, 40}}, {.size = 28});
  EXPECT_EQ(text->fontSize(), 28);
  EXPECT_FALSE(text->touchTarget());
  EXPECT_EQ(text->displayedText(), "Asha");

  // The caption is a child named "Label", while the touchable image sits on the button object
  // itself.
  ui::Button* ok = button(art, "Ok", root, "Splash", {{0, -100}, {260, 88}}, "OK");
  ASSERT_TRUE(ok->object().findChild("Label"));
  EXPECT_EQ(ok->object().findChild("Label")->getComponent<ui::Text>()->text(), "OK");
  EXPECT_TRUE(ok->object().getComponent<ui::Image>()->touchTarget());

  // A layer made hidden has a disabled canvas but already carries its sorting order and touch
  // receiver, so enabling the canvas is all that is left to do.
  ui::Canvas* popups = layer("Popups", root, 30, true, false);
  EXPECT_EQ(popups->sortingOrder(), 30);
  EXPECT_TRUE(popups->overrideSorting());
  EXPECT_FALSE(popups->enabled());
  EXPECT_TRUE(popups->object().getComponent<ui::TouchReceiver>());

  // Without a bundle, lookups give null instead of failing, and the log says so once under the
  // art's own name.
  SceneArt none(nullptr, "Bare");
  EXPECT_FALSE(none.sprite("Splash"));
  EXPECT_TRUE(log.contains("Bare || the scene bundle is not loaded"));
  // Bundles are held beyond this test's own pointer, so they are released here to keep the next
  // test, which loads the same file, from meeting them.
  tolvi::bundle::releaseAllNow();
}

// The 36 given to the art is the default text size: a plain label and a button caption take it,
// while an explicit .size of 20 wins over it.
TEST(SceneParts, TheArtGivesTheTextSizeSoundsAndGroundsAndAFillerSitsOnItsParentsCentre) {
  core::Engine engine;
  tolvi::testkit::LogCapture log;
  auto bundle = tolvi::bundle::load(std::string(TOLVI_BINARY_DIR) + "/content/shell.bundle");
  ASSERT_TRUE(bundle);
  SceneArt art(bundle, "Game", 36, "board");
  core::Object* root = node("Root", nullptr, {{0, 0}, {800, 600}, {0, 0}, {0, 0}});

  EXPECT_EQ(label(art, "Plain", root, "a", {})->fontSize(), 36);
  EXPECT_EQ(label(art, "Sized", root, "b", {}, {.size = 20})->fontSize(), 20);
  EXPECT_EQ(button(art, "Go", root, "Splash", {}, "Go")->object().findChild("Label")->getComponent<ui::Text>()->fontSize(),
            36);

  // As with pictures, asking again for an absent sound adds no second log line.
  EXPECT_FALSE(art.clip("NoSuchSound"));
  EXPECT_FALSE(art.clip("NoSuchSound"));
  EXPECT_EQ(log.count("Game || the scene bundle has no sound NoSuchSound"), 1u);

  // An empty picture name gives a plain ground of the asked opacity. It covers the whole 800 by
  // 600 parent and takes touches, so they do not reach what lies behind.
  ui::Image* ground = backdrop(art, root, "", 0.5f);
  EXPECT_EQ(ground->object().name(), "Backdrop");
  EXPECT_TRUE(ground->touchTarget());
  EXPECT_FLOAT_EQ(ground->color().a, 0.5f);
  EXPECT_EQ(ui::rectOf(&ground->object())->anchoredPosition(), (ui::Vec2{0, 0}));
  EXPECT_EQ(ui::rectOf(&ground->object())->size(), (ui::Vec2{800, 600}));

  // Creating the art is enough to log the missing bundle; no lookup is needed first. The last
  // argument names what is drawn without pictures.
  SceneArt none(nullptr, "Bare", 30, "board");
  EXPECT_TRUE(log.contains("Bare || the scene bundle is not loaded: the board is drawn without its pictures"));
  tolvi::bundle::releaseAllNow();
}

// Binary mode keeps the font's bytes unchanged; a file that cannot be opened gives an empty
// string.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scene bundle whose "Main" font is the system's DejaVu file `face`.
void writeFontBundle(const std::string& path, const std::string& face) {
  // The face is looked for beside the default font file, so both DejaVu faces have to be in that
  // folder.
  const std::filesystem::path fonts = std::filesystem::path(tolvi::ui::Font::defaultFontPath()).parent_path();
  tolvi::testkit::writeZip(path, {{"manifest.json", R"({"format":1,"kind":"scene","scenes":["FontTest"],
                                      "assets":{"Main":{"type":"font","entry":"fonts/Main.ttf"}}})"},
                                  {"fonts/Main.ttf", fileBytes(fonts / face)}});
}

// The width of a W tells the two faces apart, the bold one being wider. No font gives -1, which no
// real width equals.
float widthOfW(const std::shared_ptr<tolvi::ui::Font>& font) { return font ? font->glyph('W', 40, false).advance : -1; }

// A font read ahead is what the next load of it gives; one its bundle's release leaves untaken is
// dropped, so a file loaded again from the same path gives its own font.
TEST(SceneParts, AFontReadAheadIsTakenByTheNextLoadAndDroppedWithItsBundle) {
  core::Engine engine;
  tolvi::testkit::TempFolder folder;
  const std::string path = folder.file("fonts.bundle");
  writeFontBundle(path, "DejaVuSans-Bold.ttf");
  const float bold = widthOfW(loadFont(*tolvi::bundle::load(path), "Main"));
  // The release must come before the same path is written and loaded again, or the measured widths
  // could come from one file.
  tolvi::bundle::releaseAllNow();
  writeFontBundle(path, "DejaVuSans.ttf");
  auto bundle = tolvi::bundle::load(path);
  ASSERT_TRUE(bundle);
  const float regular = widthOfW(loadFont(*bundle, "Main"));
  // If both faces had the same width, the comparisons below would prove nothing, so the test stops
  // here.
  ASSERT_GT(bold, regular);

  // Reading ahead passes over a name the bundle lacks, and the later load of it gives null.
  readFontsAhead(*bundle, {kSceneFont, kSceneBoldFont});  // no bold font in this bundle
  EXPECT_EQ(widthOfW(loadFont(*bundle, kSceneFont)), regular);
  EXPECT_EQ(loadFont(*bundle, kSceneBoldFont), nullptr);

  // This time the font is read ahead but not taken before the unload. The file is then replaced by
  // the bold face under the same path, so a leftover would show itself by the regular width.
  readFontsAhead(*bundle, {kSceneFont});
  bundle->unload(false);
  EXPECT_EQ(loadFont(*bundle, kSceneFont), nullptr) << "a released bundle gives no font";
  writeFontBundle(path, "DejaVuSans-Bold.ttf");
  bundle = tolvi::bundle::load(path);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(widthOfW(loadFont(*bundle, kSceneFont)), bold) << "the font read from the file released before";

  readFontsAhead(*bundle, {kSceneFont});
  // Fonts are refused from the moment the release starts, not only once it has finished, even
  // though one was read ahead just before.
  auto release = bundle->unloadAsync(false);
  EXPECT_EQ(loadFont(*bundle, kSceneFont), nullptr) << "a bundle being released gives no font";
  tolvi::bundle::releaseAllNow();
}

}  // namespace
}  // namespace TolviSDK
