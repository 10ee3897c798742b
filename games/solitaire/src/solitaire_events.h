/*
 * Ties an enum to a compile-time table of its socket names, so code can pass SolitaireEvents
 * values and turn them into text only where an event is sent or matched. enumNames gives out the
 * table for the enum's type, and eventName looks up the name of one value. A new event needs three
 * edits that belong together: the enum member, its table row and the array size.
 */
#pragma once
// The Solitaire event list: each member's name is the Socket.IO event of a request or a message,
// its number the member's value. The connection listens under every name, in this order.

#include <array>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace Solitaire {

// The values are written out and run from 0 to 33 without a gap, in the same order as the rows of
// kSolitaireEventNames: EMOJI = 32 is the row at index 32. A new member belongs at the end as 34,
// so that existing numbers and the listening order stay as they are.
enum class SolitaireEvents {
  SIGNUP = 0,
  AUTO_MOVE_CARD = 1,
  HEART_BEATS = 2,
  PLAYING_CARD = 3,
  LEAVE_TABLE = 4,
  UNDO_CARD = 5,
  AUTO_PLAY_BUTTON = 6,
  SUBMIT_SCORE_POPUP = 7,
  SAVE_USER_POPUP = 8,
  SINGLE_USER_POPUP = 9,
  PROVIDED_CARDS = 10,
  JOIN_TABLE = 11,
  GAME_START_COUNT_DOWN = 12,
  GAME_PLAYING_START_TIMER = 13,
  PLAYING_CARD_VALIDATION = 14,
  COLLECT_BOOT_VALUE = 15,
  FREE_SHUFFLE_MSG = 16,
  SCORE_EVENT = 17,
  USER_GAME_REJOINED = 18,
  SHOW_TOAST_POPUP_CLIENT_SOCKET_EVENT = 19,
  LEAVE_TABLE_RESPONSE = 20,
  GAME_TIME_FINISHED = 21,
  SCORE_BOARD_DISPLAY = 22,
  WAITING_PLAYER_TIMER = 23,
  SHOW_POPUP_SOCKET_EVENT = 24,
  SHOW_AUTO_PLAY_BUTTON = 25,
  AUTO_PLAY = 26,
  ALL_CARD_SET_IN_FOUNDATION = 27,
  TIME_BONUS_POPUP_START_TIMER = 28,
  TIME_BONUS_POPUP_SOCKET_EVENT = 29,
  POPUP_ROOM_EVENT = 30,
  ALERT_POPUP = 31,
  EMOJI = 32,
  THEME = 33,
};

using SolitaireEventName = tolvi::json::EnumName<SolitaireEvents>;
// The size is set by hand: 34 rows for the values 0 to 33. A row too many does not compile, but a
// missing one can pass unnoticed where the element type allows an empty entry, so count the rows
// after a change.
inline constexpr std::array<SolitaireEventName, 34> kSolitaireEventNames = {{
    {"SIGNUP", SolitaireEvents::SIGNUP},
    {"AUTO_MOVE_CARD", SolitaireEvents::AUTO_MOVE_CARD},
    {"HEART_BEATS", SolitaireEvents::HEART_BEATS},
    {"PLAYING_CARD", SolitaireEvents::PLAYING_CARD},
    {"LEAVE_TABLE", SolitaireEvents::LEAVE_TABLE},
    {"UNDO_CARD", SolitaireEvents::UNDO_CARD},
    {"AUTO_PLAY_BUTTON", SolitaireEvents::AUTO_PLAY_BUTTON},
    {"SUBMIT_SCORE_POPUP", SolitaireEvents::SUBMIT_SCORE_POPUP},
    {"SAVE_USER_POPUP", SolitaireEvents::SAVE_USER_POPUP},
    {"SINGLE_USER_POPUP", SolitaireEvents::SINGLE_USER_POPUP},
    {"PROVIDED_CARDS", SolitaireEvents::PROVIDED_CARDS},
    {"JOIN_TABLE", SolitaireEvents::JOIN_TABLE},
    {"GAME_START_COUNT_DOWN", SolitaireEvents::GAME_START_COUNT_DOWN},
    {"GAME_PLAYING_START_TIMER", SolitaireEvents::GAME_PLAYING_START_TIMER},
    {"PLAYING_CARD_VALIDATION", SolitaireEvents::PLAYING_CARD_VALIDATION},
    {"COLLECT_BOOT_VALUE", SolitaireEvents::COLLECT_BOOT_VALUE},
    {"FREE_SHUFFLE_MSG", SolitaireEvents::FREE_SHUFFLE_MSG},
    {"SCORE_EVENT", SolitaireEvents::SCORE_EVENT},
    {"USER_GAME_REJOINED", SolitaireEvents::USER_GAME_REJOINED},
    {"SHOW_TOAST_POPUP_CLIENT_SOCKET_EVENT", SolitaireEvents::SHOW_TOAST_POPUP_CLIENT_SOCKET_EVENT},
    {"LEAVE_TABLE_RESPONSE", SolitaireEvents::LEAVE_TABLE_RESPONSE},
    {"GAME_TIME_FINISHED", SolitaireEvents::GAME_TIME_FINISHED},
    {"SCORE_BOARD_DISPLAY", SolitaireEvents::SCORE_BOARD_DISPLAY},
    {"WAITING_PLAYER_TIMER", SolitaireEvents::WAITING_PLAYER_TIMER},
    {"SHOW_POPUP_SOCKET_EVENT", SolitaireEvents::SHOW_POPUP_SOCKET_EVENT},
    {"SHOW_AUTO_PLAY_BUTTON", SolitaireEvents::SHOW_AUTO_PLAY_BUTTON},
    {"AUTO_PLAY", SolitaireEvents::AUTO_PLAY},
    {"ALL_CARD_SET_IN_FOUNDATION", SolitaireEvents::ALL_CARD_SET_IN_FOUNDATION},
    {"TIME_BONUS_POPUP_START_TIMER", SolitaireEvents::TIME_BONUS_POPUP_START_TIMER},
    {"TIME_BONUS_POPUP_SOCKET_EVENT", SolitaireEvents::TIME_BONUS_POPUP_SOCKET_EVENT},
    {"POPUP_ROOM_EVENT", SolitaireEvents::POPUP_ROOM_EVENT},
    {"ALERT_POPUP", SolitaireEvents::ALERT_POPUP},
    {"EMOJI", SolitaireEvents::EMOJI},
    {"THEME", SolitaireEvents::THEME},
}};

// The argument's value is not used; its type alone selects this overload. The span stays valid
// because the table has static storage.
constexpr std::span<const SolitaireEventName> enumNames(SolitaireEvents) { return kSolitaireEventNames; }

// The heartbeat's ping takes its event text from here, so renaming a table row also changes what
// is sent.
inline std::string_view eventName(SolitaireEvents event) { return tolvi::json::enumName(event); }

}  // namespace Solitaire
