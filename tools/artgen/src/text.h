#pragma once
// The one font family of the art (DejaVu Sans, regular and bold) and text drawn with it.
// Opening checks that both faces carry every glyph the games print (the rupee sign, the four
// card suits): a font package without them fails the build instead of showing boxes.

#include "canvas.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace tolvi::artgen {

enum class Weight { Regular, Bold };

struct TextStyle {
  int size = 32;  // pixels
  Color color = palette::textLight;
  Weight weight = Weight::Bold;
  int outline = 0;  // pixels of `outlineColor` around the letters
  Color outlineColor = palette::black;
};

class Fonts {
 public:
  static inline constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static inline constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

  // Opens both faces from `folder`; nothing, with `error` set, when a file or a glyph is missing.
  static std::optional<Fonts> open(const std::filesystem::path& folder, std::string& error);

  Fonts(Fonts&& other) noexcept;
  Fonts& operator=(Fonts&&) = delete;
  Fonts(const Fonts&) = delete;
  ~Fonts();

  // The text as a picture cropped to its ink; lines are not wrapped.
  Canvas render(std::string_view utf8, const TextStyle& style);
  // One glyph cropped to its ink (suits, the rupee sign, the chess knight).
  Canvas glyph(char32_t codepoint, int size, Color color, Weight weight = Weight::Regular);

  // Draws the text centred on (cx, cy): horizontally on its ink, vertically on the capital
  // height, so labels with and without descenders sit alike.
  void drawCentred(Canvas& canvas, std::string_view utf8, const TextStyle& style, float cx, float cy);

 private:
  explicit Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {}
  TTF_Font* face(Weight weight, int size, int outline);

  std::filesystem::path folder_;
  std::map<std::tuple<Weight, int, int>, TTF_Font*> faces_;
  // The process that opened `faces_`: a forked worker shares their file offsets with its parent,
  // so concurrent glyph reads would interleave; it opens faces of its own instead.
  pid_t opener_ = ::getpid();
};

}  // namespace tolvi::artgen
