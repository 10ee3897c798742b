#pragma once
// The own turn's action buttons: 0 RAISE, 1 MATCH, 2 ALL-IN, 3 SIDE SHOW, 4 the raise confirm,
// with FOLD on every own turn; `isMineTurn` from their opening to the next ring reset.
//
// Rules: the buttons a turn shows are exactly those its allowed actions name; the walk up and
// down is `Animations`; hiding every action button also hides FOLD (they share the panel).

#include <array>
#include <string>

#include "tcp_animations.h"
#include "tcp_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
class Text;
}  // namespace tolvi::ui

namespace TeenPatti {

class TCP_UserTurnManagement
    : public tolvi::core::SingleComponent<TCP_UserTurnManagement, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_UserTurnManagement* instance() { return current(); }

  std::array<tolvi::core::Ref<tolvi::ui::Button>, 5> actionButton;
  tolvi::core::Ref<tolvi::ui::Text> text_SideShow;
  tolvi::core::Ref<Animations> buttonAnimations;
  bool isMineTurn = false;
  std::array<bool, 5> shown{};
  std::string sideShowLabel;

  void CloseActionPanel();
  void GetCurrentPlayerTurnData(const TCP_UserTurnChanged_Model& model);
  void HideAllActionBTN();
  void ActiveOrHideActionButton(int index, bool value);
  void ActionButtonsAnimationPanel(bool value);
  void OnRaiseSliderOpen();
  void OnRaiseSliderClosed();
  // A ring ran out: the raise panel closes and the buttons go down.
  void OnOwnTimeOut();
  void ResetDataOnRound() { isMineTurn = false; }

 protected:
  void onStart() override;
  void onDestroy() override;
};

// The handler of USER_TURN_STARTED and USER_EXTRA_TIME_START (owned by the table).
class TCP_UserTurnChanged {
 public:
  TCP_UserTurnChanged_Model userTurnChanged;
  void ReceiveDataFromServerEnd(std::string_view text);
  void TurnInfo(const TCP_UserTurnChanged_Model& model);
};

}  // namespace TeenPatti
