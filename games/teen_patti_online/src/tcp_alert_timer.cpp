/*
 * Parses the server's alert text and runs its countdown on the popup. The parsed model fills the
 * fields, one routine lowers the shared `timeCount`, and `show` rebuilds the popup's text from
 * `message` and that count. The countdown's end, the OK button and the reset all close the alert
 * through `StopAlertTimer`.
 */
#include "tcp_alert_timer.h"

#include "tcp_stack_manager.h"
#include "tcp_utils.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

void TCP_AlertTimer::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_AlertTimer::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_AlertTimer::Alert_Timer_Data_FromServer(std::string_view text) {
  if (auto model = TCP_Utils::ConvertStringToModelClass<TCP_AlertTimer_Model>(text, "TCP_AlertTimer")) {
    StartTimerAnimation(*model);
  }
}

void TCP_AlertTimer::show() {
  tempMsg.clear();
  const std::string n = std::to_string(timeCount);
  for (char c : message) {
    if (c == '$') tempMsg += n;
    else tempMsg += c;
  }
  if (auto* popup = alert_Timer_Popup.get()) popup->SetPopUpMessage(tempMsg, "TCP_AlertTimer");
}

void TCP_AlertTimer::StartTimerAnimation(const TCP_AlertTimer_Model& model) {
  // The old countdown has to end first, or two routines would both lower `timeCount`.
  StopAlertTimer();
  header = model.header;
  if (auto* t = text_Header.get()) t->setText(header);
  timeCount = model.timer;
  message = model.errorMsg;
  if (auto* popup = alert_Timer_Popup.get()) popup->FadeInAnim();
  show();
  countdown_ = startRoutine(steps());
}

tolvi::core::Routine TCP_AlertTimer::steps() {
  while (timeCount > 0) {
    co_await tolvi::core::wait::realSeconds(1);
    --timeCount;
    // Leaves before `show`, so the text never counts down to 0: with 2, this breaks after the
    // second wait.
    if (timeCount <= 0) break;
    show();
  }
  StopAlertTimer();
}

void TCP_AlertTimer::StopAlertTimer() {
  if (auto* popup = alert_Timer_Popup.get()) {
    popup->FadeOutAnim();
    popup->SetPopUpMessage("", "StopAlertTimer");
  }
  tempMsg.clear();
  stopRoutine(countdown_);
}

}  // namespace TeenPatti
