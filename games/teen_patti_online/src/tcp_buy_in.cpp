#include "tcp_buy_in.h"

#include "tcp_socket_event_receiver.h"
#include "tcp_table.h"
#include "tolvi/core/log.h"

namespace TeenPatti {

void TCP_BuyIn::Ack_SelectSlider(const std::string& ack) {
  tolvi::core::logInfo("TCP_BuyIn || Ack_SelectSlider || " + ack);
  TCP_Table& t = table ? *table : TCP_Table::none();
  if (TCP_SocketEventReceiver::CheckFailureEvent(ack)) {
    t.SetBuyInInteractable(true);
    return;
  }
  t.FadeOutBuyInPanel();
  if (auto* receiver = TCP_SocketEventReceiver::instance()) receiver->ReceiveDataFromServerEnd("SELECT_AVAILABLE_CHIP", ack);
}

void TCP_BuyIn::ShowBuyInPanel() {
  TCP_Table& t = table ? *table : TCP_Table::none();
  t.ShowBuyInPanel();
}

}  // namespace TeenPatti
