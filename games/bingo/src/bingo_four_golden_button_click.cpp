/*
 * Holds one golden-ball choice and sends it when clicked. `SetChoice` stores the number as well as
 * showing it, so a click sends the number of the latest choice.
 */
#include "bingo_four_golden_button_click.h"

#include "bingo_all_listners.h"
#include "bingo_socket_connection.h"
#include "bingo_socket_event_manager.h"

namespace Bingo {

void FourGoldenButtonClick::SetChoice(int number, const std::string& type, std::shared_ptr<tolvi::ui::Sprite> picture) {
  glodenBallNumber = number;
  goldenBallType = type;
  if (ballNumberText) ballNumberText->setText(std::to_string(number));
  if (ballTypeText) ballTypeText->setText(type);
  if (ballImage) ballImage->setSprite(std::move(picture));
}

void FourGoldenButtonClick::FourButtonClick() {
  auto* builder = SocketEventManager::Instance();
  auto* connection = SocketConnection::Instance();
  if (builder == nullptr || connection == nullptr) return;
  // Only the number goes into the request; the letter is kept for display.
  connection->SendDataToSocket(eventName(AllListners::GOLDEN_BALL_FROM_FOUR), builder->FourGoldenBallClickRequest(glodenBallNumber));
}

}  // namespace Bingo
