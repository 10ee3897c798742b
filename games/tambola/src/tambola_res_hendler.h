#pragma once
// The play screen's controller: the table reset that comes before a new table, a rejoin snapshot
// and the winner screen; the pre-game countdown that turns the start message into play; and the
// hand-over of a new table and of the winners to the play screen (`GameManager::table()`).
//
// Rules:
// - The reset runs its thirteen steps in order: the ticket pager hidden, every popup hidden, the
//   claim panel closed and its arrow parked at y = -100, the win-or-loss panel hidden, the ball
//   strip's list emptied, `ticketNumber` = 1, every ball stopped and destroyed, every ticket
//   destroyed, the board frames hidden, every screen of `allPanelList` hidden, the claim buttons
//   emptied, the all-players panel reset, the first picture of the centre-ball animation.
// - Countdown (game time): a `time` below 1 only hides the countdown panel. Otherwise the
//   countdown clip plays and a value runs linearly from `time` to 0 over `time` seconds, shown
//   rounded half to even, while the label pulses to 1.1 (0.5 s, out-back, back and forth). At 0:
//   the effects stop, the countdown panel hides, the interim panel, the claim arrow and the
//   countdown animation holder show, and `delay` seconds later the interim panel hides, the music
//   starts (when its switches are on) and the centre-ball animation starts without its delay. A
//   new countdown stops the previous one first.

#include "tambola_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/text.h"

namespace Tambola {

class TambolaResHendler
    : public tolvi::core::SingleComponent<TambolaResHendler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr float kLiveInterimDelay = 2;
  static constexpr float kPulseScale = 1.1f;
  static constexpr double kPulseSeconds = 0.5;

  static TambolaResHendler* instance() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> gamePlayPanel, countDownPanel, gameFakePanel, countDownimageAniParent;
  tolvi::core::Ref<tolvi::ui::Text> gameStartTimerText;

  void ResetAllData();
  void SelectTableReceived(const SelectTableResponseData& data);
  void GameStartReceived(const GameStartResponseData& data);
  void CountDownTimmerAnimation(float time, float delay);
  void WinningDataReceived(const WinningResponseDataData& data);

  bool countingDown() const { return count_.isActive(); }

 private:
  void stopCountDown();
  void countDownEnded(float delay);

  tolvi::tween::Tween count_, pulse_;
  tolvi::core::RoutineHandle interim_;
};

}  // namespace Tambola
