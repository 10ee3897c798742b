#pragma once
// The game state of the Poker table: who the local player is, which table it sits at, the flags
// the reconnection and turn logic consult, and the phase of the hand. One per scene.
//
// Rules:
// - `userinfo` and `gameinfo` live for the whole scene; the reset leaves them unchanged.
// - The reset (a member of `ResetAll`) clears `isDisconnected`, `isMinimize`, `fromBack`,
//   `ActivePlayer` and `RTS_waitTime`, sets `isAppKillRejoin`, stops the turn rings and trims the
//   caches.

#include <string>
#include <vector>

#include "poker_enums.h"
#include "tolvi/core/single_component.h"

namespace Merge_Poker {

struct UserData {
  std::string ID;
  int UserSeatIndex = -1;
  int Player_Seat = -1;
  int PlayerSeat_Index = 0;
};

struct GameData {
  std::string tabelId;
};

class Poker_GS : public tolvi::core::SingleComponent<Poker_GS, tolvi::core::InstancePolicy::LastWins> {
 public:
  static Poker_GS* instance() { return current(); }

  UserData userinfo;
  GameData gameinfo;
  std::vector<int> PongTimer = {0, 100, 200, 400, 1000};
  std::vector<std::string> NetworkIndicatorColors = {"#32CD32", "#ADFF2F", "#FFA500", "#FF4500"};
  int ActivePlayer = 0;
  int RTS_waitTime = 0;
  bool isSocketClosed = false;
  bool isDisconnected = false;
  bool isAppKillRejoin = true;
  bool isMinimize = false;
  bool fromBack = false;
  bool isRejoin = false;
  bool isWinnerDeclared = false;
  bool isGameEnded = true;
  bool canLoadProfile = false;
  GameState gameState = GameState::None;
  MyPlayingState myPlayingState = MyPlayingState::None;

  void ResetAllAfterNewGame();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Merge_Poker
