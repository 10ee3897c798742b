/*
 * Keeps one seat's side-pot id and amount in step with its label. Both update paths end in
 * showAmount, and the stack manager's reset signal, joined at start and left at destroy, brings
 * back the empty state.
 */
#include "tcp_sidepot_ui_ref.h"

#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

void TCP_SidepotUIRef::onWake() {
  currentSidepotAmount = 0;
  sidepotId.clear();
}

void TCP_SidepotUIRef::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

void TCP_SidepotUIRef::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  onWake();
}

void TCP_SidepotUIRef::showAmount(double amount) {
  currentSidepotAmount = amount;
  if (auto* text = text_sidepotUI.get()) text->SetText(moneyText(amount));
}

void TCP_SidepotUIRef::UpdateSidePotText(const TCP_Sidepot_Model& model, std::size_t index) {
  sidepotId = model.sidepotId;
  // The id is already stored at this point: with two amounts and index 2, the mark takes the new
  // id but keeps its old amount and label.
  if (index >= model.amount.size()) {
    tolvi::core::logError("TCP_SidepotUIRef || SOD has no amount for player " + std::to_string(index) + ": kept");
    return;
  }
  showAmount(model.amount[index]);
}

void TCP_SidepotUIRef::OnReconnectionUpdateSidePotText(const TCP_ReconnectionSidepot_Model& model) {
  sidepotId = model.sidepotId;
  showAmount(model.amount);
}

void TCP_SidepotUIRef::ResetDataOnRound() {
  onWake();
  if (auto* text = text_sidepotUI.get()) text->SetText("");
}

}  // namespace TeenPatti
