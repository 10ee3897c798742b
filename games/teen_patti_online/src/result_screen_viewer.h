#pragma once
// The result screen of a head-to-head battle (RESULT_SCREEN): winner and loser side by side, the
// own total, the reason, the wallet, the new-battle button with its countdown and the exit timer.
//
// Rules:
// - The countdown runs on game time a step a frame, from (totalTime - time) / totalTime of the
//   button's fill; at its end RESTART_GAME goes out (the exit timer stops too), unless it was over
//   on arrival (time <= 0: the cancel hidden, the fill full, nothing sent).
// - The exit timer leaves the table `totalTime` + 10 s of real time after the arrival. Each
//   RESULT_SCREEN replaces it (an earlier one would leave too early).
// - The new-battle button sends RESTART_GAME at once; the cancel sends CANCEL_BATTLE; neither stops
//   the exit timer.
// - The restart answer (its acknowledgement, REMATCH_DATA or RESTART_GAME): a failure, or a text
//   that is no snapshot, gives the button back; a snapshot fires the reset (not a new round),
//   clears `isPlayerMinMax` and is applied as a fresh one.
// - A RESULT_SCREEN without `timerInfo` is logged and dropped.
// - Seats named by the winner's and loser's ids show their chips, and their loaded pictures go on
//   the screen; an id without a seat is logged and leaves the picture as it was.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tcp_message_records.h"
#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
class Image;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class ResultScreenViewer : public tolvi::core::SingleComponent<ResultScreenViewer, tolvi::core::InstancePolicy::LastWins> {
 public:
  static ResultScreenViewer* instance() { return current(); }
  static constexpr float kExitAfterCountdown = 10;

  std::array<tolvi::core::Ref<tolvi::ui::Text>, 2> text_playerName, text_playerAmount;
  std::array<tolvi::core::Ref<tolvi::ui::Image>, 2> player_ProfileImage;
  std::array<tolvi::core::Ref<tolvi::core::Object>, 2> winOrLoseBadgeObj;
  tolvi::core::Ref<tolvi::ui::Text> text_playerDisconnectReason, text_PlayerTotalWinning, text_TolviWallet, text_StartNewBattleBtn;
  tolvi::core::Ref<tolvi::ui::Image> m_RematchButtonImage;
  tolvi::core::Ref<TCP_PopUpAnim> popup_ResultScreen;
  tolvi::core::Ref<tolvi::core::Object> cancelBtnObj;
  tolvi::core::Ref<tolvi::ui::Button> button_RestartGame;

  bool isResultScreenOpened = false;
  TCP_ResultSrceen result;
  // The new-battle button's fill, 0 to 1 (also without a picture).
  float fill = 0;
  std::array<bool, 2> badgeShown{false, false};
  bool cancelShown = true;

  void ReceiveDataFromServerEnd(std::string_view text);
  void Ack_RestartGame(std::string_view text);
  void OnClickAutoRestartButton();
  void OnClickCancleButton();
  void OnClickExitFromResultScreen();
  void StopStartBattleTimer();
  void SetResultScreen(bool value);
  bool IsResultScreenOpened() const { return isResultScreenOpened; }
  void RequestForResultScreen();
  void ResetDataOnRound();

  bool countdownRunning() const { return countdownRunning_; }
  bool exitTimerRunning() const { return isRunning(exitTimer_); }

 protected:
  void onStart() override;
  void onDestroy() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void StartAutoRematch(float totalTime, float remainingTotalTime, bool canCallActionCompleteOnReconnectionTimeZero);
  void OnTimerCompleted();
  void SendEventStartAutoMatch();
  void stopCountdown() { countdownRunning_ = false; }
  void stopAll();
  void setFill(float value);
  void setCancel(bool shown);
  void fillSeat(int index, const std::optional<ResultScreenWinner>& who);
  void clear();

  bool countdownRunning_ = false;
  bool countdownAlreadyOver_ = false;
  double elapsed_ = 0, total_ = 0;
  tolvi::core::RoutineHandle exitTimer_;
};

}  // namespace TeenPatti
