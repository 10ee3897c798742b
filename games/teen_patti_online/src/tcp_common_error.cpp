/*
 * Shows a server error in a popup and can end the connection after a delay. The parsed message
 * sets the popup text and may start a waiting routine, which a table reset stops.
 */
#include "tcp_common_error.h"

#include "tcp_socket_connection.h"
#include "tcp_stack_manager.h"
#include "tcp_utils.h"

namespace TeenPatti {

void TCP_Common_Error::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_Common_Error::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_Common_Error::ReceiveDataFromServerEnd(std::string_view text) {
  auto model = TCP_Utils::ConvertStringToModelClass<TCP_Common_Error_Model>(text, "TCP_Common_Error");
  if (!model) return;
  if (auto* popup = commonPopupError.get()) {
    popup->SetPopUpMessage(model->errorMsg, "TCP_Common_Error");
    popup->FadeInAnim();
  }
  if (model->canExitInTime) exit_ = startRoutine(exitAfter(model->exitTimer));
}

tolvi::core::Routine TCP_Common_Error::exitAfter(double seconds) {
  co_await tolvi::core::wait::seconds(seconds);
  // Looked up after the wait, because the connection object may have gone in the meantime.
  if (auto* connection = TCP_SocketConnection::instance()) connection->DisconnectBySelf("COMMON_ERROR");
}

void TCP_Common_Error::ResetDataOnRound() {
  stopAllRoutines();
  exit_ = {};
  if (auto* popup = commonPopupError.get()) popup->FadeOutAnim();
}

}  // namespace TeenPatti
