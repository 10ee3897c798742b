/*
 * Turns the scene's settings text into a complete set of values, and its points and colour texts
 * into engine types. read starts from the defaults, replaces them as a whole when the document
 * parses, then tops up the three position lists, so the scene builders can index them without a
 * size check. Colour texts pass through read unchecked; colour tests a text when a builder asks
 * for it.
 */
#include "callbreak_table_settings.h"

#include <charconv>

#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace {

constexpr std::size_t kPanels = 4;
constexpr std::size_t kOrigins = 3;

// Lists shorter than the table needs take the default's remaining entries.
void fillFrom(std::vector<CallBreakTableSettings::Point>& list, const std::vector<CallBreakTableSettings::Point>& defaults,
              std::size_t needed, const char* name) {
  if (list.size() >= needed) return;
  tolvi::core::logWarning(std::string("CallBreak || scene setting ") + name + " has " + std::to_string(list.size()) + " of " +
                          std::to_string(needed) + " places; the defaults fill the rest");
  // The defaults must hold at least `needed` entries. A panelPositions list of two takes entries 2
  // and 3 of the defaults, {0, 400} and {-820, 40}.
  for (std::size_t i = list.size(); i < needed; ++i) list.push_back(defaults[i]);
}

}  // namespace

CallBreakTableSettings CallBreakTableSettings::read(const std::optional<std::string>& document) {
  CallBreakTableSettings settings;
  if (document) {
    constexpr tolvi::json::RecordOptions options{.keys = tolvi::json::KeyMatch::ExactThenCaseInsensitive,
                                                 .wrongType = tolvi::json::WrongType::FieldDefault};
    auto read = tolvi::json::read<CallBreakTableSettings>(*document, options);
    for (const std::string& warning : read.warnings()) tolvi::core::logWarning("CallBreak || table setting kept its default: " + warning);
    if (read) {
      settings = std::move(*read);
    } else {
      tolvi::core::logError("CallBreak || the table's settings do not read: " + read.error());
    }
  }
  // A fresh set is needed here, as settings may hold the document's shorter lists by now.
  const CallBreakTableSettings defaults;
  fillFrom(settings.panelPositions, defaults.panelPositions, kPanels, "panelPositions");
  fillFrom(settings.discardPositions, defaults.discardPositions, kPanels, "discardPositions");
  fillFrom(settings.throwOrigins, defaults.throwOrigins, kOrigins, "throwOrigins");
  return settings;
}

tolvi::core::Vec2 CallBreakTableSettings::vec(const Point& point) {
  return {point.size() > 0 ? point[0] : 0.0f, point.size() > 1 ? point[1] : 0.0f};
}

tolvi::core::Color CallBreakTableSettings::colour(const std::string& text, tolvi::core::Color fallback) {
  const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  unsigned value = 0;
  if (shaped) {
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // The end check refuses a text such as "#12G456", where parsing stops at the G without an
    // error.
    if (error == std::errc() && end == text.data() + text.size()) {
      // Six digits get an opaque alpha: FFD84A becomes FFD84AFF, that is 255, 216, 74, 255.
      if (text.size() == 7) value = (value << 8) | 0xFF;
      return tolvi::core::Color::rgb8(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
                                      static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
    }
  }
  tolvi::core::logError("CallBreak || not a colour: \"" + text + "\"; the default is used");
  return fallback;
}

}  // namespace MarloGamesCallBreak
