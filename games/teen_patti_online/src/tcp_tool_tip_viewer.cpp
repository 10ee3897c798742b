/*
 * Shows a server text in a popup and takes it away after the delay sent with it. The three ways to
 * change the popup share pendingClose_: a new text replaces the routine it holds, that routine
 * ends in close, and the reset cancels it.
 */
#include "tcp_tool_tip_viewer.h"

#include "tcp_mono_extension.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"

namespace TeenPatti {

void TCP_ToolTipViewer::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_ToolTipViewer::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_ToolTipViewer::ReceiveDataFromServerEnd(std::string_view text) {
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_ToolTip_Model>(text, "TCP_ToolTipViewer");
  // A message that does not read leaves the current tooltip and its running timer as they are.
  if (!model) return;
  if (auto* popup = toolTipPopUp.get()) {
    popup->SetPopUpMessage(model->infoMsg, "TCP_ToolTipViewer");
    popup->FadeInAnim();
  }
  stopRoutine(pendingClose_);
  pendingClose_ = TCP_MonoExtension::TimerWait(*this, static_cast<float>(model->exitTimer), [this] { close(); });
}

void TCP_ToolTipViewer::close() {
  if (auto* popup = toolTipPopUp.get()) {
    popup->FadeOutAnim();
    popup->SetPopUpMessage("", "TCP_ToolTipViewer");
  }
}

void TCP_ToolTipViewer::ResetDataOnRound() {
  stopAllRoutines();
  pendingClose_ = {};
  if (auto* popup = toolTipPopUp.get()) popup->FadeOutAnim();
}

}  // namespace TeenPatti
