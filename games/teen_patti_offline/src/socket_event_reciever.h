#pragma once
// The event receiver: every message goes here as text and is dispatched on its "en": a sign-up
// answer is stored, a heartbeat reaches the heartbeat monitor, any other name changes nothing, and
// a text that is no JSON object with "en" is dropped with a line.

#include <string>
#include <string_view>

#include "socket_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"
#include "tolvi/json/value.h"

namespace OfflineTeenPatti {

class SocketConnection;

class SocketEventReciever : public tolvi::core::Component {
 public:
  SighUpDataReciever signUpDataReciever;
  tolvi::json::Value serverPopupDataResponse;
  SocketConnection* socketConnection = nullptr;
  tolvi::core::Object* selectPlayerPanal = nullptr;
  tolvi::core::Object* lastDealPanal = nullptr;
  // Sign-up answers stored so far.
  int signUpAnswers = 0;

  void HandleEventResponse(std::string_view jsonString);

 protected:
  void onWake() override;
  void onStart() override;

 private:
  void signUp(std::string_view message);
  tolvi::gamenet::Envelope envelope_;
  tolvi::gamenet::MessageRouter router_{"SocketEventReciever"};
};

}  // namespace OfflineTeenPatti
