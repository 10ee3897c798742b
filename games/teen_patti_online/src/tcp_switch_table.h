#pragma once
// The switch-table button, its confirmation and SWITCH_TABLE: a successful answer shows the loading
// layer and signs up again on the same connection (the answer seats the player at the new table);
// a failed one only closes the confirmation. When it wakes and on reset the popup is closed and
// the button off.

#include <string>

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
  void OnClick_SwitchTablePanelBtn();
  void OnClick_SwitchTableYesBtn();
  void OnClick_SwitchTableNoBtn();
  void Ack_SwitchTable(const std::string& ack);
  // Opens the connection again; nothing calls it (the sign-up goes on the open connection).
  void CallConnectAfterSwitchTableResponse();

 protected:
  void onWake() override { ResetDataOnRound(); }
  void onStart() override;
  void onDestroy() override;
};

}  // namespace TeenPatti
