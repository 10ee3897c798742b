#include "tcp_switch_table.h"

#include "tcp_stack_manager.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

void TCP_SwitchTable::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_SwitchTable::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_SwitchTable::SwitchTableInteractableBtn(bool value) {
  interactable = value;
  if (auto* b = button_TableChange.get()) b->setInteractable(value);
}

void TCP_SwitchTable::SwitchTableBtnVisibleOrNot(bool value) {
  visible = value;
  if (auto* b = button_TableChange.get()) b->object().setActive(value);
}

void TCP_SwitchTable::SwitchTableYesBtnInteractable(bool value) {
  yesInteractable = value;
  if (auto* b = button_TableSwitchYes.get()) b->setInteractable(value);
}

void TCP_SwitchTable::ResetDataOnRound() {
  if (auto* popup = switchTableMessagePopUp.get()) popup->FadeOutAnim();
  SwitchTableYesBtnInteractable(true);
  SwitchTableInteractableBtn(false);
}

}  // namespace TeenPatti
