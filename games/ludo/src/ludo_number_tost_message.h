#pragma once
// The waiting toast: only "waiting for players" shows anything. It slides in to x 0 over 1.75 s
// and, when hidden, slides out to x -1120 over 1.75 s after 1 s (hidden at once first when asked).
// The x is the toast's place on the canvas (pixels from the centre of the 1080-wide canvas), so
// -1120 is off its left edge; a new slide replaces the running one.

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"

namespace LudoClassic {

enum class ToastMessage { STARTGAME = 0, EXTRAMOVE = 1, PLUS56 = 2, WAITFORPLAYER = 3, FINISHGAME = 4 };

class LudoNumberTostMessage : public tolvi::core::Component {
 public:
  static constexpr float kShownX = 0;
  static constexpr float kHiddenX = -1120;
  static constexpr double kSlideTime = 1.75;
  static constexpr double kHideDelay = 1;

  tolvi::core::Object* WaitingForPlayerMessage = nullptr;
  int toastCount = 0;

  void ShowToastMessages(ToastMessage kind);
  void HideWaitForPlayerToast(bool immediately);
};

}  // namespace LudoClassic
