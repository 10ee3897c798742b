#pragma once
// The game's shared configuration: what the sign-up answer and the seats tell about the table and
// the local player, read by every request and handler. Reset with the table.

#include <string>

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
