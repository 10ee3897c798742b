#pragma once
// Leaving the table: the leave control sends LEAVE_TABLE; the game leaves only on the server's
// LEAVE_TABLE for the own seat. Every LEAVE_TABLE waits while a rejoin rebuilds the board.
//
// Rules:
// - The own seat without "isTurnMissExpire": the host quit (quitting the application in
//   developer mode). With it (removed for missed turns) the server's next messages decide.
// - The opponent's seat: the opponent is marked left, and the winner panel's row shows it at once.
// - Any other seat changes nothing.

#include <functional>

#include "dominoes_message_records.h"
#include "dominoes_players.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/widgets.h"

namespace Dominoes {

// The host quit, or quitting the application in developer mode.
void quitToLobby();

class DominoesPlayerLeave
    : public tolvi::core::SingleComponent<DominoesPlayerLeave, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesPlayerLeave* Inst() { return current(); }

  tolvi::core::Ref<tolvi::ui::Button> leaveTableButton, matchMakingLeaveButton, gameplayLeaveButton;
  tolvi::core::Ref<tolvi::core::Object> laeveTablePopup;
  tolvi::core::Ref<DominoesPlayers> DominoesPlayer, OpponentPlayer;
  // Set by the winner screen: the opponent's left tag shown while its panel shows.
  std::function<void()> showOpponentLeft;

  void LeaveTableClicked();
  void UserLeaveTable(const LeaveTable& data);
  void SetLeaveButtons(bool usable);
  void HideLeavePopup();

 protected:
  void onStart() override;

 private:
  tolvi::core::Routine userLeave(LeaveTable data);
};

}  // namespace Dominoes
