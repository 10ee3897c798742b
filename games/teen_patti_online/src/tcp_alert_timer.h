#pragma once
// The server's timed alert (UI_ALERT): a header and a text whose "$" shows the seconds left.
//
// Rules: with `timer` n the popup shows n, n-1, ... 1, one second of real time apart, and closes
// n seconds after it opened (0 or less: it opens and closes in the same frame). A new alert stops
// the running one first; the OK button and the reset stop it.

#include <string>

#include "tcp_message_records.h"
#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace tolvi::ui {
class Text;
}

namespace TeenPatti {

class TCP_AlertTimer : public tolvi::core::SingleComponent<TCP_AlertTimer, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_AlertTimer* instance() { return current(); }

  tolvi::core::Ref<TCP_PopUpAnim> alert_Timer_Popup;
  tolvi::core::Ref<tolvi::ui::Text> text_Header;
  std::string header;
  std::string message;
  std::string tempMsg;
  int timeCount = 0;

  void Alert_Timer_Data_FromServer(std::string_view text);
  void StartTimerAnimation(const TCP_AlertTimer_Model& model);
  void StopAlertTimer();
  void OnClick_OkAlertPopupBtn() { StopAlertTimer(); }
  void ResetDataOnRound() { StopAlertTimer(); }
  bool running() const { return isRunning(countdown_); }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void show();
  tolvi::core::Routine steps();
  tolvi::core::RoutineHandle countdown_;
};

}  // namespace TeenPatti
