#pragma once
// The values of the table set in the scene, read from the scene's settings document beside the
// network's values: colours, the places of the panels, the trick and the hand, the card sizes, the
// timings of the cards and the texts of the scene. Positions are pixels from the centre of the
// 1920x1080 table, y up. A key that is missing keeps the default below; a colour that is no
// "#RRGGBB" or "#RRGGBBAA" text is logged and keeps its default.

#include <optional>
#include <string>
#include <vector>

#include "tolvi/core/math.h"
#include "tolvi/json/json.h"

namespace MarloGamesCallBreak {

struct CallBreakTableSettings {
  // [x, y]; a point with fewer numbers reads as 0 where they are missing.
  using Point = std::vector<float>;

  std::string EnableCardColor = "#FFFFFFFF";
  std::string DisableCardColor = "#8C8C8CFF";
  std::string turnTimer_TextColor = "#FFFFFFFF";
  std::string turnEndTimer_TextColor = "#FF5A5AFF";
  std::string WinPlayerTextColor = "#FFD84AFF";
  float oldLocalYPosition = 0;
  float clickdelay = 0.5f;
  float cardThrowSpeed = 0.3f;
  Point ownCardSize{150, 210};
  Point tableCardSize{110, 154};
  float handSpacing = -60;
  Point handPosition{0, -318};
  // Screen order: the own panel, then the seats after it.
  std::vector<Point> panelPositions{{-820, -360}, {820, 40}, {0, 400}, {-820, 40}};
  // Trick places in panel order (a card hangs from its place, turned as its seat throws it).
  std::vector<Point> discardPositions{{0, -16}, {80, 40}, {0, 250}, {-80, 40}};
  // Where the thrown cards of the panels 2, 3 and 4 appear.
  std::vector<Point> throwOrigins{{720, 40}, {0, 400}, {-820, 40}};
  Point potPosition{-250, 478};
  std::string connectingText = "Connecting";
  std::string _fileName = "CallBreakEntries.txt";
  bool writeToFile = true;
  std::string helpText;
  TOLVI_JSON_FIELDS(CallBreakTableSettings, EnableCardColor, DisableCardColor, turnTimer_TextColor,
                    turnEndTimer_TextColor, WinPlayerTextColor, oldLocalYPosition, clickdelay, cardThrowSpeed,
                    ownCardSize, tableCardSize, handSpacing, handPosition, panelPositions, discardPositions,
                    throwOrigins, potPosition, connectingText, _fileName, writeToFile, helpText)

  // A settings document that is missing or does not read is logged; the defaults apply then.
  static CallBreakTableSettings read(const std::optional<std::string>& document);
  static tolvi::core::Vec2 vec(const Point& point);
  // "#RRGGBB" or "#RRGGBBAA"; `fallback` (logged) otherwise.
  static tolvi::core::Color colour(const std::string& text, tolvi::core::Color fallback);
};

}  // namespace MarloGamesCallBreak
