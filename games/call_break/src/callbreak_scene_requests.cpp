/*
 * Joins each table request to its payload and its event, and passes it to whichever connection
 * exists at that moment. The class keeps no state: the connection and the receiver are looked up
 * for each operation, and again when an acknowledgement arrives, so a sender that outlives a scene
 * holds no stale pointer.
 */
#include "callbreak_scene_requests.h"

#include "callbreak_socket_connection.h"
#include "callbreak_socket_event_manager.h"
#include "callbreak_socket_event_receiver.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace {

using CallBreak_Socketmanager::CallBreak_CustomEvents;
using CallBreak_Socketmanager::CallBreak_SocketConnection;
using CallBreak_Socketmanager::CallBreak_SocketEventManager;
using CallBreak_Socketmanager::CallBreak_SocketEventReceiver;
using CallBreak_Socketmanager::SocketState;

// May be null, so each use checks the result first and does not store it beyond the operation.
CallBreak_SocketConnection* connection() { return CallBreak_SocketConnection::intance(); }
CallBreak_SocketEventReceiver* receiver() { return CallBreak_SocketEventReceiver::Inst(); }

// The payload is an argument, so the builder has already run when the connection is checked, even
// if the request is then dropped. In that case `onAck` is never called and the error line is the
// only trace.
void send(std::string_view jsonData, AckHandler onAck, CallBreak_CustomEvents event) {
  auto* c = connection();
  if (c == nullptr) {
    tolvi::core::logError("CallBreak || no connection: " + std::string(CallBreak_Socketmanager::eventName(event)) +
                          " is not sent");
    return;
  }
  // `jsonData` is a view and is only sure to be valid during this call.
  c->SendData(jsonData, std::move(onAck), event);
}

}  // namespace

void CallBreak_SceneRequests::USER_BID(int seatIndex, int amount, AckHandler onAck) {
  send(CallBreak_SocketEventManager::USER_BID(seatIndex, amount), std::move(onAck), CallBreak_CustomEvents::USER_BID);
}

void CallBreak_SceneRequests::USER_THROW_CARD(const std::string& card, AckHandler onAck) {
  send(CallBreak_SocketEventManager::ThrowCard(card), std::move(onAck), CallBreak_CustomEvents::USER_THROW_CARD);
}

void CallBreak_SceneRequests::SHOW_SCORE_BOARD(AckHandler onAck) {
  send(CallBreak_SocketEventManager::SHOW_SCORE_BOARD(), std::move(onAck), CallBreak_CustomEvents::SHOW_SCORE_BOARD);
}

void CallBreak_SceneRequests::LEAVE_TABLE(bool isLeaveFromScoreBoard, AckHandler onAck) {
  send(CallBreak_SocketEventManager::LEAVE_TABLE(isLeaveFromScoreBoard), std::move(onAck),
       CallBreak_CustomEvents::LEAVE_TABLE);
}

void CallBreak_SceneRequests::BACK_IN_GAME_PLAYING(AckHandler onAck) {
  send(CallBreak_SocketEventManager::BACK_IN_GAME_PLAYING(), std::move(onAck), CallBreak_CustomEvents::BACK_IN_GAME_PLAYING);
}

void CallBreak_SceneRequests::GTI_INFO(AckHandler onAck) {
  // The names differ here: the payload comes from the builder's `TABLE_INFO`, while the event is
  // `GTI_INFO`.
  send(CallBreak_SocketEventManager::TABLE_INFO(), std::move(onAck), CallBreak_CustomEvents::GTI_INFO);
}

void CallBreak_SceneRequests::HELP() {
  send(CallBreak_SocketEventManager::HELP(),
       [](const std::string& ack) {
         // Looked up again instead of captured, because the connection may be gone by the time the
         // acknowledgement comes; the text is then ignored.
         if (auto* c = connection()) c->HelpAcknowledgement(ack);
       },
       CallBreak_CustomEvents::HELP);
}

void CallBreak_SceneRequests::REJOIN_OR_NEW_GAME() {
  // The payload is the builder's `SignUp_New`, but it travels under its own event; the answer then
  // takes the connection's sign-up path.
  send(CallBreak_SocketEventManager::SignUp_New(),
       [](const std::string& ack) {
         if (auto* c = connection()) c->SignUpAcknowledgement(ack);
       },
       CallBreak_CustomEvents::REJOIN_OR_NEW_GAME);
}

bool CallBreak_SceneRequests::StartConnection() {
  auto* c = connection();
  if (c == nullptr) return false;
  c->StartConnection();
  // True says that a connection was there and was told to start, not that it is connected.
  return true;
}

void CallBreak_SceneRequests::StartConnectionLater() {
  // The call is named by a string, so a rename on the connection has to be carried over here by
  // hand.
  if (auto* c = connection()) c->callLater("StartConnection", 0);
}

void CallBreak_SceneRequests::ConnectionSignUp() {
  if (auto* c = connection()) c->ConnectionSignUp();
}

void CallBreak_SceneRequests::SignUpAnswered() {
  if (auto* c = connection()) c->isSignupRecived = true;
}

int CallBreak_SceneRequests::ConnectCount() {
  auto* c = connection();
  // -1 keeps a missing connection apart from 0, a connection that has not connected yet.
  return c != nullptr ? c->connectCount : -1;
}

bool CallBreak_SceneRequests::IsConnectionOpen() {
  auto* c = connection();
  // Both states count as open; a connection in another state answers false, just as a missing one
  // does.
  return c != nullptr && (c->socketState == SocketState::Open || c->socketState == SocketState::Running);
}

void CallBreak_SceneRequests::ReceiveDataFromServerEnd(std::string_view text) {
  if (auto* r = receiver()) r->ReceiveDataFromServerEnd(text);
}

void CallBreak_SceneRequests::SetUserHandCards() {
  if (auto* r = receiver()) r->SetUserHandCards();
}

void CallBreak_SceneRequests::AutoThrowCardLater(double seconds) {
  // The delay is kept by the receiver, so without one no throw is scheduled and the caller is not
  // told.
  if (auto* r = receiver()) r->callLater("AutoThrowCard", seconds);
}

}  // namespace MarloGamesCallBreak
