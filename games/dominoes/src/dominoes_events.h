#pragma once
// The Dominoes event list: each member's name is the Socket.IO event of a request or a message in
// both directions, and the connection listens on every one, in this order.

#include <array>
#include <optional>
#include <string_view>

namespace Dominoes {

enum class DominoesEvents {
  SIGNUP,
  JOIN_TABLE,
  ROUND_TIMER_STARTED,
  LOCK_IN_PERIOD,
  SHOW_MY_PILES,
  USER_TURN_STARTED,
  USER_THROW_PILE,
  USER_PICK_PILE,
  WIN_OF_ROUND,
  USER_GET_BONUS,
  WINNER_DECLARE,
  LEAVE_TABLE,
  SHOW_POPUP,
  HEART_BEAT,
  GAME_PAUSE_RESUME_TIMER,
};

inline constexpr std::array<std::string_view, 15> kDominoesEventNames{
    "SIGNUP",         "JOIN_TABLE",     "ROUND_TIMER_STARTED", "LOCK_IN_PERIOD", "SHOW_MY_PILES",
    "USER_TURN_STARTED", "USER_THROW_PILE", "USER_PICK_PILE",  "WIN_OF_ROUND",   "USER_GET_BONUS",
    "WINNER_DECLARE", "LEAVE_TABLE",    "SHOW_POPUP",          "HEART_BEAT",     "GAME_PAUSE_RESUME_TIMER"};

inline constexpr std::string_view eventName(DominoesEvents e) { return kDominoesEventNames[static_cast<int>(e)]; }

inline std::optional<DominoesEvents> eventFromName(std::string_view name) {
  for (std::size_t i = 0; i < kDominoesEventNames.size(); ++i) {
    if (kDominoesEventNames[i] == name) return static_cast<DominoesEvents>(i);
  }
  return std::nullopt;
}

}  // namespace Dominoes
