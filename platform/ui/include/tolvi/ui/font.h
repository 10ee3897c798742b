#pragma once
// Fonts: TrueType faces loaded from bytes (content bundles carry them) through SDL_ttf, drawn at
// a pixel size, regular or bold (bold is the face emboldened). Glyphs are rendered once per size
// and style into atlas textures. Fonts are found by name in the registry; the shell swaps them
// for the ones of its resource bundle by registering under the same name.
//
// The default font is DejaVu Sans read from the system's fonts-dejavu-core files; it covers "₹".

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tolvi/ui/geometry.h"
#include "tolvi/ui/texture.h"

namespace tolvi::ui {

struct Glyph {
  bool provided = false;
  float advance = 0;
  float offsetX = 0;  // where the picture starts from the pen (left overhang)
  // The glyph picture: its size and its place in an atlas (no picture for blanks).
  int width = 0, height = 0;
  std::shared_ptr<Texture> atlas;
  Rect uv;
};

struct FontMetrics {
  float ascent = 0, descent = 0, lineHeight = 0;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // nullptr (with an error log) when the bytes are not a font SDL_ttf can open.
  static std::shared_ptr<Font> fromBytes(std::vector<std::uint8_t> bytes, std::string name);
  // The same for bytes held by `owner` (a bundle's shared view), kept rather than copied.
  static std::shared_ptr<Font> fromShared(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes,
                                          std::string name);
  static std::shared_ptr<Font> fromFile(const std::string& path, std::string name);
  static std::shared_ptr<Font> defaultFont();
  static const char* defaultFontPath();

  const std::string& name() const { return name_; }
  bool hasGlyph(char32_t c) const;
  FontMetrics metrics(int size, bool bold) const;
  // Metrics only (measuring); `render` also makes the picture.
  const Glyph& glyph(char32_t c, int size, bool bold, bool render = false) const;
  float kerning(char32_t left, char32_t right, int size, bool bold) const;

 private:
  struct Face;
  Font(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes, std::string name);
  Face* face(int size, bool bold) const;

  std::shared_ptr<const void> owner_;  // holds `bytes_`
  std::span<const std::uint8_t> bytes_;
  std::string name_;
  mutable std::map<std::pair<int, bool>, std::unique_ptr<Face>> faces_;
};

class FontRegistry {
 public:
  static void add(const std::string& name, std::shared_ptr<Font> font);
  // The font of that name; the default font (with a warning) when none is registered.
  static std::shared_ptr<Font> get(const std::string& name);
  static bool has(const std::string& name);
  static void clear();
};

}  // namespace tolvi::ui
