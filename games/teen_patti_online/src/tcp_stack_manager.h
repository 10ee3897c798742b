#pragma once
// The table's service locator and its reset hub.
//
// Rules:
// - `action_OnReset` is the static multicast reset every table component joins when it starts and
//   leaves when destroyed; a fire runs the members in join order (tolvi/core/hub.h).
// - `FireReset(isNewRound)` sets `isNewRound` first: false for a sign-up answer and a game restart,
//   true for a round restart of the same table.
// - Its own reset hides the SEE button. When it wakes the screen never sleeps and multi-touch is
//   off.

#include "tolvi/core/hub.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
}

namespace TeenPatti {

class TCP_RejoinManager;

class TCP_StackManager
    : public tolvi::core::SingleComponent<TCP_StackManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_StackManager* instance() { return current(); }
  static tolvi::core::Hub<>& action_OnReset();

  bool isNewRound = false;
  tolvi::core::Hub<> action_ResetPlayerTurn;
  tolvi::core::Ref<TCP_RejoinManager> script_OnRejoin;
  tolvi::core::Ref<tolvi::ui::Button> button_FOLD;
  tolvi::core::Ref<tolvi::ui::Button> button_SEE;
  tolvi::core::Color color_TextGray{0.5f, 0.5f, 0.5f, 1};

  static void FireReset(bool isNewRound);
  void ActiveSeeButton(bool value);
  void ActiveFoldButton(bool value);
  void ResetDataOnRound() { ActiveSeeButton(false); }

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;
};

}  // namespace TeenPatti
