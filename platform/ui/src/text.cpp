/*
 * Turns a string and a style into boxes for glyphs and inline sprites, and draws them. The string
 * becomes items, layoutText breaks the items into lines and gives each shown one a box, and draw
 * emits a quad for those that have a picture. No layout is kept here: measuring, preferred size
 * and drawing each run layoutText afresh, so the setters only report changed content. Heights grow
 * upwards, so lines are stacked from the top edge down.
 */
#include "tolvi/ui/text.h"

#include <cmath>

#include "tolvi/ui/layout.h"

namespace tolvi::ui {
namespace {

bool isSpace(const TextItem& i) { return i.sprite < 0 && (i.codepoint == ' ' || i.codepoint == '\t'); }
bool isBreak(const TextItem& i) { return i.sprite < 0 && i.codepoint == '\n'; }
// Counts as UTF-16 does: a code point from U+10000 up is two units, a sprite one. textLength and
// maxVisible share this unit.
int utf16Units(const TextItem& i) { return i.sprite < 0 && i.codepoint >= 0x10000 ? 2 : 1; }

}  // namespace

// Without a font the result has the items but no lines or boxes. A negative maxVisible shows
// everything. Size and alignment are settled before the visibility cut, so text revealed bit by
// bit doesn't shift.
TextLayout layoutText(std::vector<TextItem> items, const TextStyle& style, const Rect& rect, int maxVisible) {
  TextLayout out;
  out.items = std::move(items);
  const auto& its = out.items;
  if (!style.font) return out;
  const Font& font = *style.font;
  FontMetrics m = font.metrics(style.size, style.bold);
  float lineHeight = m.lineHeight * style.lineSpacing;

  std::vector<float> adv(its.size(), 0);
  for (std::size_t i = 0; i < its.size(); ++i) {
    const TextItem& it = its[i];
    if (isBreak(it)) continue;
    if (it.sprite >= 0) {
      adv[i] = static_cast<float>(style.size);
      continue;
    }
    bool bold = style.bold || it.bold;
    adv[i] = font.glyph(it.codepoint, style.size, bold).advance;
    // Kerning of a pair moves the second character: it belongs to the first one's advance.
    if (i > 0 && its[i - 1].sprite < 0 && its[i - 1].bold == it.bold && !isBreak(its[i - 1])) {
      adv[i - 1] += font.kerning(its[i - 1].codepoint, it.codepoint, style.size, bold);
    }
  }

  // Lines as [begin, end) ranges of items.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  // Zero means no wrapping, which is also what a rect without width gives.
  float limit = style.wrap && rect.width > 0 ? rect.width : 0;
  std::size_t begin = 0;
  float width = 0;
  std::size_t lastSpace = SIZE_MAX;
  for (std::size_t i = 0; i < its.size(); ++i) {
    if (isBreak(its[i])) {
      lines.emplace_back(begin, i);
      begin = i + 1;
      width = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    // With a limit of 100, a width of 95 and an advance of 10, 105 exceeds 100.01 and the line
    // breaks. The small tolerance absorbs rounding. Spaces may hang over the edge, and i > begin
    // lets an item wider than the limit stand on a line of its own.
    if (limit > 0 && !isSpace(its[i]) && width + adv[i] > limit + 0.01f && i > begin) {
      if (lastSpace != SIZE_MAX && lastSpace >= begin) {
        // The space at the break belongs to neither line. For "ab cd" overflowing at 'd' (i = 4),
        // the line is [0, 2) and the next begins at 3.
        lines.emplace_back(begin, lastSpace);
        begin = lastSpace + 1;
      } else {
        lines.emplace_back(begin, i);
        begin = i;
      }
      width = 0;
      // Items from the new start up to i were already passed, so their advances are summed again.
      for (std::size_t k = begin; k < i; ++k) width += adv[k];
      lastSpace = SIZE_MAX;
    }
    if (isSpace(its[i])) lastSpace = i;
    width += adv[i];
  }
  // The last line is added even when empty, so empty text is still one line high.
  lines.emplace_back(begin, its.size());

  // Trailing spaces don't count, or they would push centred and right-aligned lines to the left.
  auto lineWidth = [&](std::pair<std::size_t, std::size_t> l) {
    std::size_t e = l.second;
    while (e > l.first && isSpace(its[e - 1])) --e;
    float w = 0;
    for (std::size_t k = l.first; k < e; ++k) w += adv[k];
    return w;
  };
  float widest = 0;
  for (const auto& l : lines) widest = std::max(widest, lineWidth(l));
  out.lines = static_cast<int>(lines.size());
  out.size = {widest, lineHeight * static_cast<float>(lines.size())};

  Vec2 align = alignmentFraction(style.alignment);
  // In a rect 100 high, a block of 40 with align.y 0.5 starts 30 below the top edge.
  float top = rect.yMax() - (rect.height - out.size.y) * align.y;
  int shown = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    float lw = lineWidth(lines[n]);
    float x = rect.x + (rect.width - lw) * align.x;
    float lineTop = top - lineHeight * static_cast<float>(n);
    for (std::size_t k = lines[n].first; k < lines[n].second; ++k) {
      if (maxVisible >= 0) {
        // Counted before the check, so a two-unit character needs both its units: maxVisible 1
        // hides it.
        shown += utf16Units(its[k]);
        if (shown > maxVisible) return out;
      }
      out.placed.push_back({k, {x, lineTop - lineHeight, adv[k], lineHeight}});
      x += adv[k];
    }
    if (maxVisible >= 0 && n + 1 < lines.size()) shown += 1;  // the line break
  }
  return out;
}

void Text::setText(std::string text, bool escape) {
  if (text == text_ && escape == escaped_) return;
  text_ = std::move(text);
  escaped_ = escape;
  LayoutGroup::contentChanged();
}

void Text::setFont(std::shared_ptr<Font> f) {
  style_.font = std::move(f);
  LayoutGroup::contentChanged();
}

void Text::setFontSize(int size) {
  style_.size = std::clamp(size, 1, 512);
  LayoutGroup::contentChanged();
}

void Text::setBold(bool on) {
  style_.bold = on;
  LayoutGroup::contentChanged();
}

// The fallback is looked up on each call and not stored, so an unset font follows the default.
std::shared_ptr<Font> Text::font() const { return style_.font ? style_.font : Font::defaultFont(); }

void Text::setFontByName(const std::string& name) { setFont(FontRegistry::get(name)); }

TextStyle Text::resolvedStyle() const {
  TextStyle s = style_;
  if (!s.font) s.font = Font::defaultFont();
  return s;
}

std::vector<TextItem> Text::items() const {
  // The sheet's size goes to the parser because draw indexes the sheet with the sprite numbers it
  // gets back.
  if (rich_ && !escaped_) return parseRichText(text_, static_cast<int>(sheet_.size()));
  return plainItems(text_);
}

std::string Text::displayedText() const {
  std::string out;
  for (const TextItem& i : items()) {
    if (i.sprite < 0) appendUtf8(out, i.codepoint);
  }
  return out;
}

int Text::textLength() const {
  int n = 0;
  for (const TextItem& i : items()) n += utf16Units(i);
  return n;
}

Vec2 Text::preferredSize() const {
  TextStyle s = resolvedStyle();
  s.wrap = false;
  return layoutText(items(), s, {0, 0, 0, 0}).size;
}

Vec2 Text::measure(std::string_view text, const std::shared_ptr<Font>& font, int size, bool bold) {
  TextStyle s;
  s.font = font ? font : Font::defaultFont();
  s.size = size;
  s.bold = bold;
  s.wrap = false;
  return layoutText(parseRichText(text, 0), s, {0, 0, 0, 0}).size;
}

TextLayout Text::layout() const {
  RectTransform* rt = rectTransform();
  Rect r = rt != nullptr ? rt->rect() : Rect{};
  return layoutText(items(), resolvedStyle(), r, maxVisible_);
}

void Text::draw(DrawContext& ctx) const {
  TextLayout l = layout();
  TextStyle s = resolvedStyle();
  Color base = drawColor();
  bool grey = material() && material()->grey;
  for (const PlacedItem& p : l.placed) {
    const TextItem& it = l.items[p.index];
    Color c = base;
    if (it.color) c = {it.color->r * tint().r, it.color->g * tint().g, it.color->b * tint().b, it.color->a * base.a};
    if (it.sprite >= 0) {
      const auto& sprite = sheet_[static_cast<std::size_t>(it.sprite)];
      if (!sprite) continue;
      float side = static_cast<float>(s.size);
      // Line height 30 and font size 20 leave 5 above and below the sprite.
      Rect box{p.box.x, p.box.y + (p.box.height - side) / 2, side, side};
      ctx.rect(box, sprite->uv(), Color{1, 1, 1, c.a}, sprite->texture(), grey);
      continue;
    }
    if (isSpace(it) || isBreak(it)) continue;
    const Glyph& g = s.font->glyph(it.codepoint, s.size, s.bold || it.bold, true);
    if (!g.atlas || g.width <= 0) continue;
    // The glyph hangs from the top of its box, lowered by half of what line spacing adds: a
    // 20-high line at spacing 1.5 gives a box of 30 and a drop of 5.
    Rect box{p.box.x + g.offsetX, p.box.yMax() - static_cast<float>(g.height) - (p.box.height - s.font->metrics(s.size, s.bold).lineHeight) / 2,
             static_cast<float>(g.width), static_cast<float>(g.height)};
    ctx.rect(box, g.uv, c, g.atlas, grey);
  }
}

}  // namespace tolvi::ui
