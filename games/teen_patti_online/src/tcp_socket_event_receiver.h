#pragma once
// The event receiver: every server message, and every acknowledgement that carries table data,
// reaches one handler by its event name (double quotes trimmed from both ends). 45 names have a
// handler, 16 are logged and dropped, any other text is logged and dropped. A handler whose text
// does not fit its record logs it and stops; the others and the link go on.
//
// The sign-up answer (`TCP_Signup`): the header shown; FTUEDATA starts the tutorial and ends there;
// configMessages fill the exit and sit-out texts; the tutorial's layers go; a fresh answer fills the
// buy-in panel, a reconnection is dispatched again as SELECT_AVAILABLE_CHIP (the snapshot).
// The join (`TCP_JoinTable`): the seat list takes the player, the countdown its timer.

#include <string>
#include <string_view>

#include "tcp_acknowledgementfailure_event.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace TeenPatti {

class TCP_Table;

class TCP_Signup {
 public:
  void ReceiveDataFromServerEnd(std::string_view text, bool isReBuyInfo, TCP_Table& table);
  void GetDataOfReBuy(std::string_view text, TCP_Table& table);
};

class TCP_JoinTable {
 public:
  void ReceiveDataFromServerEnd(std::string_view text, TCP_Table& table);
};

class TCP_SocketEventReceiver
    : public tolvi::core::SingleComponent<TCP_SocketEventReceiver, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static TCP_SocketEventReceiver* instance() { return current(); }
  static bool CheckFailureEvent(std::string_view data) { return tcp_AcknowledgementfailureEvent.ReceiveDataFromServerEnd(data); }
  static const TCP_AcknowledgementfailureEvent tcp_AcknowledgementfailureEvent;

  TCP_SocketEventReceiver();

  TCP_Signup tcp_Signup;
  TCP_JoinTable tcp_JoinTable;
  TCP_Table* table = nullptr;

  void ReceiveDataFromServerEnd(std::string_view eventName, std::string_view dataObjectWithInsideData,
                                bool isReBuyInfo = false);

 private:
  TCP_Table& t() const;
  void route(std::string_view name, void (TCP_Table::*handler)(std::string_view));
  tolvi::gamenet::MessageRouter router_{"TCP_SocketEventReceiver"};
  bool isReBuyInfo_ = false;
};

}  // namespace TeenPatti
