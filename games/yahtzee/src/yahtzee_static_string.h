/*
 * Holds the event names as compile-time text, one shared definition for all users. The receiver's
 * table is keyed by these values and compares them exactly, so editing a value changes the
 * protocol, while renaming a constant does not.
 */
#pragma once
// The names of the wire: the requests the client sends and the messages it handles.

#include <string_view>

namespace Yahtzee::Yahtzee_Static_String {

// The text has no underscore, unlike the constant. The receiver also registers it as an incoming
// name.
inline constexpr std::string_view SIGN_UP = "SIGNUP";
// Besides its table entry, ReceiveData tests this name to log the body.
inline constexpr std::string_view DEFAULT_DICE = "DEFAULT_DICE";
inline constexpr std::string_view ROLL_DIE = "ROLL_DIE";
inline constexpr std::string_view APPLICATIONPAUSE = "APPLICATION_PAUSE";
inline constexpr std::string_view SOCKETDISCONNECT = "SOCKET_DISCONNECT";

inline constexpr std::string_view CHECK_SCORE = "CHECK_SCORE";
// Not in the receiver's table, which registers LEAVE_TABLE_RESPONSE instead.
inline constexpr std::string_view LEAVE_TABLE = "LEAVE_TABLE";
// Mixed case, and distinct from HEART_BEAT_SOCKET_EVENT below.
inline constexpr std::string_view HEART_BEAT = "HeartBeat";

inline constexpr std::string_view JOIN_TABLE = "JOIN_TABLE";
inline constexpr std::string_view COLLECT_BOOT_VALUE = "COLLECT_BOOT_VALUE";
inline constexpr std::string_view WAITING_PLAYER_TIMER = "WAITING_PLAYER_TIMER";
inline constexpr std::string_view MATCH_NOT_FOUND = "MATCH_NOT_FOUND";
inline constexpr std::string_view GAME_START_COUNT_DOWN = "GAME_START_COUNT_DOWN";
inline constexpr std::string_view GAME_TIME = "GAME_TIME";
inline constexpr std::string_view USER_GAME_REJOINED = "USER_GAME_REJOINED";
inline constexpr std::string_view POSSIBILITIES_EVENT = "POSSIBILITIES_EVENT";
inline constexpr std::string_view OPPONENT_SCORE = "OPPONENT_SCORE";
inline constexpr std::string_view NO_TURN = "NO_TURN";
inline constexpr std::string_view ONE_MINUTE_ALERT = "ONE_MINUTE_ALERT";
inline constexpr std::string_view WINNER = "WINNER";
inline constexpr std::string_view SINGLE_WINNER = "SINGLE_WINNER";
inline constexpr std::string_view LEAVE_TABLE_RESPONSE = "LEAVE_TABLE_RESPONSE";
inline constexpr std::string_view DISCONNECTED_PLAYER = "DISCONNECTED_PLAYER";
inline constexpr std::string_view POPUP_CLIENT = "POPUP_CLIENT";
// Registered as ignored, so it reaches no handler.
inline constexpr std::string_view HEART_BEAT_SOCKET_EVENT = "HEART_BEAT_SOCKET_EVENT";

}  // namespace Yahtzee::Yahtzee_Static_String
