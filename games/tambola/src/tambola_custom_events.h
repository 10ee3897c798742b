/*
 * Ties each protocol event to its wire name through one table, which serves both the single lookup
 * in eventName and the full list in allEventNames. That list follows the order of the table and
 * does not sort by value, so the rows must stay in ascending value order.
 */
#pragma once
// The protocol's event names: one Socket.IO event per name, in both directions. The values are
// fixed; the connection listens on them in value order.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/json/enum_names.h"

namespace Tambola {

enum class CustomEvents {
  SIGN_UP = 0,
  JOIN_TABLE = 1,
  GAME_START = 2,
  NO_PLAYER = 3,
  RANDOM_BALL = 4,
  SELECT_TABLE = 5,
  LEAVE_TABLE = 6,
  USERLIST = 7,
  PATTERN = 8,
  PLAYERLIST = 9,
  SELECT_NUMBER = 10,
  WINNING = 11,
  RE_JOIN = 12,
  ERROR_TICKET = 13,
  LAST_GAME = 14,
  CLAIM_TOUCH = 15,
  CLAIM_COUNT = 16,
  WINORLOSS = 17,
  HB = 18,
  ERROR_POPUP = 19,
};

// A new event needs an enum value, a row here and a larger array size. Too many rows fail to
// compile, while too few leave value-initialised entries at the end that allEventNames would also
// walk.
inline constexpr std::array<tolvi::json::EnumName<CustomEvents>, 20> kCustomEventNames = {{
    {"SIGN_UP", CustomEvents::SIGN_UP},
    {"JOIN_TABLE", CustomEvents::JOIN_TABLE},
    {"GAME_START", CustomEvents::GAME_START},
    {"NO_PLAYER", CustomEvents::NO_PLAYER},
    {"RANDOM_BALL", CustomEvents::RANDOM_BALL},
    {"SELECT_TABLE", CustomEvents::SELECT_TABLE},
    {"LEAVE_TABLE", CustomEvents::LEAVE_TABLE},
    {"USERLIST", CustomEvents::USERLIST},
    {"PATTERN", CustomEvents::PATTERN},
    {"PLAYERLIST", CustomEvents::PLAYERLIST},
    {"SELECT_NUMBER", CustomEvents::SELECT_NUMBER},
    {"WINNING", CustomEvents::WINNING},
    {"RE_JOIN", CustomEvents::RE_JOIN},
    {"ERROR_TICKET", CustomEvents::ERROR_TICKET},
    {"LAST_GAME", CustomEvents::LAST_GAME},
    {"CLAIM_TOUCH", CustomEvents::CLAIM_TOUCH},
    {"CLAIM_COUNT", CustomEvents::CLAIM_COUNT},
    {"WINORLOSS", CustomEvents::WINORLOSS},
    {"HB", CustomEvents::HB},
    {"ERROR_POPUP", CustomEvents::ERROR_POPUP},
}};

// The argument's value is ignored; its type alone selects this table for the lookup by enum.
constexpr std::span<const tolvi::json::EnumName<CustomEvents>> enumNames(CustomEvents) { return kCustomEventNames; }

inline std::string_view eventName(CustomEvents event) { return tolvi::json::enumName(event); }

// The names in value order (the listeners' order).
inline std::vector<std::string> allEventNames() {
  std::vector<std::string> names;
  for (const auto& entry : kCustomEventNames) names.emplace_back(entry.name);
  return names;
}

}  // namespace Tambola
