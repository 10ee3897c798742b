#pragma once
// The game manager: numbers the panels with the server's seats so that the own player sits at the
// bottom, trims the panel list for a two-seat table, finds the panel of a seat, takes the own seat
// out of the sign-up answer or the rejoin snapshot, shows the waiting message and keeps a frame
// rate label.
//
// Rules:
// - `GetPlayerSeatIndex` answers the last panel of the list showing the seat, or none.
// - A player count other than 2 or 4 leaves the four panels and their scales as they are.
// - The frame time is smoothed on real time (a tenth of the way each frame); the label shows the
//   frames per second rounded up, first after 0.1 s and then every 0.5 s.

#include <string>
#include <vector>

#include "callbreak_users.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace MarloGamesCallBreak {

class CallBreak_GameManager
    : public tolvi::core::SingleComponent<CallBreak_GameManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_GameManager* Inst() { return current(); }

  tolvi::core::Ref<tolvi::ui::Text> fpsText;
  float deltaTime = 0;
  float fps = 0;
  // The panels with a seated player.
  std::vector<tolvi::core::Ref<CallBreak_Users>> ActivePlayerList;

  CallBreak_Users* GetPlayerSeatIndex(int id) const;
  void SetMySeatIndex();
  void SetMyRejoinSeatIndex();
  void setseatindex(int seat);
  void StopTimerAndMakePlayerINWatingState(int players);
  void RemovePlayerToPlayerList(int players);
  void SetFpsText();
  void RemoveActivePlayer(const CallBreak_Users* panel);

 protected:
  void onWake() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

}  // namespace MarloGamesCallBreak
