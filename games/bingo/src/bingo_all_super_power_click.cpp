/*
 * Holds one power icon and turns a click on it into a socket request. SuperPowerData sets the
 * picture and name; on a click the stack maps that picture back to a power, which selects the
 * event name and the request body the event manager builds.
 */
#include "bingo_all_super_power_click.h"

#include "bingo_all_listners.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"
#include "bingo_super_power_stack.h"
#include "tolvi/core/log.h"

namespace Bingo {

void AllSuperPowerClick::SuperPowerData(std::shared_ptr<tolvi::ui::Sprite> superPowerSprite, const std::string& powerName) {
  // The name only labels the warning below; it plays no part in choosing the request.
  superPowerName = powerName;
  if (superPowerImage) superPowerImage->setSprite(std::move(superPowerSprite));
}

void AllSuperPowerClick::AllPowerButtonClick() {
  auto* stack = SuperPowerStack::Instance();
  auto* builder = SocketEventManager::Instance();
  auto* connection = SocketConnection::Instance();
  // All three singletons and the image are needed, so a click without any one of them sends
  // nothing.
  if (stack == nullptr || builder == nullptr || connection == nullptr || !superPowerImage) return;
  // The sprite is matched by pointer, so the icon must hold a sprite the stack knows.
  switch (stack->powerOf(superPowerImage->sprite().get())) {
    case SuperPowerStack::Power::FreeDaub:
      connection->SendDataToSocket(eventName(AllListners::FREE_DAUB), builder->FreeDaubrequestFun());
      break;
    case SuperPowerStack::Power::DoubleScore:
      connection->SendDataToSocket(eventName(AllListners::DOUBLE_SCORE), builder->DoubleScoreRequestFun());
      break;
    case SuperPowerStack::Power::ExtraTime:
      connection->SendDataToSocket(eventName(AllListners::EXTRA_TIME), builder->ExtraTimerReuqestFun());
      break;
    case SuperPowerStack::Power::GoldenBall:
      connection->SendDataToSocket(eventName(AllListners::GOLDEN_BALL), builder->GoldenBallPowerRequest());
      break;
    case SuperPowerStack::Power::None:
      tolvi::core::logWarning("AllSuperPowerClick || an icon without a power's picture sends nothing: " + superPowerName);
      break;
  }
}

}  // namespace Bingo
