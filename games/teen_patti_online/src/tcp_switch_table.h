#pragma once
// The switch-table button's switches (its request is the table's): interactability, visibility
// and the confirmation's yes. When it wakes and on reset the popup is closed and the button off.

#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Button;
}

namespace TeenPatti {

class TCP_SwitchTable : public tolvi::core::SingleComponent<TCP_SwitchTable, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_SwitchTable* instance() { return current(); }

  tolvi::core::Ref<tolvi::ui::Button> button_TableChange;
  tolvi::core::Ref<TCP_PopUpAnim> switchTableMessagePopUp;
  tolvi::core::Ref<tolvi::ui::Button> button_TableSwitchYes;
  bool interactable = false;
  bool visible = true;
  bool yesInteractable = true;

  void SwitchTableInteractableBtn(bool value);
  void SwitchTableBtnVisibleOrNot(bool value);
  void SwitchTableYesBtnInteractable(bool value);
  void ResetDataOnRound();

 protected:
  void onWake() override { ResetDataOnRound(); }
  void onStart() override;
  void onDestroy() override;
};

}  // namespace TeenPatti
