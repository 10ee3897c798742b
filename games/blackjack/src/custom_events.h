/*
 * Ties each event's enum member to the name used on the wire. The table is the single source for
 * both uses: eventName looks a member up in it, and the connection's framing takes its listeners
 * from it. A new event therefore needs a member and a table row.
 */
#pragma once
// The Blackjack event list: the member name is the Socket.IO event name of every request and
// message, the value its member number. Every name has a listener on the connection.

#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace Blackjack {

// The numbers are written out, so moving a line does not change a member's value; a new member
// needs a number not yet taken.
enum class CustomEvents {
  SIGNUP = 0,
  JOIN_TABLE = 1,
  ROUND_TIMER_STARTED = 2,
  COLLECT_BOOT_VALUE = 3,
  CARD_DISTRIBUTE = 4,
  GLOBAL_ROUND_TIMER_START = 5,
  SHOW_ONE_CARD = 6,
  USER_TURN_TIMER = 7,
  HIT = 8,
  STAND = 9,
  FOLD = 10,
  WINNING = 11,
  LEAVE_TABLE = 12,
  BUST = 13,
  HEART_BEAT = 14,
  REJOIN = 15,
  TABLE_LOCK = 16,
  ACTIVE_PLAYER = 17,
  ERROR_POPUP = 18,
  AUTO_CHECK = 19,
  ALERT_POPUP = 20,
  USER_WALLET = 21,
  PREVIOUS_HISTORY = 22,
  SWITCH_TABLE = 23,
  EMOJIES = 24,
  HIT_ACTION = 25,
  STAND_ACTION = 26,
  SELECTED_CARD = 27,
};

// Nothing ties the length of this table to the enum, so a forgotten row still compiles.
inline constexpr tolvi::json::EnumName<CustomEvents> kCustomEventNames[] = {
    {"SIGNUP", CustomEvents::SIGNUP},
    {"JOIN_TABLE", CustomEvents::JOIN_TABLE},
    {"ROUND_TIMER_STARTED", CustomEvents::ROUND_TIMER_STARTED},
    {"COLLECT_BOOT_VALUE", CustomEvents::COLLECT_BOOT_VALUE},
    {"CARD_DISTRIBUTE", CustomEvents::CARD_DISTRIBUTE},
    {"GLOBAL_ROUND_TIMER_START", CustomEvents::GLOBAL_ROUND_TIMER_START},
    {"SHOW_ONE_CARD", CustomEvents::SHOW_ONE_CARD},
    {"USER_TURN_TIMER", CustomEvents::USER_TURN_TIMER},
    {"HIT", CustomEvents::HIT},
    {"STAND", CustomEvents::STAND},
    {"FOLD", CustomEvents::FOLD},
    {"WINNING", CustomEvents::WINNING},
    {"LEAVE_TABLE", CustomEvents::LEAVE_TABLE},
    {"BUST", CustomEvents::BUST},
    {"HEART_BEAT", CustomEvents::HEART_BEAT},
    {"REJOIN", CustomEvents::REJOIN},
    {"TABLE_LOCK", CustomEvents::TABLE_LOCK},
    {"ACTIVE_PLAYER", CustomEvents::ACTIVE_PLAYER},
    {"ERROR_POPUP", CustomEvents::ERROR_POPUP},
    {"AUTO_CHECK", CustomEvents::AUTO_CHECK},
    {"ALERT_POPUP", CustomEvents::ALERT_POPUP},
    {"USER_WALLET", CustomEvents::USER_WALLET},
    {"PREVIOUS_HISTORY", CustomEvents::PREVIOUS_HISTORY},
    {"SWITCH_TABLE", CustomEvents::SWITCH_TABLE},
    {"EMOJIES", CustomEvents::EMOJIES},
    {"HIT_ACTION", CustomEvents::HIT_ACTION},
    {"STAND_ACTION", CustomEvents::STAND_ACTION},
    {"SELECTED_CARD", CustomEvents::SELECTED_CARD},
};

// The argument's value is not used; its type alone selects this overload, which lets the generic
// JSON enum code find the table for this enum.
constexpr std::span<const tolvi::json::EnumName<CustomEvents>> enumNames(CustomEvents) { return kCustomEventNames; }

// The wire name of a member.
inline std::string_view eventName(CustomEvents event) { return tolvi::json::enumName(event); }

}  // namespace Blackjack
