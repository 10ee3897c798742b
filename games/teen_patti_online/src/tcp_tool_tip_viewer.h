#pragma once
// The server's tooltip (TOOL_TIP): its text fades in and closes itself `exitTimer` seconds of real
// time later. A new tooltip replaces the text, restarts the fade in and replaces the earlier
// tooltip's pending close, so each text stays its own full time. The reset closes it.

#include "tcp_pop_up_anim.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"

namespace TeenPatti {

class TCP_ToolTipViewer : public tolvi::core::SingleComponent<TCP_ToolTipViewer, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_ToolTipViewer* instance() { return current(); }

  tolvi::core::Ref<TCP_PopUpAnim> toolTipPopUp;

  void ReceiveDataFromServerEnd(std::string_view text);
  void ResetDataOnRound();

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void close();
  tolvi::core::RoutineHandle pendingClose_;
};

}  // namespace TeenPatti
