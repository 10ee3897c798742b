#pragma once
// The start countdown of GAME_START: "Game Start In N Seconds..." 0.01 s after the message and then
// every second of game time, from the record's "timer" down; the step that writes 0 also closes it
// (a timer of 5 shows 5, 4, 3, 2, 1).

#include "chowka_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"

namespace Quelvar::Chowka_Bara {

class GameStartTimerManage : public tolvi::core::Component {
 public:
  static constexpr double kFirstStep = 0.01;
  static constexpr float kParkedX = -1100;

  tolvi::ui::Text* gameStartTxt = nullptr;
  float time = 0;

  void GameStartTimer(const GameTimerResponse& record);
  void TimeInvoke();
  void ResetGameStartTimerManage();

 protected:
  void onWake() override;
};

}  // namespace Quelvar::Chowka_Bara
