#pragma once
// The game's shared configuration: what the sign-up answer and the seats tell about the table and
// the local player, read by every request and handler. Reset with the table.

#include <string>
#include <string_view>

#include "tolvi/core/log.h"

namespace Swapfire {

enum class GameState { None, GameStarted };

struct SelfData {
  std::string userId;
  std::string profilePic;
  float balance = 0;
  int seatIndex = 0;
  bool isMyTurn = false;
};

struct Swapfire_GameConfig {
  static inline SelfData selfData;
  static inline std::string tableId;
  static inline int totalRowCount = 7;
  static inline int totalColumnCount = 7;
  static inline int totalUserTurnTimer = 0;
  static inline GameState gameState = GameState::None;
  // The table has two seats, 0 and 1.
  static constexpr int kSeats = 2;

  static bool IsSeat(int seatIndex) { return seatIndex >= 0 && seatIndex < kSeats; }
  // The own seat from a seat list; one the table has not is logged (`who` says where) and not taken.
  static void TakeSeat(int seatIndex, std::string_view who) {
    if (!IsSeat(seatIndex)) {
      tolvi::core::logError(std::string(who) + " || own seat " + std::to_string(seatIndex) +
                            " is not one of the table's seats; the seat stays " + std::to_string(selfData.seatIndex));
      return;
    }
    selfData.seatIndex = seatIndex;
  }

  // Back to a fresh scene's values.
  static void Clear() {
    selfData = {};
    tableId.clear();
    totalRowCount = 7;
    totalColumnCount = 7;
    totalUserTurnTimer = 0;
    gameState = GameState::None;
  }
};

}  // namespace Swapfire
