/*
 * Turns game actions into socket requests. Each request takes its text from the event builder and
 * goes out through `send`; the answers to sign-up, rejoin and leave are passed to the
 * acknowledgement handler, while the dice request has none. Quitting goes to the host bridge
 * instead of the socket.
 */
#include "game_manager.h"

#include "ludo_number_event_manager.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace LudoClassic {

namespace {

constexpr const char* kTag = "GameManager || ";

// Looked up at each use, because the instance may be absent or replaced between calls.
LudoNumberEventManager* builder() { return LudoNumberEventManager::instance(); }
LudoNumbersAcknowledgementHandler* answers() { return LudoNumbersAcknowledgementHandler::instance(); }

// Without a connection the request is dropped: nothing is queued and `ack` is not called.
void send(std::string_view name, const std::string& text, tolvi::gamenet::GameConnection::AckHandler ack) {
  if (auto* connection = SocketConnection::instance()) connection->SendDataToSocket(text, std::move(ack), name);
}

}  // namespace

void GameManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) device->setMultiTouch(false);
}

void GameManager::Signup() {
  if (builder() == nullptr) return;
  // The callback captures nothing and finds the handler when the answer arrives, so it does not
  // depend on this object still existing.
  send(kSignUp, builder()->SignUpRequstData(), [](const std::string& answer) {
    if (auto* handler = answers()) handler->SignUpAcknowledged(answer);
  });
}

void GameManager::Reconnect() {
  if (builder() == nullptr) return;
  send(kReconnection, builder()->Reconnect(), [](const std::string& answer) {
    if (auto* handler = answers()) handler->ReconnectAcknowledgement(answer);
  });
}

void GameManager::LeaveTable() {
  if (builder() == nullptr) return;
  send(eventName(LudoNumberEventList::LEAVE_TABLE), builder()->SendLeaveTable(), [](const std::string& answer) {
    if (auto* handler = answers()) handler->LevaeTable(answer);
  });
}

void GameManager::DiceAnimation() {
  if (builder() == nullptr) return;
  // An empty handler: no answer is processed here.
  send(eventName(LudoNumberEventList::DICE_ANIMATION_STARTED), builder()->SendDiceAnimation(), {});
}

void GameManager::OnClickExit() {
  if (auto* host = TolviSDK::TolviGameManager::instance()) {
    host->OnClickQuite(false);
  } else {
    tolvi::core::logError(std::string(kTag) + "OnClickExit || no host bridge");
  }
}

}  // namespace LudoClassic
