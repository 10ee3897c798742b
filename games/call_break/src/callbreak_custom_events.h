/*
 * Maps Call Break's messages between a typed enum and the text that travels on the socket. One
 * constexpr table pairs each member with its name; `enumNames` offers that table for the enum
 * type, and `eventName` turns a member into its event name. `callBreakFraming` walks the same
 * table to build the listener list, so both uses share one spelling.
 */
#pragma once
// The Call Break event list: the member name is the Socket.IO event name of every request and
// message, the value its member number. Every name has a listener on the connection.

#include <array>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace CallBreak_Socketmanager {

// The values are written out so that inserting a member cannot silently renumber the others. They
// run from 0 to 28 without a gap.
enum class CallBreak_CustomEvents {
  Done = 0,
  HEART_BEAT = 1,
  SIGNUP = 2,
  GAME_TABLE_INFO = 3,
  JOIN_TABLE = 4,
  LOCK_IN_PERIOD = 5,
  ROUND_TIMER_STARTED = 6,
  COLLECT_BOOT_VALUE = 7,
  SHOW_MY_CARDS = 8,
  USER_BID_TURN_STARTED = 9,
  USER_BID = 10,
  USER_BID_SHOW = 11,
  USER_TURN_STARTED = 12,
  USER_THROW_CARD = 13,
  USER_THROW_CARD_SHOW = 14,
  WIN_OF_ROUND = 15,
  SHOW_SCORE_BOARD = 16,
  WINNER_DECLARE = 17,
  LEAVE_TABLE = 18,
  TIME_OUT_LEAVE_TABLE_POPUP = 19,
  BACK_IN_GAME_PLAYING = 20,
  REJOIN = 21,
  SHOW_POPUP = 22,
  FTUE_MESSAGE = 23,
  FTUE_CHANGE_STEP = 24,
  GTI_INFO = 25,
  HELP = 26,
  REJOIN_POPUP = 27,
  REJOIN_OR_NEW_GAME = 28,
};

using CustomEventName = tolvi::json::EnumName<CallBreak_CustomEvents>;
// Each name repeats its member's spelling exactly, since the text is what goes on the wire. A new
// member needs its own row here and a larger array size: members 0 to 28 make 29 rows.
inline constexpr std::array<CustomEventName, 29> kCustomEventNames = {{
    {"Done", CallBreak_CustomEvents::Done},
    {"HEART_BEAT", CallBreak_CustomEvents::HEART_BEAT},
    {"SIGNUP", CallBreak_CustomEvents::SIGNUP},
    {"GAME_TABLE_INFO", CallBreak_CustomEvents::GAME_TABLE_INFO},
    {"JOIN_TABLE", CallBreak_CustomEvents::JOIN_TABLE},
    {"LOCK_IN_PERIOD", CallBreak_CustomEvents::LOCK_IN_PERIOD},
    {"ROUND_TIMER_STARTED", CallBreak_CustomEvents::ROUND_TIMER_STARTED},
    {"COLLECT_BOOT_VALUE", CallBreak_CustomEvents::COLLECT_BOOT_VALUE},
    {"SHOW_MY_CARDS", CallBreak_CustomEvents::SHOW_MY_CARDS},
    {"USER_BID_TURN_STARTED", CallBreak_CustomEvents::USER_BID_TURN_STARTED},
    {"USER_BID", CallBreak_CustomEvents::USER_BID},
    {"USER_BID_SHOW", CallBreak_CustomEvents::USER_BID_SHOW},
    {"USER_TURN_STARTED", CallBreak_CustomEvents::USER_TURN_STARTED},
    {"USER_THROW_CARD", CallBreak_CustomEvents::USER_THROW_CARD},
    {"USER_THROW_CARD_SHOW", CallBreak_CustomEvents::USER_THROW_CARD_SHOW},
    {"WIN_OF_ROUND", CallBreak_CustomEvents::WIN_OF_ROUND},
    {"SHOW_SCORE_BOARD", CallBreak_CustomEvents::SHOW_SCORE_BOARD},
    {"WINNER_DECLARE", CallBreak_CustomEvents::WINNER_DECLARE},
    {"LEAVE_TABLE", CallBreak_CustomEvents::LEAVE_TABLE},
    {"TIME_OUT_LEAVE_TABLE_POPUP", CallBreak_CustomEvents::TIME_OUT_LEAVE_TABLE_POPUP},
    {"BACK_IN_GAME_PLAYING", CallBreak_CustomEvents::BACK_IN_GAME_PLAYING},
    {"REJOIN", CallBreak_CustomEvents::REJOIN},
    {"SHOW_POPUP", CallBreak_CustomEvents::SHOW_POPUP},
    {"FTUE_MESSAGE", CallBreak_CustomEvents::FTUE_MESSAGE},
    {"FTUE_CHANGE_STEP", CallBreak_CustomEvents::FTUE_CHANGE_STEP},
    {"GTI_INFO", CallBreak_CustomEvents::GTI_INFO},
    {"HELP", CallBreak_CustomEvents::HELP},
    {"REJOIN_POPUP", CallBreak_CustomEvents::REJOIN_POPUP},
    {"REJOIN_OR_NEW_GAME", CallBreak_CustomEvents::REJOIN_OR_NEW_GAME},
}};

// The argument only selects the overload by its type, its value is not used; being in the enum's
// namespace, the function is found by argument-dependent lookup.
constexpr std::span<const CustomEventName> enumNames(CallBreak_CustomEvents) { return kCustomEventNames; }

// For example, `USER_BID` gives "USER_BID".
inline std::string_view eventName(CallBreak_CustomEvents event) { return tolvi::json::enumName(event); }

}  // namespace CallBreak_Socketmanager
