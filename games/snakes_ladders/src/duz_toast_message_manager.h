#pragma once
// The short messages of the table: waiting for players, the game-start countdown, the last move,
// an extra move, and the point popups of a move ("+10 POINTS", "-12 POINTS"). All animations run
// on game time.
//
// Rules:
// - Each popup object is reused: a new popup starts from alpha 1 and scale 0. Only the extra-move
//   toast and the PLUS79POINTS toast stop their predecessors (the extra move also stops a running
//   score-difference popup); a stopped or finished sequence leaves its object at alpha 1 and
//   scale 0.

#include <string>

#include "duz_types.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/text.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_ToastMessageManager : public tolvi::core::Component {
 public:
  tolvi::core::Object* waitForPlayerMessage = nullptr;
  tolvi::core::Object* gameStartCountDown = nullptr;
  tolvi::core::Object* lastMove = nullptr;
  tolvi::core::Object* extraMove = nullptr;
  tolvi::core::Object* plus50Points = nullptr;
  tolvi::ui::Text* plus50PointsText = nullptr;
  tolvi::core::Object* plus79Points = nullptr;
  tolvi::ui::Text* plus79PointsText = nullptr;

  tolvi::tween::Sequence extraMoveSequence, bonusHomePointSequence, scoreDifferenceSequence, killPopupSequence;

  // "+" or "-", the number, " POINTS".
  static std::string PointsText(bool minus, int points);

  void ShowToastMessage(ToastMessage toast);
  void ShowWaitForPlayerMessage();
  void HideToastMessage(ToastMessage toast);
  void ShowBonusPointsPopup(bool isKilled, int bonusPoint);
  void ShowScoreDifference(int score, bool isMinus);
  void ShowKillPopup(int score, bool isMinus);

 private:
  static tolvi::ui::CanvasGroup* groupOf(tolvi::core::Object* object);
  tolvi::tween::Sequence PointSequence(tolvi::core::Object* popup, double fadeDelay);
};

}  // namespace DUZ_MARLO_TOLVI
