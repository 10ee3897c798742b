/*
 * Ties each protocol event to its text and converts both ways. eventName goes from member to text
 * by using the enum value as a row number, while eventByName hands the text to the json library's
 * lookup, which works for this enum through the enumNames overload. The two directions agree only
 * while the enum and the name table list the same events in the same order.
 */
#pragma once
// The event names of the Poker protocol, in member order: each is a Socket.IO event name and the
// dispatch key "data"."en" of an inbound message. Names match exactly (letter case included).

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "tolvi/json/enum_names.h"

namespace Merge_Poker {

// No member has an explicit value, so they count up from 0 (Done) to 30 (SEND_MESSAGE_TABLE).
// Inserting one shifts all that follow, and its row must go in at the same place in
// kPokerEventNames.
enum class Poker_CustomEvents {
  Done,
  HEART_BEAT,
  SIGNUP,
  GAME_TABLE_INFO,
  JOIN_TABLE,
  SHOW_POPUP,
  CHOOSE_DEALER,
  LOCK_IN_PERIOD,
  COLLECT_BOOT_VALUE,
  ROUND_TIMER_STARTED,
  SHOW_MY_CARDS,
  USER_TURN_STARTED,
  SHOW_MY_PLAY_ACTION,
  BACK_IN_GAME_PLAYING,
  CHECK,
  FOLD,
  ALLIN,
  CALL,
  RAISE,
  SHOW_COMMUNITY_CARD,
  COLLECT_POT,
  WINNER_DECLARE,
  REJOIN,
  LEAVE_TABLE,
  SHOW_BEST_COMBINATION_CARD,
  AUTO_TURN,
  AUTO_CHECKMARK,
  ACTIVE_PLAYER_LIST,
  SWITCH_TABLE,
  PREVIOUS_GAME_HISTORY,
  SEND_MESSAGE_TABLE,
};

using E = Poker_CustomEvents;
// The size is written out, so adding an event means raising 31 as well as adding the row; an extra
// row alone does not compile.
inline constexpr std::array<tolvi::json::EnumName<Poker_CustomEvents>, 31> kPokerEventNames{{
    {"Done", E::Done},
    {"HEART_BEAT", E::HEART_BEAT},
    {"SIGNUP", E::SIGNUP},
    {"GAME_TABLE_INFO", E::GAME_TABLE_INFO},
    {"JOIN_TABLE", E::JOIN_TABLE},
    {"SHOW_POPUP", E::SHOW_POPUP},
    {"CHOOSE_DEALER", E::CHOOSE_DEALER},
    {"LOCK_IN_PERIOD", E::LOCK_IN_PERIOD},
    {"COLLECT_BOOT_VALUE", E::COLLECT_BOOT_VALUE},
    {"ROUND_TIMER_STARTED", E::ROUND_TIMER_STARTED},
    {"SHOW_MY_CARDS", E::SHOW_MY_CARDS},
    {"USER_TURN_STARTED", E::USER_TURN_STARTED},
    {"SHOW_MY_PLAY_ACTION", E::SHOW_MY_PLAY_ACTION},
    {"BACK_IN_GAME_PLAYING", E::BACK_IN_GAME_PLAYING},
    {"CHECK", E::CHECK},
    {"FOLD", E::FOLD},
    {"ALLIN", E::ALLIN},
    {"CALL", E::CALL},
    {"RAISE", E::RAISE},
    {"SHOW_COMMUNITY_CARD", E::SHOW_COMMUNITY_CARD},
    {"COLLECT_POT", E::COLLECT_POT},
    {"WINNER_DECLARE", E::WINNER_DECLARE},
    {"REJOIN", E::REJOIN},
    {"LEAVE_TABLE", E::LEAVE_TABLE},
    {"SHOW_BEST_COMBINATION_CARD", E::SHOW_BEST_COMBINATION_CARD},
    {"AUTO_TURN", E::AUTO_TURN},
    {"AUTO_CHECKMARK", E::AUTO_CHECKMARK},
    {"ACTIVE_PLAYER_LIST", E::ACTIVE_PLAYER_LIST},
    {"SWITCH_TABLE", E::SWITCH_TABLE},
    {"PREVIOUS_GAME_HISTORY", E::PREVIOUS_GAME_HISTORY},
    {"SEND_MESSAGE_TABLE", E::SEND_MESSAGE_TABLE},
}};
// The argument's value is not used; its type alone selects this overload, which lets generic code
// ask for the names of an enum.
constexpr std::span<const tolvi::json::EnumName<Poker_CustomEvents>> enumNames(Poker_CustomEvents) {
  return kPokerEventNames;
}

// The value must be a declared member, since it indexes the table unchecked: CALL has the value 17
// and reads row 17, "CALL".
inline std::string_view eventName(Poker_CustomEvents e) { return kPokerEventNames[static_cast<std::size_t>(e)].name; }

// The member of that exact name, or none.
inline std::optional<Poker_CustomEvents> eventByName(std::string_view name) {
  return tolvi::json::enumFromName<Poker_CustomEvents>(name);
}

}  // namespace Merge_Poker
