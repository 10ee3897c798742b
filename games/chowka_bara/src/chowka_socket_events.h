#pragma once
// The Chowka Bara message names: the member name is the value of "en" in every request and
// message, the value its member number. Every name also has an ignoring listener of its own on
// the connection; the messages themselves come on "res".

#include <array>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace Quelvar::Chowka_Bara {

enum class SocketEvents {
  SIGNUP = 0,
  HEART_BEAT = 1,
  CREATE_TABLE = 2,
  JOIN_TABLE = 3,
  NEW_USER = 4,
  GAME_START = 5,
  COLLECT_BOOT = 6,
  TURN_INFO = 7,
  MOVE = 8,
  TABLE_LOCK = 9,
  EXTRA_TIME = 10,
  TURN_MISSED = 11,
  ALERT = 12,
  REJOIN_TABLE = 13,
  WINNER_DECLARE = 14,
  LEAVE_TABLE = 15,
  TURN_PASS = 16,
  DICE_ANIMATION_STARTED = 17,
  WIN_CONFIRMATION = 18,
  ERROR_POPUP = 19,
};

using SocketEventName = tolvi::json::EnumName<SocketEvents>;
inline constexpr std::array<SocketEventName, 20> kSocketEventNames = {{
    {"SIGNUP", SocketEvents::SIGNUP},
    {"HEART_BEAT", SocketEvents::HEART_BEAT},
    {"CREATE_TABLE", SocketEvents::CREATE_TABLE},
    {"JOIN_TABLE", SocketEvents::JOIN_TABLE},
    {"NEW_USER", SocketEvents::NEW_USER},
    {"GAME_START", SocketEvents::GAME_START},
    {"COLLECT_BOOT", SocketEvents::COLLECT_BOOT},
    {"TURN_INFO", SocketEvents::TURN_INFO},
    {"MOVE", SocketEvents::MOVE},
    {"TABLE_LOCK", SocketEvents::TABLE_LOCK},
    {"EXTRA_TIME", SocketEvents::EXTRA_TIME},
    {"TURN_MISSED", SocketEvents::TURN_MISSED},
    {"ALERT", SocketEvents::ALERT},
    {"REJOIN_TABLE", SocketEvents::REJOIN_TABLE},
    {"WINNER_DECLARE", SocketEvents::WINNER_DECLARE},
    {"LEAVE_TABLE", SocketEvents::LEAVE_TABLE},
    {"TURN_PASS", SocketEvents::TURN_PASS},
    {"DICE_ANIMATION_STARTED", SocketEvents::DICE_ANIMATION_STARTED},
    {"WIN_CONFIRMATION", SocketEvents::WIN_CONFIRMATION},
    {"ERROR_POPUP", SocketEvents::ERROR_POPUP},
}};

constexpr std::span<const SocketEventName> enumNames(SocketEvents) { return kSocketEventNames; }

inline std::string_view eventName(SocketEvents event) { return tolvi::json::enumName(event); }

}  // namespace Quelvar::Chowka_Bara
