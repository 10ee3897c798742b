/*
 * Opens fonts from memory with SDL_ttf and caches a Face per size and style, with its metrics,
 * glyphs and atlas pages. fromFile and fromBytes lead to fromShared, which tests the bytes by
 * opening one face. glyph measures a character on first use and, when asked to render, draws it in
 * white into an atlas page and records its uv. FontRegistry maps names to fonts under a mutex and
 * falls back to the default font.
 */
#include "tolvi/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iterator>

#include "tolvi/core/log.h"

namespace tolvi::ui {
namespace {

bool ensureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    core::logError(std::string("Font || TTF_Init || ") + TTF_GetError());
    return false;
  }
  return true;
}

constexpr int kAtlasSize = 512;

}  // namespace

// One opened size and style. penX and penY mark the next free spot on the last page; glyphs are
// placed left to right, and shelf is the height of the tallest in the row so far plus one.
struct Font::Face {
  TTF_Font* font = nullptr;
  FontMetrics metrics;
  std::map<char32_t, Glyph> glyphs;
  std::vector<std::shared_ptr<Texture>> pages;
  int penX = 0, penY = 0, shelf = 0;
  ~Face() {
    if (font != nullptr) TTF_CloseFont(font);
  }
};

Font::Font(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes, std::string name)
    : owner_(std::move(owner)), bytes_(bytes), name_(std::move(name)) {}

// The faces read from bytes_, which owner_ keeps alive, so they are closed before the members are
// released.
Font::~Font() { faces_.clear(); }

std::shared_ptr<Font> Font::fromBytes(std::vector<std::uint8_t> bytes, std::string name) {
  auto held = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  // The view is taken before held is moved from; it stays good because the move hands on ownership
  // of the same vector.
  const std::span<const std::uint8_t> view(*held);
  return fromShared(std::move(held), view, std::move(name));
}

std::shared_ptr<Font> Font::fromShared(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes,
                                       std::string name) {
  if (!ensureTtf()) return nullptr;
  std::shared_ptr<Font> font(new Font(std::move(owner), bytes, std::move(name)));
  // This face stays cached, and hasGlyph later asks the same one.
  if (font->face(16, false) == nullptr) {
    core::logError("Font || fromBytes || " + font->name_ + " is not a font that can be opened");
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::fromFile(const std::string& path, std::string name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    core::logError("Font || fromFile || cannot read " + path);
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return fromBytes(std::move(bytes), std::move(name));
}

const char* Font::defaultFontPath() { return TOLVI_DEFAULT_FONT; }

std::shared_ptr<Font> Font::defaultFont() {
  static std::mutex mutex;
  static std::shared_ptr<Font> font;
  std::lock_guard lock(mutex);
  // A failed load leaves font null, so the next call tries again.
  if (!font) font = fromFile(defaultFontPath(), "DejaVuSans");
  return font;
}

Font::Face* Font::face(int size, bool bold) const {
  // Clamped before the key is made, so a size of 600 shares the face of 512.
  size = std::clamp(size, 1, 512);
  auto key = std::make_pair(size, bold);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  if (!ensureTtf()) return nullptr;
  // SDL does not copy these bytes, and SDL_ttf reads from them while the font is open. The 1
  // passed to TTF_OpenFontRW makes SDL_ttf close the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  TTF_Font* f = rw != nullptr ? TTF_OpenFontRW(rw, 1, size) : nullptr;
  if (f == nullptr) return nullptr;
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  auto face = std::make_unique<Face>();
  face->font = f;
  face->metrics.ascent = static_cast<float>(TTF_FontAscent(f));
  // SDL_ttf gives the descent as a negative number below the baseline; it is stored positive.
  face->metrics.descent = static_cast<float>(-TTF_FontDescent(f));
  face->metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
  Face* raw = face.get();
  faces_.emplace(key, std::move(face));
  return raw;
}

bool Font::hasGlyph(char32_t c) const {
  Face* f = face(16, false);
  return f != nullptr && TTF_GlyphIsProvided32(f->font, static_cast<Uint32>(c)) != 0;
}

FontMetrics Font::metrics(int size, bool bold) const {
  Face* f = face(size, bold);
  return f != nullptr ? f->metrics : FontMetrics{};
}

float Font::kerning(char32_t left, char32_t right, int size, bool bold) const {
  Face* f = face(size, bold);
  if (f == nullptr) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f->font, static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

// The reference points into a std::map, so adding later glyphs does not move it. A character that
// was first just measured can be rendered by a later call, as atlas stays empty until then. A
// width of -1 marks one that gave no image.
const Glyph& Font::glyph(char32_t c, int size, bool bold, bool render) const {
  static const Glyph kNone;
  Face* f = face(size, bold);
  if (f == nullptr) return kNone;
  auto [it, fresh] = f->glyphs.try_emplace(c);
  Glyph& g = it->second;
  if (fresh) {
    g.provided = TTF_GlyphIsProvided32(f->font, static_cast<Uint32>(c)) != 0;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f->font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) == 0) {
      g.advance = static_cast<float>(advance);
      // Keeps just the overhang to the left: a minx of -2 gives -2, while 3 gives 0.
      g.offsetX = static_cast<float>(std::min(0, minx));
    }
  }
  if (!render || g.atlas || g.width < 0) return g;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f->font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
  if (s == nullptr) {
    g.width = -1;  // nothing to draw (blanks); do not try again
    return g;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (rgba == nullptr) {
    g.width = -1;
    return g;
  }
  int w = std::min(rgba->w, kAtlasSize), h = std::min(rgba->h, kAtlasSize);
  // A glyph too wide for the rest of the row starts a new row below the tallest one so far; if it
  // is then too high for the page, a new page begins at 0, 0. With glyphs 10 wide and 20 high, the
  // first leaves penX at 11 and shelf at 21, so the next row starts at y = 21.
  if (f->pages.empty() || f->penX + w > kAtlasSize) {
    f->penX = 0;
    f->penY += f->shelf;
    f->shelf = 0;
  }
  if (f->pages.empty() || f->penY + h > kAtlasSize) {
    f->pages.push_back(Texture::create(kAtlasSize, kAtlasSize));
    f->pages.back()->setName(name_ + " atlas");
    f->penX = f->penY = f->shelf = 0;
  }
  auto& page = f->pages.back();
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = row + x * 4;
      page->setPixel(f->penX + x, f->penY + y, {p[0], p[1], p[2], p[3]});
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  page->apply();
  g.atlas = page;
  g.width = w;
  g.height = h;
  g.uv = {static_cast<float>(f->penX) / kAtlasSize, static_cast<float>(f->penY) / kAtlasSize,
          static_cast<float>(w) / kAtlasSize, static_cast<float>(h) / kAtlasSize};
  // The extra pixel keeps neighbours apart, so that filtered sampling at an edge does not pick up
  // the next glyph.
  f->penX += w + 1;
  f->shelf = std::max(f->shelf, h + 1);
  return g;
}

namespace {
std::mutex gRegistryMutex;
std::map<std::string, std::shared_ptr<Font>, std::less<>>& registry() {
  static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
  return fonts;
}
}  // namespace

void FontRegistry::add(const std::string& name, std::shared_ptr<Font> font) {
  std::lock_guard lock(gRegistryMutex);
  registry()[name] = std::move(font);
}

std::shared_ptr<Font> FontRegistry::get(const std::string& name) {
  {
    // Held for the lookup alone; the warning and the default font, which may have to read a file,
    // come after it is released.
    std::lock_guard lock(gRegistryMutex);
    if (auto it = registry().find(name); it != registry().end() && it->second) return it->second;
  }
  core::logWarning("FontRegistry || get || no font named " + name + ", using the default font");
  return Font::defaultFont();
}

bool FontRegistry::has(const std::string& name) {
  std::lock_guard lock(gRegistryMutex);
  return registry().contains(name);
}

void FontRegistry::clear() {
  std::lock_guard lock(gRegistryMutex);
  registry().clear();
}

}  // namespace tolvi::ui
