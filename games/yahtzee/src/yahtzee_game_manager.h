#pragma once
// The match around the dice: the match clock, the exits, the try-again and play-again actions,
// the new-match reset and the app focus.
//
// Rules:
// - The clock runs only while the game board panel is at scale 1 and the match is not over; the
//   warning sound starts once from 10 s left and stops when the match is over.
// - Cancel sends LEAVE_TABLE and ends the run on the own LEAVE_TABLE_RESPONSE or 2 s of real
//   time later, whichever comes first (a leave sent over polling may never be answered).
// - Focus lost: the last round's CHECK_SCORE during its collection, the connection closed unless
//   the match is over or a search runs, the holds saved. Regained: the time away taken off the
//   search timer or the countdown, and a new connection unless over or searching.

#include <string>

#include "yahtzee_player_data.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/text.h"

namespace Yahtzee {

class Yahtzee_GameManager
    : public tolvi::core::SingleComponent<Yahtzee_GameManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr double kCancelExitWait = 2;
  static Yahtzee_GameManager* instance() { return current(); }

  bool isGameRunOnSDK = true;
  double playerTimeSeconds = 0;
  tolvi::ui::Text *gamePlay_Time_txt = nullptr, *LiveTime_txt = nullptr;
  std::string Time_String;
  bool isGameover = false;
  Yahtzee_PlayerData My_Profile, Opp_Profile;
  bool focusLoose = false, isPause = false;
  std::string lastMinimize;
  double minimizedSeconds = 0;

  void TryAgain();
  void Cancel_Btn();
  void BacktoLobby();
  void Leave_Btn();
  void Play_Again_Btn();
  void Reset_PreviousGamePlay_Data();
  // The own LEAVE_TABLE_RESPONSE: a cancel waiting for it ends the run.
  void OwnLeaveAnswered();
  void GoToAppBackground();
  void GoToAppForground(bool isGameFocus);
  void GoToMaximize();
  void Exit();

 protected:
  void onWake() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;
  void onFocus(bool focused) override;
  void onQuit() override;

 private:
  bool cancelling_ = false;
  bool exited_ = false;
  double lostAt_ = 0;
};

}  // namespace Yahtzee
