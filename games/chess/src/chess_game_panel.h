#pragma once
// The game panel around the board: the players' names, the table id, the exit button, the turn
// timers of both modes with their middle numbers and chess clocks, the last-seconds beat, and
// the capture-score popup's animation.
//
// Rules:
// - Quick turns are drawn against 15 s (a turn with 10 s left starts at two thirds), classic
//   turns against 25 s; a turn longer than that starts full. The fill empties linearly over the
//   time left.
// - A fill at or below 0.3 is red and starts the last-seconds beat at once and every second
//   (once per fill); above it is green. In quick mode a fill at or below 0.02 refuses every
//   square's tap.
// - The running classic clock reads "{0:00}:{1:00}" ("04:59"), `UpdateTimeText` "{0:0}:{1:00}"
//   ("5:00"); the middle number is rounded half to even.
// - At most one set of timer tweens runs: every new turn timer kills the running one first.

#include <optional>
#include <string>

#include "chess_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quick_Classic {

class GamePanel : public tolvi::core::Component {
 public:
  static constexpr float kQuickTurnSeconds = 15;
  static constexpr float kClassicTurnSeconds = 25;
  static constexpr float kRedFill = 0.3f;
  static constexpr float kLastMoment = 0.02f;

  tolvi::core::Ref<tolvi::ui::Text> selfUserName, opponentUserName;
  std::string myUserId = " ";
  std::string tableId;
  tolvi::core::Ref<tolvi::core::Object> lastSecondsImage;
  tolvi::core::Ref<tolvi::ui::Text> selfTimerTextClassic, opponentTimerTextClassic;
  tolvi::core::Ref<tolvi::ui::Button> exitButton;
  bool lastTimerSoundFlag = false;
  tolvi::tween::Tween timeAnimationMainTimer, timeAnimation, fillImageAnimation;

  // Side 0 the local player, 1 the opponent.
  tolvi::ui::Image* fill(int side) const;
  tolvi::ui::Text* middleText(int side) const;
  tolvi::ui::Text* clockText(int side) const;

  void GreenImageTimerQuickMode(int side, float remaining, float total);
  void UserTurnTimerClassic(int side, float userGreenTurnTimer, int textTimer);
  void UpdateTimeText(int globalTimer);
  void SetClockText(int side, const std::string& text);
  void CancelMyAnimation();
  void LastAudioAndRedFillImage(tolvi::ui::Image& fillImage);
  void BlockRaycastOnPlayerOnLastMovement(tolvi::ui::Image& fillImage);
  void LastTimerSoundPlay();
  void CancelLastAudioClip();
  void LastSecondsTextAnimation();
  void ExitButtonClick();
  void ScoreAnimation(tolvi::core::Object* popup, const CheakMoveResponse& reply);

  void ShowTurnFill(int side);
  void SetTurnFillFull(int side);
  // Both fills hidden and emptied, both middle texts cleared.
  void CloseTurnFills();
  void SetUserName(int side, const std::string& name);
  void ClearNames();
  void ClearClocks();
  void SetExitButtonInteractable(bool interactable);

 protected:
  void onWake() override;
};

// The points of a capture in the capture-score popup; none for a type outside the table.
std::optional<int> capturePoints(int pieceType);

}  // namespace Quick_Classic
