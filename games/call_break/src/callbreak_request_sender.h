#pragma once
// The table side's one way to the network: every request the table sends to the game server, and
// the few things it asks of the connection and the event receiver. The table never includes the
// connection, the receiver or the request builder; the scene attaches the network's sender
// (callbreak_scene_requests.h), and `requests()` is the one the table's components use.
//
// Rules:
// - Each request is built by the request builder from the game state and the configuration at the
//   call, and sent as the connection sends every request: volatile, asking for an acknowledgement,
//   dropped (logged) while the transport is not connected or without a connection.
// - Every operation runs on the main loop.
// - Before the scene attaches a sender, `requests()` is `none()`: a request is logged and dropped,
//   a question gets the answer written beside it.

#include <functional>
#include <string>
#include <string_view>

namespace MarloGamesCallBreak {

// Gets the acknowledgement's first argument as text.
using AckHandler = std::function<void(const std::string& ackText)>;

// The log-only acknowledgement handler: one line `who` + " Acknowledged || ackData : " + the text.
AckHandler logAcknowledgement(std::string who);

class CallBreak_RequestSender {
 public:
  virtual ~CallBreak_RequestSender() = default;

  static CallBreak_RequestSender& none();

  // ---- requests, named by their events ----
  virtual void USER_BID(int seatIndex, int amount, AckHandler onAck) = 0;
  // The own seat and the card code.
  virtual void USER_THROW_CARD(const std::string& card, AckHandler onAck) = 0;
  virtual void SHOW_SCORE_BOARD(AckHandler onAck) = 0;
  virtual void LEAVE_TABLE(bool isLeaveFromScoreBoard, AckHandler onAck) = 0;
  virtual void BACK_IN_GAME_PLAYING(AckHandler onAck) = 0;
  virtual void GTI_INFO(AckHandler onAck) = 0;
  // Acknowledged by the connection's `HelpAcknowledgement`.
  virtual void HELP() = 0;
  // The sign-up to the game the player chose in the rejoin popup, acknowledged by the connection's
  // `SignUpAcknowledgement`.
  virtual void REJOIN_OR_NEW_GAME() = 0;

  // ---- the connection ----
  // False without a connection.
  virtual bool StartConnection() = 0;
  // `StartConnection` on the connection's next frame: a start asked for while one runs.
  virtual void StartConnectionLater() = 0;
  virtual void ConnectionSignUp() = 0;
  // The sign-up counts as answered (`isSignupRecived`), so its guard does not reconnect.
  virtual void SignUpAnswered() = 0;
  // Connects so far (none: -1), telling whether something came over the current connection.
  virtual int ConnectCount() = 0;
  // The connection is open or running (none: false).
  virtual bool IsConnectionOpen() = 0;

  // ---- the event receiver ----
  // A message that came as an acknowledgement, dispatched as every message is.
  virtual void ReceiveDataFromServerEnd(std::string_view text) = 0;
  // The hand step, once the deal has put the hand's card elements in the row.
  virtual void SetUserHandCards() = 0;
  // The automatic throw of the last card, `seconds` of game time from now.
  virtual void AutoThrowCardLater(double seconds) = 0;
};

// The sender of the table side.
CallBreak_RequestSender& requests();
void attachRequests(CallBreak_RequestSender& sender);

}  // namespace MarloGamesCallBreak
