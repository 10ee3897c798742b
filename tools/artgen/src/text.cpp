/*
 * Turns text into pictures through SDL_ttf. Opening starts the library and checks both faces for
 * the required glyphs; after that, drawing asks a cache for a font of the wanted weight, size and
 * outline, which is opened on first use. Two paths lead out: one returns a picture cropped to its
 * ink, the other places text on an existing canvas by its capital height. The cache owns the font
 * handles, and its owner shuts the library down when destroyed.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace tolvi::artgen {
namespace {

// Every glyph the games print with these fonts beyond plain Latin text, and the chess knight
// of the chess splash.
constexpr char32_t kRequiredGlyphs[] = {U'\u20B9', U'\u2660', U'\u2665', U'\u2663', U'\u2666', U'\u265E'};

// The ink box of a rendered picture: the rows and columns with any alpha.
struct Ink {
  // Half open: x1 and y1 lie one past the last inked column and row, so a single pixel at (3, 5)
  // gives 3, 5, 4, 6.
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Ink inkOf(const Canvas& c) {
  // Starts inside out, so a picture without ink keeps x1 = 0 and y1 = 0 and counts as empty.
  Ink ink{c.width(), c.height(), 0, 0};
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.get(x, y).a == 0) continue;
      ink.x0 = std::min(ink.x0, x);
      ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x + 1);
      ink.y1 = std::max(ink.y1, y + 1);
    }
  }
  return ink;
}

Canvas crop(const Canvas& c, const Ink& ink) {
  // Text without ink, such as a space, still yields a real picture: one pixel that nothing was
  // drawn on.
  if (ink.empty()) return Canvas(1, 1);
  Canvas out(ink.x1 - ink.x0, ink.y1 - ink.y0);
  out.draw(c, -ink.x0, -ink.y0);
  return out;
}

}  // namespace

std::optional<Fonts> Fonts::open(const std::filesystem::path& folder, std::string& error) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error = std::string("the font engine does not start: ") + TTF_GetError();
    return std::nullopt;
  }
  Fonts fonts(folder);
  for (Weight weight : {Weight::Regular, Weight::Bold}) {
    // The size matters little here, since glyph coverage belongs to the file. The face stays in
    // the cache.
    TTF_Font* f = fonts.face(weight, 32, 0);
    const char* file = weight == Weight::Regular ? kRegularFile : kBoldFile;
    if (f == nullptr) {
      error = (folder / file).string() + ": cannot be opened: " + TTF_GetError();
      return std::nullopt;
    }
    for (char32_t cp : kRequiredGlyphs) {
      if (TTF_GlyphIsProvided32(f, cp) == 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
        error = (folder / file).string() + " has no glyph for " + hex;
        return std::nullopt;
      }
    }
  }
  return fonts;
}

Fonts::Fonts(Fonts&& other) noexcept
    : folder_(std::move(other.folder_)), faces_(std::move(other.faces_)), opener_(other.opener_) {
  // A moved-from map need not be empty. Clearing it keeps the old object's destructor from closing
  // fonts the new one owns and from shutting the library down.
  other.faces_.clear();
}

Fonts::~Fonts() {
  for (auto& [key, font] : faces_) {
    // Failed opens are cached as null, hence the check.
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (!faces_.empty() && TTF_WasInit() != 0) TTF_Quit();
}

TTF_Font* Fonts::face(Weight weight, int size, int outline) {
  // After a fork the child closes its inherited copies and starts an empty cache; the parent's
  // handles are not affected. Font pointers taken before the fork must not be used in the child
  // after this.
  if (opener_ != ::getpid()) {
    for (auto& [key, font] : faces_) {
      if (font != nullptr) TTF_CloseFont(font);
    }
    faces_.clear();
    opener_ = ::getpid();
  }
  // The outline is a setting of the font handle itself, so it is part of the key; otherwise
  // outlined and plain text would change each other's font.
  auto key = std::make_tuple(weight, size, outline);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  auto path = folder_ / (weight == Weight::Regular ? kRegularFile : kBoldFile);
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (f != nullptr) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(f, outline);
  }
  // The cache keeps ownership, so callers must not close the font. Null is stored too and is
  // returned again for the same key.
  faces_[key] = f;
  return f;
}

Canvas Fonts::render(std::string_view utf8, const TextStyle& style) {
  // SDL_ttf needs a terminating zero, which a string_view does not promise.
  std::string text(utf8);
  auto renderWith = [&](int outline, Color c) {
    TTF_Font* f = face(style.weight, style.size, outline);
    if (f == nullptr) throw std::runtime_error(std::string("no font: ") + TTF_GetError());
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (s == nullptr) throw std::runtime_error(std::string("cannot draw \"") + text + "\": " + TTF_GetError());
    return Canvas::adopt(s);
  };
  Canvas letters = renderWith(0, style.color);
  if (style.outline <= 0) return crop(letters, inkOf(letters));
  // The outlined face is `outline` pixels larger on every side.
  Canvas out = renderWith(style.outline, style.outlineColor);
  // With an outline of 3 the letters go in at (3, 3), which centres them on the larger picture;
  // drawn in the other order, the outline would cover them.
  out.draw(letters, style.outline, style.outline);
  return crop(out, inkOf(out));
}

Canvas Fonts::glyph(char32_t codepoint, int size, Color color, Weight weight) {
  TTF_Font* f = face(weight, size, 0);
  if (f == nullptr) throw std::runtime_error(std::string("no font: ") + TTF_GetError());
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{color.r, color.g, color.b, color.a});
  if (s == nullptr) throw std::runtime_error(std::string("cannot draw a glyph: ") + TTF_GetError());
  Canvas c = Canvas::adopt(s);
  return crop(c, inkOf(c));
}

void Fonts::drawCentred(Canvas& canvas, std::string_view utf8, const TextStyle& style, float cx, float cy) {
  TTF_Font* f = face(style.weight, style.size, style.outline);
  std::string text(utf8);
  int capTop = 0, capBottom = 0, minx = 0, maxx = 0, advance = 0;
  // The metrics count upwards from the baseline, so capTop is the height of a capital H above it.
  TTF_GlyphMetrics32(f, U'H', &minx, &maxx, &capBottom, &capTop, &advance);
  // Render uncropped to keep the baseline, then crop horizontally only.
  TTF_Font* plain = face(style.weight, style.size, 0);
  SDL_Surface* s = TTF_RenderUTF8_Blended(plain, text.c_str(), SDL_Color{style.color.r, style.color.g, style.color.b, style.color.a});
  if (s == nullptr) throw std::runtime_error(std::string("cannot draw \"") + text + "\": " + TTF_GetError());
  Canvas letters = Canvas::adopt(s);
  Canvas full(letters.width() + 2 * style.outline, letters.height() + 2 * style.outline);
  if (style.outline > 0) {
    const Color o = style.outlineColor;
    SDL_Surface* os = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{o.r, o.g, o.b, o.a});
    if (os == nullptr) throw std::runtime_error(std::string("cannot draw \"") + text + "\": " + TTF_GetError());
    full.draw(Canvas::adopt(os), 0, 0);
  }
  full.draw(letters, style.outline, style.outline);
  Ink ink = inkOf(full);
  if (ink.empty()) return;
  int ascent = TTF_FontAscent(plain);
  // Vertical centre of the capitals in the picture's rows: the baseline minus half the cap height.
  float capCentre = style.outline + ascent - capTop / 2.0f;
  // Centres the ink, not the picture: with cx = 200 and ink in columns 5 to 45, left is 175 and
  // the ink covers 180 to 220.
  float left = cx - (ink.x1 - ink.x0) / 2.0f - ink.x0;
  // With outline 2, ascent 30 and cap height 24, capCentre is 20, so for cy = 100 the picture's
  // top row lands on 80.
  canvas.draw(full, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(cy - capCentre)));
}

}  // namespace tolvi::artgen
