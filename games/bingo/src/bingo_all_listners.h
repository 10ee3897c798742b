#pragma once
// The event names of the Bingo wire, in the order the connection registers their listeners.
// Every name is both a Socket.IO event and the envelope's "en".

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Bingo {

enum class AllListners {
  SIGNUP,
  JOIN_TABLE,
  NEW_USER,
  SEND_BALL,
  SELECT_BALL,
  HEART_BEAT,
  WINNER_DECLARE,
  BINGO,
  DOUBLE_SCORE,
  EXTRA_TIME,
  SELECT_FREE_DAUB,
  SELECT_DOUBLE_SCORE,
  WIN_CONFIRMATION,
  GOLDEN_BALL,
  GOLDEN_BALL_FROM_FOUR,
  SHOW_POPUP,
  SCORE_BOARD,
  SELECT_GOLDEN_BALL,
  LEAVE_TABLE,
  FREE_DAUB,
  USERS_SCORE,
  GAME_START,
  COLLECT_BOOT,
  TIME_OVER,
  ALERT,
  PLAYER_NOT_FOUND,
  REJOIN,
};

inline constexpr std::array<std::string_view, 27> kAllListnerNames = {
    "SIGNUP",           "JOIN_TABLE",         "NEW_USER",    "SEND_BALL",        "SELECT_BALL",
    "HEART_BEAT",       "WINNER_DECLARE",     "BINGO",       "DOUBLE_SCORE",     "EXTRA_TIME",
    "SELECT_FREE_DAUB", "SELECT_DOUBLE_SCORE", "WIN_CONFIRMATION", "GOLDEN_BALL", "GOLDEN_BALL_FROM_FOUR",
    "SHOW_POPUP",       "SCORE_BOARD",        "SELECT_GOLDEN_BALL", "LEAVE_TABLE", "FREE_DAUB",
    "USERS_SCORE",      "GAME_START",         "COLLECT_BOOT", "TIME_OVER",       "ALERT",
    "PLAYER_NOT_FOUND", "REJOIN"};

constexpr std::string_view eventName(AllListners e) { return kAllListnerNames[static_cast<std::size_t>(e)]; }

inline std::vector<std::string> allListnerNames() { return {kAllListnerNames.begin(), kAllListnerNames.end()}; }

}  // namespace Bingo
