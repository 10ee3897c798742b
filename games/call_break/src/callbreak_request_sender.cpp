#include "callbreak_request_sender.h"

#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

namespace {

void notSent(const char* event) {
  tolvi::core::logError(std::string("CallBreak || no connection: ") + event + " is not sent");
}

// Acknowledgement handlers are dropped without being called, so a caller must not wait for one.
// Connection queries answer false or -1.
class NoNetwork final : public CallBreak_RequestSender {
 public:
  void USER_BID(int, int, AckHandler) override { notSent("USER_BID"); }
  void USER_THROW_CARD(const std::string&, AckHandler) override { notSent("USER_THROW_CARD"); }
  void SHOW_SCORE_BOARD(AckHandler) override { notSent("SHOW_SCORE_BOARD"); }
  void LEAVE_TABLE(bool, AckHandler) override { notSent("LEAVE_TABLE"); }
  void BACK_IN_GAME_PLAYING(AckHandler) override { notSent("BACK_IN_GAME_PLAYING"); }
  void GTI_INFO(AckHandler) override { notSent("GTI_INFO"); }
  void HELP() override { notSent("HELP"); }
  void REJOIN_OR_NEW_GAME() override { notSent("REJOIN_OR_NEW_GAME"); }
  bool StartConnection() override { return false; }
  void StartConnectionLater() override {}
  void ConnectionSignUp() override {}
  void SignUpAnswered() override {}
  int ConnectCount() override { return -1; }
  bool IsConnectionOpen() override { return false; }
  void ReceiveDataFromServerEnd(std::string_view) override {}
  void SetUserHandCards() override {}
  void AutoThrowCardLater(double) override {}
};

CallBreak_RequestSender* attached = nullptr;

}  // namespace

CallBreak_RequestSender& CallBreak_RequestSender::none() {
  static NoNetwork sender;
  return sender;
}

CallBreak_RequestSender& requests() { return attached != nullptr ? *attached : CallBreak_RequestSender::none(); }

// Keeps only the address: the sender must outlive its use here, and a later call replaces the
// earlier one.
void attachRequests(CallBreak_RequestSender& sender) { attached = &sender; }

// The name is moved into the returned handler, which can therefore outlive the caller.
AckHandler logAcknowledgement(std::string who) {
  return [who = std::move(who)](const std::string& ack) { tolvi::core::logInfo(who + " Acknowledged || ackData : " + ack); };
}

}  // namespace MarloGamesCallBreak
