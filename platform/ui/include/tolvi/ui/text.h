#pragma once
// Texts: a string drawn with a font at a size, bold or not, in a colour, aligned in the rect,
// broken into lines at "\n" and (when wrapping) at spaces to fit the width; a word longer than the
// width is broken between characters.
//
// Rules:
// - Markup (rich_text.h) is interpreted on texts with rich text on (the default, as scenes set
//   it), never in a string set with `escape`: outside strings are set escaped.
// - `maxVisibleCharacters` (typewriters) counts UTF-16 units of the shown characters (markup is
//   not counted; an inline sprite counts one); -1 shows all.
// - An inline sprite is a square of the font size on the line.
// - Preferred size: the text laid out without a width limit (width of the longest line, lines
//   times the line height).

#include <memory>
#include <string>
#include <vector>

#include "tolvi/ui/font.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/rich_text.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::ui {

struct TextStyle {
  std::shared_ptr<Font> font;
  int size = 32;
  bool bold = false;
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
};

struct PlacedItem {
  std::size_t index;  // into the items
  Rect box;           // local, the advance box of the line
};

struct TextLayout {
  std::vector<TextItem> items;
  std::vector<PlacedItem> placed;
  Vec2 size;
  int lines = 0;
};

// Lays items out in `rect` (local); a width of 0 or less means no limit.
TextLayout layoutText(std::vector<TextItem> items, const TextStyle& style, const Rect& rect, int maxVisible = -1);

class Text : public Graphic {
 public:
  std::string typeName() const override { return "Text"; }

  const std::string& text() const { return text_; }
  void setText(std::string text, bool escape = false);
  bool escaped() const { return escaped_; }
  // The characters shown, without markup.
  std::string displayedText() const;

  std::shared_ptr<Font> font() const;
  void setFont(std::shared_ptr<Font> f);
  void setFontByName(const std::string& name);
  int fontSize() const { return style_.size; }
  void setFontSize(int size);
  bool bold() const { return style_.bold; }
  void setBold(bool on);
  Alignment alignment() const { return style_.alignment; }
  void setAlignment(Alignment a) { style_.alignment = a; }
  bool wrap() const { return style_.wrap; }
  void setWrap(bool on) { style_.wrap = on; }
  float lineSpacing() const { return style_.lineSpacing; }
  void setLineSpacing(float s) { style_.lineSpacing = s; }
  bool richText() const { return rich_; }
  void setRichText(bool on) { rich_ = on; }
  int maxVisibleCharacters() const { return maxVisible_; }
  void setMaxVisibleCharacters(int n) { maxVisible_ = n; }
  // Length of the shown text in UTF-16 units (what a typewriter counts up to).
  int textLength() const;
  void setSpriteSheet(std::vector<std::shared_ptr<Sprite>> sheet) { sheet_ = std::move(sheet); }
  const std::vector<std::shared_ptr<Sprite>>& spriteSheet() const { return sheet_; }

  Vec2 preferredSize() const override;
  float preferredWidth() const { return preferredSize().x; }
  float preferredHeight() const { return preferredSize().y; }
  static Vec2 measure(std::string_view text, const std::shared_ptr<Font>& font, int size, bool bold = false);
  TextLayout layout() const;

  void draw(DrawContext& context) const override;

 private:
  std::vector<TextItem> items() const;
  TextStyle resolvedStyle() const;

  std::string text_;
  bool escaped_ = false;
  bool rich_ = true;
  int maxVisible_ = -1;
  TextStyle style_;
  std::vector<std::shared_ptr<Sprite>> sheet_;
};

}  // namespace tolvi::ui
