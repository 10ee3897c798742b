#pragma once
// The request front of Ludo: sends the sign-up, the rejoin, the leave and the dice-roll request
// the request builder writes, each with its acknowledgement handler, and performs the host quit.
// Every exit is the host quit, in developer mode too.

#include <string>

#include "ludo_types.h"
#include "tolvi/core/single_component.h"

namespace LudoClassic {

class GameManager : public tolvi::core::SingleComponent<GameManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static GameManager* instace() { return current(); }

  bool gameRunOnSdk = true;
  GameState gameState = GameState::idel;
  std::string selfUserID;
  // The emoji sender's ids, kept here until the screens own them.
  std::string emojiSenderId;
  std::string emojiTableId;

  void Signup();
  void Reconnect();
  void LeaveTable();
  void DiceAnimation();
  void OnClickExit();

 protected:
  void onWake() override;
};

}  // namespace LudoClassic
