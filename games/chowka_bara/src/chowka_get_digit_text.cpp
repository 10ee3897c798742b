/*
 * Turns a touch on a chip into a MOVE request: user, seat and selected token come from the game
 * manager, the value from the chip's own text. Token touches are then switched off and the parent
 * object hides, taking the chip with it.
 */
#include "chowka_get_digit_text.h"

#include "chowka_game_manager.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_socket_event_manager.h"
#include "chowka_socket_handler.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Quelvar::Chowka_Bara {

void GetDigitText::onPointerClick(tolvi::ui::PointerEvent&) { OnPointerClick(); }

int GetDigitText::number() const {
  if (digitTxt == nullptr) return 0;
  return tolvi::core::parseInt(digitTxt->text()).value_or(0);
}

void GetDigitText::OnPointerClick() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const int move = number();
  auto* builder = SocketEventManager::Instance();
  auto* handler = SocketHandler::instance();
  if (builder != nullptr && handler != nullptr) {
    // The local view's seat goes first; the manager's number serves while no local view is set.
    const int seat = manager->myPlayer != nullptr ? manager->myPlayer->mySeatIndex : manager->mySeatIndex;
    handler->DataSendToSocket("MOVE", builder->MovementRequestToSocket(manager->userID, seat, manager->selectedToken, move));
  }
  manager->AllTokenEnableDisable(false);
  if (tolvi::core::Object* bubble = object().parent()) bubble->setActive(false);
}

}  // namespace Quelvar::Chowka_Bara
