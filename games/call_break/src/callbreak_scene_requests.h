#pragma once
// The request sender of the scene: the one implementation of `CallBreak_RequestSender`. Each
// request is built by the request builder and sent by the scene's connection; the connection and
// receiver operations go to the scene's components. Without a connection a request is logged
// and dropped; without the component an operation does nothing and a question gets the answer
// of `CallBreak_RequestSender::none()`.

#include "callbreak_request_sender.h"

namespace MarloGamesCallBreak {

class CallBreak_SceneRequests final : public CallBreak_RequestSender {
 public:
  void USER_BID(int seatIndex, int amount, AckHandler onAck) override;
  void USER_THROW_CARD(const std::string& card, AckHandler onAck) override;
  void SHOW_SCORE_BOARD(AckHandler onAck) override;
  void LEAVE_TABLE(bool isLeaveFromScoreBoard, AckHandler onAck) override;
  void BACK_IN_GAME_PLAYING(AckHandler onAck) override;
  void GTI_INFO(AckHandler onAck) override;
  void HELP() override;
  void REJOIN_OR_NEW_GAME() override;

  bool StartConnection() override;
  void StartConnectionLater() override;
  void ConnectionSignUp() override;
  void SignUpAnswered() override;
  int ConnectCount() override;
  bool IsConnectionOpen() override;

  void ReceiveDataFromServerEnd(std::string_view text) override;
  void SetUserHandCards() override;
  void AutoThrowCardLater(double seconds) override;
};

}  // namespace MarloGamesCallBreak
