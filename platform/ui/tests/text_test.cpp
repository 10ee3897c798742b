/*
 * Checks glyph lookup, the markup parser, text layout and the pixel side of textures, without
 * stepping a frame. Font, parser and texture tests run with no engine, while the Text tests use
 * the UiTest fixture because the component needs a canvas object to live on. Parser output is
 * flattened to a string, so a table row can state characters, bold, colour and sprites in one
 * literal. Refusal tests capture the log, because bad input is reported there as well as through
 * the return value.
 */
#include <gtest/gtest.h>

#include "tolvi/testkit/log_capture.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/texture_cache.h"
#include "ui_fixture.h"

namespace tolvi::ui {
namespace {

using testing::UiTest;

TEST(FontTest, DefaultFontCoversTheRupeeSign) {
  auto font = Font::defaultFont();
  ASSERT_NE(font, nullptr) << Font::defaultFontPath();
  EXPECT_TRUE(font->hasGlyph(U'₹'));
  const Glyph& g = font->glyph(U'₹', 32, false, true);
  EXPECT_TRUE(g.provided);
  EXPECT_GT(g.advance, 0);
  ASSERT_NE(g.atlas, nullptr);
  // The glyph's picture has ink in it.
  int inked = 0;
  // The uv values are fractions of the atlas, so multiplying by its size gives the glyph's first
  // pixel: 0.25 of a 512 wide atlas is column 128.
  int x0 = static_cast<int>(g.uv.x * static_cast<float>(g.atlas->width()));
  int y0 = static_cast<int>(g.uv.y * static_cast<float>(g.atlas->height()));
  for (int y = 0; y < g.height; ++y) {
    // A pixel counts as ink above half alpha, so faint antialiased edges add nothing and an empty
    // atlas cell fails the check below.
    for (int x = 0; x < g.width; ++x) inked += g.atlas->pixel(x0 + x, y0 + y).a > 128 ? 1 : 0;
  }
  EXPECT_GT(inked, 20);
  EXPECT_TRUE(font->glyph(U'₹', 32, true).provided) << "bold too";
}

TEST(FontTest, BadBytesAreRefused) {
  testkit::LogCapture logs;
  // The second argument is the name used in the log message, which is how a reader can tell which
  // font was refused.
  EXPECT_EQ(Font::fromBytes({1, 2, 3, 4}, "Broken"), nullptr);
  EXPECT_TRUE(logs.contains("Broken is not a font"));
  EXPECT_EQ(Font::fromFile("/nonexistent/font.ttf", "Missing"), nullptr);
  // Unknown names fall back to the default font.
  EXPECT_EQ(FontRegistry::get("NoSuchFont"), Font::defaultFont());
  EXPECT_TRUE(logs.contains("no font named NoSuchFont"));
}

// Notation for the expected strings: a sprite is [sN], bold puts * before the character, and a
// colour follows it as {r,g,b,a}. An item without a colour gets no braces, so "unset" stays
// distinct from an explicit white.
std::string describe(const std::vector<TextItem>& items) {
  std::string out;
  for (const TextItem& i : items) {
    if (i.sprite >= 0) {
      out += "[s" + std::to_string(i.sprite) + "]";
      continue;
    }
    std::string ch;
    appendUtf8(ch, i.codepoint);
    if (i.bold) ch = "*" + ch;
    if (i.color) {
      // Adding a half rounds to the nearest byte. Without it, a channel stored slightly under its
      // value would print one too low.
      auto b = [](float v) { return std::to_string(static_cast<int>(v * 255 + 0.5f)); };
      ch += "{" + b(i.color->r) + "," + b(i.color->g) + "," + b(i.color->b) + "," + b(i.color->a) + "}";
    }
    out += ch;
  }
  return out;
}

TEST(RichTextTest, Subset) {
  struct Case {
    const char* text;
    std::string expected;
  };
  // Unclosed tags run to the end of the text, and closing an inner colour restores the outer one.
  // Eight hex digits carry alpha, so 80 gives 128. Tags that are unknown, malformed or closed
  // without being opened stay as plain characters. The <lt> tag yields a literal "<", and a byte
  // that is not valid UTF-8 becomes U+FFFD, written EF BF BD in the expected text.
  const Case cases[] = {
      {"<color=#FF0000>r</color>p", "r{255,0,0,255}p"},
      {"<color=#00FF0780>g", "g{0,255,7,128}"},
      {"<color=yellow>y<color=red>r</color>y</color>", "y{255,255,0,255}r{255,0,0,255}y{255,255,0,255}"},
      {"<color=\"red\">q", "q{255,0,0,255}"},
      {"<b>ab</b>c", "*a*bc"},
      {"a<sprite=1>b", "a[s1]b"},
      {"a<sprite=2>b", "a<sprite=2>b"},
      {"a<sprite=x>b", "a<sprite=x>b"},
      {"<i>x</i>", "<i>x</i>"},
      {"</b>x</color>", "</b>x</color>"},
      {"<color=nope>x", "<color=nope>x"},
      {"<color=#GG0000>x", "<color=#GG0000>x"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"a <b", "a <b"},
      {"<lt>b>", "<b>"},
      {"₹ 5", "₹ 5"},
      {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
  };
  // The 2 bounds the sprite index: sprite=1 becomes a sprite, sprite=2 stays text.
  for (const Case& k : cases) EXPECT_EQ(describe(parseRichText(k.text, 2)), k.expected) << k.text;
  // Escaping and then parsing must give back the same characters, with no * marks from the bold
  // tag.
  EXPECT_EQ(describe(parseRichText(escapeMarkup("<b>Raj</b>"), 2)), "<b>Raj</b>");
}

class TextTest : public UiTest {};

TEST_F(TextTest, EscapedOutsideStringsShowTheirMarkup) {
  core::Object* c = canvas("C");
  auto* t = box("T", c, {0, 0}, {400, 100}, false)->addComponent<Text>();
  // With true the string is escaped on the way in, so its tags are shown; the plain call further
  // down lets them act as markup.
  t->setText("<b>Player</b>", true);
  EXPECT_EQ(t->displayedText(), "<b>Player</b>");
  t->setText("<b>Player</b>");
  EXPECT_EQ(t->displayedText(), "Player");
  // The stored string is kept, so switching markup off brings the tags back without setting the
  // text again.
  t->setRichText(false);
  EXPECT_EQ(t->displayedText(), "<b>Player</b>");
}

TEST_F(TextTest, LinesWrappingAndVisibleCharacters) {
  core::Object* c = canvas("C");
  auto* t = box("T", c, {0, 0}, {1000, 200}, false)->addComponent<Text>();
  t->setFontSize(32);
  t->setText("alpha beta");
  float oneLine = t->preferredHeight();
  float wordWidth = Text::measure("alpha", nullptr, 32).x;
  EXPECT_EQ(t->layout().lines, 1);
  // Five spare units let "alpha" fit but not "alpha beta", which forces a break at the space.
  rectOf(&t->object())->setSizeDelta({wordWidth + 5, 200});
  EXPECT_EQ(t->layout().lines, 2) << "wraps at the space";
  t->setWrap(false);
  EXPECT_EQ(t->layout().lines, 1);
  t->setWrap(true);
  // Half a word's width leaves no space to break at, so each of the two words needs at least two
  // lines, four together.
  rectOf(&t->object())->setSizeDelta({wordWidth / 2, 200});
  EXPECT_GE(t->layout().lines, 4) << "long words break between characters";
  t->setText("a\nb\nc");
  EXPECT_NEAR(t->preferredHeight(), oneLine * 3, 0.5f);
  EXPECT_GT(Text::measure("₹ 1,000.00", nullptr, 32).x, 76);

  // Back to a wide box, so that wrapping cannot influence the counts in the table.
  rectOf(&t->object())->setSizeDelta({1000, 200});
  struct Case {
    const char* text;
    int limit;
    std::size_t placed;
    int length;
  };
  // A limit of -1 shows everything. The limit and textLength count UTF-16 units after markup is
  // removed, while placed counts glyphs: an emoji needs a limit of 2 before it appears, and with
  // limit 3 "ab\ncd" places a and b, the break using the third unit. The length ignores the limit,
  // hence 14 with a limit of 11.
  const Case cases[] = {
      {"PLEASE WAIT...", -1, 14, 14},
      {"PLEASE WAIT...", 11, 11, 14},
      {"<color=red>AB</color>C", 2, 2, 3},
      {"\xF0\x9F\x98\x80x", 1, 0, 3},  // an emoji is two units
      {"\xF0\x9F\x98\x80x", 2, 1, 3},
      {"ab\ncd", 3, 2, 5},  // the line break counts one
  };
  for (const Case& k : cases) {
    t->setText(k.text);
    t->setMaxVisibleCharacters(k.limit);
    EXPECT_EQ(t->layout().placed.size(), k.placed) << k.text << " limit " << k.limit;
    EXPECT_EQ(t->textLength(), k.length) << k.text;
  }
}

TEST(TextureTest, RoundCropKeepsTheInscribedCircle) {
  struct Case {
    int w, h, x, y;
    bool kept;
  };
  // Points exactly on the circle are outside (the comparison is strict).
  const Case cases[] = {
      {10, 10, 5, 5, true}, {10, 10, 0, 0, false}, {10, 10, 1, 5, true}, {10, 10, 0, 5, false},
      {10, 10, 9, 9, false}, {10, 10, 5, 1, true}, {10, 10, 5, 0, false}, {8, 4, 4, 2, true},
      {8, 4, 3, 1, true},   {8, 4, 2, 2, false},  {8, 4, 5, 3, true},   {8, 4, 7, 2, false},
      {8, 4, 4, 0, false},
  };
  // The circle is centred at (w/2, h/2) with half the shorter side as radius. For 8x4 that is
  // centre (4,2), radius 2: (3,1) has squared distance 2, below 4, and is kept, while (2,2) has 4
  // and is cut.
  for (const Case& k : cases) {
    auto t = Texture::create(k.w, k.h);
    std::vector<Rgba8> px(static_cast<std::size_t>(k.w * k.h), Rgba8{10, 20, 30, 255});
    ASSERT_TRUE(t->setPixels(px));
    // Read after setPixels, so a higher version can come only from the crop.
    auto v = t->version();
    roundCrop(*t);
    EXPECT_GT(t->version(), v) << "applied";
    Rgba8 want = k.kept ? Rgba8{10, 20, 30, 255} : Rgba8{0, 0, 0, 0};
    EXPECT_EQ(t->pixel(k.x, k.y), want) << k.w << "x" << k.h << " at " << k.x << "," << k.y;
  }
}

// A picture is sized from its header and decoded only when its pixels are read; once uploaded it
// may drop them and decodes them again to the same bytes; the cache shares one texture per key.
TEST(TextureTest, PicturesDecodeWhenFirstRead) {
  image::Image picture(3, 2);
  // The 24 bytes run from 1 to 162 without wrapping, so each differs and a swapped channel or
  // pixel would show.
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<std::uint8_t>(7 * i + 1);
  const auto png = image::encodePng(picture);
  ASSERT_FALSE(png.empty());
  // The counter belongs to the class, not to one texture, so the test compares differences.
  const auto before = Texture::decodeCount();
  auto t = Texture::fromEncoded(png, "test/picture");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  EXPECT_FALSE(t->pixelsInMemory());
  EXPECT_EQ(Texture::decodeCount(), before) << "made without decoding";
  EXPECT_EQ(t->data(), picture.rgba);
  EXPECT_EQ(t->data(), picture.rgba);
  EXPECT_EQ(Texture::decodeCount(), before + 1) << "decoded once";
  t->releasePixels();
  EXPECT_FALSE(t->pixelsInMemory());
  // Pixel (2,1) starts at byte (1 * 3 + 2) * 4 = 20. Reading it after the release forces a second
  // decode.
  EXPECT_EQ(t->pixel(2, 1), (Rgba8{picture.rgba[20], picture.rgba[21], picture.rgba[22], picture.rgba[23]}));
  t->setPixel(0, 0, {1, 2, 3, 4});
  EXPECT_FALSE(t->canReleasePixels()) << "written pixels stay";
  t->releasePixels();
  EXPECT_EQ(t->pixel(0, 0), (Rgba8{1, 2, 3, 4}));

  auto shared = Texture::fromEncoded(png, "test/shared");
  TextureCache::add("bundle-a\npicture", shared);
  // The temporary is the sole owner and dies with this statement; the cache does not keep a
  // texture alive.
  TextureCache::add("bundle-b\npicture", Texture::fromEncoded(png, "test/other"));
  EXPECT_EQ(TextureCache::find("bundle-a\npicture"), shared);
  EXPECT_EQ(TextureCache::find("bundle-b\npicture"), nullptr) << "nobody held it";
  // The entry goes although shared still holds the texture, so this is not the expiry seen above.
  TextureCache::forget("bundle-a\n");
  EXPECT_EQ(TextureCache::find("bundle-a\npicture"), nullptr);

  testkit::LogCapture logs;
  auto damaged = png;
  // A PNG signature and header chunk take 33 bytes, so 40 keeps the size readable and the damage
  // shows up at the first pixel read.
  damaged.resize(40);  // the header stays, the pixel data is cut
  auto late = Texture::fromEncoded(damaged, "test/damaged");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->pixel(1, 1), (Rgba8{})) << "reads as transparent black";
  EXPECT_TRUE(logs.contains("test/damaged"));
}

TEST(TextureTest, BadInputIsRefused) {
  testkit::LogCapture logs;
  auto t = Texture::create(2, 2);
  EXPECT_FALSE(t->setPixels(std::vector<Rgba8>(3)));
  EXPECT_EQ(t->pixel(-1, 0), (Rgba8{}));
  t->setPixel(5, 5, {1, 1, 1, 1});  // ignored
  std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_EQ(Texture::fromBytes(junk, "http://pictures/1.png"), nullptr);
  EXPECT_TRUE(logs.contains("http://pictures/1.png"));
}

}  // namespace
}  // namespace tolvi::ui
