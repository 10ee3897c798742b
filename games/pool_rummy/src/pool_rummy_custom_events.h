/*
 * Ties each event's number to the text used on the wire, for the full event list and for a short
 * list of two requests. Each enum has a table of name and value pairs and an `enumNames` overload
 * that returns it, which is how the JSON kit's generic name lookup reaches the right table.
 * Everything is constant data, so nothing has to be set up before the first lookup.
 */
#pragma once
// The Pool Rummy event list: each member's name is the Socket.IO event of a request or a message,
// and the connection listens on every one, in this order. The two split requests also have a
// list of their own.

#include <array>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace PoolRummy {

// The numbers run from 0 to 43 without a gap and in the same order as the name table, so a
// member's value is also its row there. A new member belongs at the end of both; one put in the
// middle would shift the numbers after it.
enum class PoolRummyCustomEvents {
  SIGN_UP = 0,
  HEART_BEAT = 1,
  DISCARD_CARD = 2,
  END_DRAG = 3,
  // The card view sends this name and the next as plain text when a deck is clicked, so a change
  // here must be made there too.
  PICK_CARD_FROM_OPEN_DECK = 4,
  PICK_CARD_FROM_CLOSE_DECK = 5,
  CARDS_IN_SORTS = 6,
  REJOIN_I_AM_BACK = 7,
  SHOW_OPENDECK_CARDS = 8,
  FINISH_TIMER_STARTED = 9,
  DECLARE = 10,
  LEAVE_TABLE = 11,
  LAST_DEAL = 12,
  SETTING_MENU_GAME_TABLE_INFO = 13,
  REJOIN_OR_NEW_GAME = 14,
  JOIN_TABLE = 15,
  GAME_START_COUNT_DOWN = 16,
  COLLECT_BOOT_VALUE = 17,
  SET_DEALER = 18,
  PROVIDED_CARDS = 19,
  USER_TURN_STARTED = 20,
  WINNER = 21,
  // The spelling is part of the event's name: correcting it on this side alone would stop it
  // matching the server's event. The same goes for RESUFFAL_CARD.
  SCORE_BORAD = 22,
  TOSS_CARD = 23,
  RESUFFAL_CARD = 24,
  POPUP = 25,
  LOCK_IN_PERIOD = 26,
  UPDATE_USER_WALLET = 27,
  // Several events begin with REJOIN and differ only in their ending; they are separate events
  // with separate numbers.
  REJOIN_POPUP = 28,
  SHOW_POP = 29,
  WAITING_FOR_PLAYER = 30,
  ROUND_TIMER_STARTED = 31,
  GROUP_CARDS = 32,
  DROP_ROUND = 33,
  SCOREBOARD_TIMER_AND_SPLIT = 34,
  DECLARE_IN_SCORE_BOARD = 35,
  MANUAL_SPLIT_AMOUNT = 36,
  SPLIT_AMOUNT = 37,
  REJOIN_TABLE = 38,
  SCORE_CARD = 39,
  NEW_GAME_START = 40,
  SWITCH_TABLE = 41,
  ARRANGE_SEATING = 42,
  REJOIN_GAME_AGAIN = 43,
};

using CustomEventName = tolvi::json::EnumName<PoolRummyCustomEvents>;
// The size is written out, so a new row needs a larger count as well; a row beyond it does not
// compile.
inline constexpr std::array<CustomEventName, 44> kCustomEventNames = {{
    {"SIGN_UP", PoolRummyCustomEvents::SIGN_UP},
    {"HEART_BEAT", PoolRummyCustomEvents::HEART_BEAT},
    {"DISCARD_CARD", PoolRummyCustomEvents::DISCARD_CARD},
    {"END_DRAG", PoolRummyCustomEvents::END_DRAG},
    {"PICK_CARD_FROM_OPEN_DECK", PoolRummyCustomEvents::PICK_CARD_FROM_OPEN_DECK},
    {"PICK_CARD_FROM_CLOSE_DECK", PoolRummyCustomEvents::PICK_CARD_FROM_CLOSE_DECK},
    {"CARDS_IN_SORTS", PoolRummyCustomEvents::CARDS_IN_SORTS},
    {"REJOIN_I_AM_BACK", PoolRummyCustomEvents::REJOIN_I_AM_BACK},
    {"SHOW_OPENDECK_CARDS", PoolRummyCustomEvents::SHOW_OPENDECK_CARDS},
    {"FINISH_TIMER_STARTED", PoolRummyCustomEvents::FINISH_TIMER_STARTED},
    {"DECLARE", PoolRummyCustomEvents::DECLARE},
    {"LEAVE_TABLE", PoolRummyCustomEvents::LEAVE_TABLE},
    {"LAST_DEAL", PoolRummyCustomEvents::LAST_DEAL},
    {"SETTING_MENU_GAME_TABLE_INFO", PoolRummyCustomEvents::SETTING_MENU_GAME_TABLE_INFO},
    {"REJOIN_OR_NEW_GAME", PoolRummyCustomEvents::REJOIN_OR_NEW_GAME},
    {"JOIN_TABLE", PoolRummyCustomEvents::JOIN_TABLE},
    {"GAME_START_COUNT_DOWN", PoolRummyCustomEvents::GAME_START_COUNT_DOWN},
    {"COLLECT_BOOT_VALUE", PoolRummyCustomEvents::COLLECT_BOOT_VALUE},
    {"SET_DEALER", PoolRummyCustomEvents::SET_DEALER},
    {"PROVIDED_CARDS", PoolRummyCustomEvents::PROVIDED_CARDS},
    {"USER_TURN_STARTED", PoolRummyCustomEvents::USER_TURN_STARTED},
    {"WINNER", PoolRummyCustomEvents::WINNER},
    {"SCORE_BORAD", PoolRummyCustomEvents::SCORE_BORAD},
    {"TOSS_CARD", PoolRummyCustomEvents::TOSS_CARD},
    {"RESUFFAL_CARD", PoolRummyCustomEvents::RESUFFAL_CARD},
    {"POPUP", PoolRummyCustomEvents::POPUP},
    {"LOCK_IN_PERIOD", PoolRummyCustomEvents::LOCK_IN_PERIOD},
    {"UPDATE_USER_WALLET", PoolRummyCustomEvents::UPDATE_USER_WALLET},
    {"REJOIN_POPUP", PoolRummyCustomEvents::REJOIN_POPUP},
    {"SHOW_POP", PoolRummyCustomEvents::SHOW_POP},
    {"WAITING_FOR_PLAYER", PoolRummyCustomEvents::WAITING_FOR_PLAYER},
    {"ROUND_TIMER_STARTED", PoolRummyCustomEvents::ROUND_TIMER_STARTED},
    {"GROUP_CARDS", PoolRummyCustomEvents::GROUP_CARDS},
    {"DROP_ROUND", PoolRummyCustomEvents::DROP_ROUND},
    {"SCOREBOARD_TIMER_AND_SPLIT", PoolRummyCustomEvents::SCOREBOARD_TIMER_AND_SPLIT},
    {"DECLARE_IN_SCORE_BOARD", PoolRummyCustomEvents::DECLARE_IN_SCORE_BOARD},
    {"MANUAL_SPLIT_AMOUNT", PoolRummyCustomEvents::MANUAL_SPLIT_AMOUNT},
    {"SPLIT_AMOUNT", PoolRummyCustomEvents::SPLIT_AMOUNT},
    {"REJOIN_TABLE", PoolRummyCustomEvents::REJOIN_TABLE},
    {"SCORE_CARD", PoolRummyCustomEvents::SCORE_CARD},
    {"NEW_GAME_START", PoolRummyCustomEvents::NEW_GAME_START},
    {"SWITCH_TABLE", PoolRummyCustomEvents::SWITCH_TABLE},
    {"ARRANGE_SEATING", PoolRummyCustomEvents::ARRANGE_SEATING},
    {"REJOIN_GAME_AGAIN", PoolRummyCustomEvents::REJOIN_GAME_AGAIN},
}};

// The argument's value is not used: its type alone selects the table.
constexpr std::span<const CustomEventName> enumNames(PoolRummyCustomEvents) { return kCustomEventNames; }

inline std::string_view eventName(PoolRummyCustomEvents event) { return tolvi::json::enumName(event); }

// The names repeat those of the full list but the numbers do not: MANUAL_SPLIT_AMOUNT is 0 here
// and 36 there. Convert between the two by name, not by casting the number.
enum class PoolRummyCustomRequestEvent { MANUAL_SPLIT_AMOUNT = 0, SPLIT_AMOUNT = 1 };

using RequestEventName = tolvi::json::EnumName<PoolRummyCustomRequestEvent>;
inline constexpr std::array<RequestEventName, 2> kRequestEventNames = {{
    {"MANUAL_SPLIT_AMOUNT", PoolRummyCustomRequestEvent::MANUAL_SPLIT_AMOUNT},
    {"SPLIT_AMOUNT", PoolRummyCustomRequestEvent::SPLIT_AMOUNT},
}};

constexpr std::span<const RequestEventName> enumNames(PoolRummyCustomRequestEvent) { return kRequestEventNames; }

}  // namespace PoolRummy
