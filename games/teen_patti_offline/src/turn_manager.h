#pragma once
// The turn cycle of a hand: the turn list (the local seat first, then the available other seats in
// the scene's order), passing the turn to the next seat that has not packed, halting the cycle,
// and the showdown when one seat is left. `TimerUp` passes the turn and `StopTimer` halts the
// cycle; the enabled turn manager answers both.

#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/hub.h"

namespace OfflineTeenPatti {

class Player;

class TurnManager : public tolvi::core::Component {
 public:
  static inline tolvi::core::Hub<> TimerUp;
  static inline tolvi::core::Hub<> StopTimer;

  std::vector<Player*> OtherPlayersPosition;
  Player* myPlayer = nullptr;
  int CurrentPlayer = -1;
  bool isNextTurn = true;
  std::vector<Player*> AllPlayer;

  void TimerUpNext();
  void StopTimerNow();
  void StopAllTimer();
  void CheckAllplayerPacked();
  int getUnpackplayercount() const;
  Player* currentSeat() const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
};

}  // namespace OfflineTeenPatti
