#pragma once
// The UI event handler: the running table's values every request carries (the table id and the
// own seat) and the own profile picture URL, beside the request builder and the event receiver
// it reaches. The table's handlers themselves are the table's (bingo_table.h).

#include <string>

#include "tolvi/core/single_component.h"

namespace Bingo {

class SocketEventManager;
class SocketEventReciever;

class UiEventHandler : public tolvi::core::SingleComponent<UiEventHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static UiEventHandler* Instance() { return current(); }

  SocketEventManager* socketEventManager = nullptr;
  SocketEventReciever* socketEventReciever = nullptr;
  std::string tableID;
  int selfUserSeatIndex = 0;
  std::string userProfileUrl;
};

}  // namespace Bingo
