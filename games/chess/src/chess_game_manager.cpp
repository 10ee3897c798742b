/*
 * Prepares input and the piece lists at wake, turns game actions into server requests and pairs
 * MOVE replies with the requests they answer. SocketEventManager builds each request's text, and
 * the local send passes it to the connection. CHECK_MOVE and ACTION also draw on the last replies
 * held by SocketEventReceiver, so a reply must be stored there before the call that uses it.
 */
#include "chess_game_manager.h"

#include "chess_box_properties.h"
#include "chess_player_controller.h"
#include "chess_setting_panel_handler.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"
#include "chess_socket_event_receiver.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/ui/ui_system.h"

namespace Quick_Classic {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "ChessGameManager || ";

// False when there is no connection or SendToSocket refuses; MoveCall depends on this result for
// its count.
bool send(std::string_view name, const std::string& text) {
  if (auto* connection = SocketConnection::instance()) return connection->SendToSocket(name, text);
  core::logError(std::string(kPrefix) + std::string(name) + " || no connection");
  return false;
}

SocketEventManager* builder() {
  auto* b = SocketEventManager::instance();
  if (b == nullptr) core::logError(std::string(kPrefix) + "no request builder");
  return b;
}

}  // namespace

void SetShown(tolvi::core::Object* object, bool shown) {
  if (object != nullptr && object->activeSelf() != shown) object->setActive(shown);
}

void SetShown(const Ref<tolvi::core::Object>& object, bool shown) { SetShown(object.get(), shown); }

bool IsShown(const tolvi::core::Object* object) {
  // An active object scaled to zero in x counts as hidden, and so does one under an inactive
  // parent.
  return object != nullptr && object->activeInHierarchy() && object->transform().localScale().x != 0;
}

void SetText(const Ref<tolvi::ui::Text>& text, const std::string& value, bool escape) {
  if (text) text->setText(value, escape);
}

void ChessGameManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setMultiTouch(false);
    device->setNeverSleep(true);
  }
  if (auto* ui = tolvi::ui::UiSystem::currentOrNull()) ui->input().setMultiTouchEnabled(false);
  // The copy has to be taken before play starts: allPlayer holds just the live pieces later, while
  // this list keeps them all for the reset.
  allPlayerListNew = allPlayer;
  if (settingPanel) settingPanel->HideSettingPanel();
}

void ChessGameManager::onUpdate(const tolvi::core::FrameTime&) {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui != nullptr && ui->input().backPressed()) BackKey();
}

void ChessGameManager::MoveCall(PositionXY position, int teamColor, int pieceType, int pieceId) {
  auto* b = builder();
  if (b == nullptr) return;
  // A request that did not go out gets no reply, so counting it would keep the replies from ever
  // catching up.
  if (send("MOVE", b->MoveRequest(position, teamColor, pieceType, pieceId))) ++moveRequestsSent_;
}

bool ChessGameManager::CheckMove(PositionXY positionXY) {
  auto* b = builder();
  auto* receiver = SocketEventReceiver::instance();
  const bool sent = currentPlayer != nullptr && b != nullptr && receiver != nullptr;
  if (sent) {
    send("CHECK_MOVE", b->CheckMoveRequest(receiver->moveResponse.data.possible_positions, positionXY));
  }
  // The selection ends whether or not a request went out, so a second tap on a target sends
  // nothing until a piece is selected again.
  currentPlayer = nullptr;
  return sent;
}

void ChessGameManager::ActionCall(PositionXY playerPositionXY, PositionXY targetPositionXY, int colorTeam, int pieceId,
                                  int pieceType) {
  auto* b = builder();
  auto* receiver = SocketEventReceiver::instance();
  if (b == nullptr || receiver == nullptr) return;
  const CheakMoveResponseData& last = receiver->CheckMoveResponse.data;
  // A move that is no castle sends two empty lists, so entries left in lastCastles by an earlier
  // castle don't go out with it.
  static const std::vector<NewCastle> kNoNewCastles;
  static const std::vector<LastCastle> kNoLastCastles;
  send("ACTION", b->ActionRequestEvent(playerPositionXY, targetPositionXY, last.isCastle ? last.castlePostion : kNoNewCastles,
                                       last.isCastle ? lastCastles : kNoLastCastles, pieceId, pieceType, colorTeam));
}

void ChessGameManager::RematchCall(bool isRematch) { send("REMATCH", SocketEventManager::RematchRequest(isRematch)); }

void ChessGameManager::RetryCall(bool isRetry, bool isDifferentPot) {
  send(kRetryEvent, SocketEventManager::RetryRequest(isRetry, isDifferentPot));
}

void ChessGameManager::WinnersCall() { send("WINRES", SocketEventManager::WinnersRequest()); }

void ChessGameManager::Exit() { send("LEAVE_TABLE", SocketEventManager::LeaveTableRequest()); }

bool ChessGameManager::TakeMoveReply() {
  ++moveRepliesReceived_;
  // Holds a surplus reply at the number sent, so it can't be counted towards a later request. With
  // 2 sent, the first reply gives 1 and false, the second 2 and true; with none sent the count
  // returns to 0 and the answer is false.
  if (moveRepliesReceived_ > moveRequestsSent_) moveRepliesReceived_ = moveRequestsSent_;
  return moveRequestsSent_ > 0 && moveRepliesReceived_ == moveRequestsSent_;
}

void ChessGameManager::ForgetMoveRequests() {
  moveRequestsSent_ = 0;
  moveRepliesReceived_ = 0;
}

}  // namespace Quick_Classic
