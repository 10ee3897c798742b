#pragma once
// The Chess event list: each member's name is the Socket.IO event of a request or a message, and
// the connection listens on every one, in this order. "RETRY" goes out on an event of its own
// that is not a member.

#include <array>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace Quick_Classic {

enum class CustomEvents {
  SIGN_UP,
  SELECT_TABLE,
  GAME_START,
  COLLECT_ENTRYFEE,
  NO_PLAYER,
  TURN_INFO,
  PLAYER_INFO,
  LEAVE_TABLE,
  MOVE,
  CHECK_MOVE,
  ACTION,
  WINNING,
  REMATCH,
  EXCHANGE,
  RE_JOIN,
  HB,
  POPUP,
  NOTENOUGHCHIPS,
  WINRES,
  SHOW_POPUP,
  GAME_SETTING_MENU_HELP,
  MISS_TURN,
  UPDATE_PROFILE,
  EMOJI,
  REASON,
};

using CustomEventName = tolvi::json::EnumName<CustomEvents>;
inline constexpr std::array<CustomEventName, 25> kCustomEventNames = {{
    {"SIGN_UP", CustomEvents::SIGN_UP},
    {"SELECT_TABLE", CustomEvents::SELECT_TABLE},
    {"GAME_START", CustomEvents::GAME_START},
    {"COLLECT_ENTRYFEE", CustomEvents::COLLECT_ENTRYFEE},
    {"NO_PLAYER", CustomEvents::NO_PLAYER},
    {"TURN_INFO", CustomEvents::TURN_INFO},
    {"PLAYER_INFO", CustomEvents::PLAYER_INFO},
    {"LEAVE_TABLE", CustomEvents::LEAVE_TABLE},
    {"MOVE", CustomEvents::MOVE},
    {"CHECK_MOVE", CustomEvents::CHECK_MOVE},
    {"ACTION", CustomEvents::ACTION},
    {"WINNING", CustomEvents::WINNING},
    {"REMATCH", CustomEvents::REMATCH},
    {"EXCHANGE", CustomEvents::EXCHANGE},
    {"RE_JOIN", CustomEvents::RE_JOIN},
    {"HB", CustomEvents::HB},
    {"POPUP", CustomEvents::POPUP},
    {"NOTENOUGHCHIPS", CustomEvents::NOTENOUGHCHIPS},
    {"WINRES", CustomEvents::WINRES},
    {"SHOW_POPUP", CustomEvents::SHOW_POPUP},
    {"GAME_SETTING_MENU_HELP", CustomEvents::GAME_SETTING_MENU_HELP},
    {"MISS_TURN", CustomEvents::MISS_TURN},
    {"UPDATE_PROFILE", CustomEvents::UPDATE_PROFILE},
    {"EMOJI", CustomEvents::EMOJI},
    {"REASON", CustomEvents::REASON},
}};

constexpr std::span<const CustomEventName> enumNames(CustomEvents) { return kCustomEventNames; }

inline std::string_view eventName(CustomEvents event) { return tolvi::json::enumName(event); }

// The request that is not a member.
inline constexpr std::string_view kRetryEvent = "RETRY";

}  // namespace Quick_Classic
