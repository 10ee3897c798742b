/*
 * Gives the event names of the wire as string constants shared by whatever includes them. They are
 * inline and constexpr, so including them in many sources still yields one definition of each.
 */
#pragma once
// The names of the wire: each constant's value is its own name, but for the two Socket.IO events.

#include <string_view>

namespace Slicewave::EventsName {

// Here the value differs from the constant's name, so a search for "req" or "res" leads to these
// two.
inline constexpr std::string_view Request = "req";
inline constexpr std::string_view Response = "res";

// From here on the text is part of the protocol: a change of case or underscore makes a different
// event.
inline constexpr std::string_view SIGNUP = "SIGNUP";
// The heartbeat's payload has a member spelled the same way; its key comes from that member's
// name, so editing this value does not change it.
inline constexpr std::string_view HEART_BEATS = "HEART_BEATS";
inline constexpr std::string_view CUT_FRUIT = "CUT_FRUIT";
inline constexpr std::string_view MISS_FRUIT = "MISS_FRUIT";
inline constexpr std::string_view LEAVE_TABLE_RESPONSE = "LEAVE_TABLE_RESPONSE";
inline constexpr std::string_view JOIN_TABLE = "JOIN_TABLE";
inline constexpr std::string_view WAITING_PLAYER_TIMER = "WAITING_PLAYER_TIMER";
inline constexpr std::string_view GAME_START_COUNT_DOWN = "GAME_START_COUNT_DOWN";
inline constexpr std::string_view DEFAULT_FRUITS = "DEFAULT_FRUITS";
inline constexpr std::string_view RANDOM_FRUITS = "RANDOM_FRUITS";
inline constexpr std::string_view RANDOM_FRUITS_SINGLE = "RANDOM_FRUITS_SINGLE";
inline constexpr std::string_view REMOVE_FRUITS = "REMOVE_FRUITS";
inline constexpr std::string_view OPPONENT_SCORE = "OPPONENT_SCORE";
inline constexpr std::string_view GAMEOVER = "GAMEOVER";
inline constexpr std::string_view TIE_GAME = "TIE_GAME";
inline constexpr std::string_view WINNER = "WINNER";
inline constexpr std::string_view SINGLE_WINNER = "SINGLE_WINNER";
inline constexpr std::string_view USER_GAME_REJOINED = "USER_GAME_REJOINED";
inline constexpr std::string_view MATCH_NOT_FOUND = "MATCH_NOT_FOUND";
inline constexpr std::string_view SHOW_POPUP_SOCKET_EVENT = "SHOW_POPUP_SOCKET_EVENT";
// Declared by the server's protocol; nothing sends or handles them.
inline constexpr std::string_view POP_FRUITS = "POP_FRUITS";
inline constexpr std::string_view SAVE_USER_POPUP = "SAVE_USER_POPUP";

}  // namespace Slicewave::EventsName
