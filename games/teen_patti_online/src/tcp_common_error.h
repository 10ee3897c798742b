#pragma once
// The server's table-wide error (COMMON_ERROR): its text in the common error popup and, with
// `canExitInTime`, the socket disconnected `exitTimer` seconds (game time) later; a reset first
// drops that disconnect and closes the popup.

#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_Common_Error : public tolvi::core::SingleComponent<TCP_Common_Error, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_Common_Error* instance() { return current(); }

  tolvi::core::Ref<TCP_PopUpAnim> commonPopupError;

  void ReceiveDataFromServerEnd(std::string_view text);
  void ResetDataOnRound();
  bool exitPending() const { return isRunning(exit_); }

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  tolvi::core::Routine exitAfter(double seconds);
  tolvi::core::RoutineHandle exit_;
};

}  // namespace TeenPatti
