#pragma once
// A seat of the table. The local seat acts through its panel (UserInputManager); another seat
// plays only when it is tapped during its turn: blind while it may (four blind chaals), then seen,
// paying the table's stake each time; a seat not tapped packs when its 10 s run out.
//
// Rules:
// - Start of hand (`GetAllCard`): played, blind, "Blind" shown, blind count 0, see button shown,
//   not packed; the local seat's side show locked.
// - Turn timer (`TimerStart`, game time, per frame): a seat whose balance is not above the seen
//   stake times out at once; otherwise the timer image fills with the time left ÷ 10, turning
//   `RedColor` below half. Time-out: the local panel off, the see button hidden unless the seat
//   saw through it, the seat packs, the one-seat-left check, the turn passes.
// - A tap (`OnThisPlayerClick`) counts only for another seat whose timer runs.

#include <string>

#include "playerbase.h"
#include "tolvi/core/math.h"
#include "tolvi/core/frame_time.h"
#include "tolvi/core/object.h"

namespace OfflineTeenPatti {

class TableManager;
class UserInputManager;

class Player : public Playerbase {
 public:
  static constexpr float kTurnSeconds = 10;

  tolvi::ui::Image* TimeReminderImage = nullptr;
  tolvi::core::Object* WinnerTaj = nullptr;
  tolvi::core::Color Yellowcolor{1, 0.85f, 0.1f, 1};
  tolvi::core::Color RedColor{0.9f, 0.15f, 0.1f, 1};
  UserInputManager* userInputManager = nullptr;
  tolvi::core::Object* DelerCoinEndPos = nullptr;
  TableManager* tableManager = nullptr;
  tolvi::ui::Text* SeenStatus = nullptr;
  tolvi::ui::Text* nameText = nullptr;

  // The turn timer: running, and the seconds left.
  bool timerRunning() const { return timerRunning_; }
  float timeLeft() const { return timeLeft_; }

  void GetAllCard(TableManager* manager);
  void GiveCoinForGame(tolvi::core::Object* endPos, float amount);
  void ChallButtonClick(float amount);
  void TimerStart();
  void StopSeatTimer();
  void Setpack(bool value);
  void seeCardnow();
  void setIsSeen(bool seen);
  void OnThisPlayerClick();

 protected:
  void onWake() override;
  void onStart() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;

 private:
  void timeOut();
  void showSeeButton(bool shown);
  bool timerRunning_ = false;
  float timeLeft_ = 0;
};

}  // namespace OfflineTeenPatti
