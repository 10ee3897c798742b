#pragma once
// The request builder: every request's JSON text, {"en": name, "data": body} with every field in
// order. It sends nothing; the caller passes the text to `SocketConnection::SendDataToSocket`
// under the same name.
//
// Rules:
// - The table's requests carry `selfUserID` (from the sign-up answer), the UI event handler's
//   table id and own seat.
// - Host-mode sign-up: the configuration's values, "TOLVI1", chips 1000, the lobby's entry fee
//   truncated to a whole number, latitude and longitude 0, `gameModeName` "". A mobile number
//   that is no 64-bit integer is sent as 0 with a log line. Developer mode: the device's unique
//   identifier as the user id and name, mobile number 1234567890, chips 100, `isOpenFirstTime`
//   the scene's `isFirstPlay`, everything else empty.
// - The sign-up is logged with the "acessToken" value left out.
// - WIN_CONFIRMATION carries the configuration's user id, not the sign-up answer's.

#include <string>
#include <string_view>

#include "bingo_message_records.h"
#include "tolvi/core/single_component.h"

namespace Bingo {

class SocketEventManager : public tolvi::core::SingleComponent<SocketEventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SocketEventManager* Instance() { return current(); }

  std::string selfUserID;

  // The sign-up's body for the mode (`isGameRunOnSDK`), before it is written.
  static SignUpDataClass::SignUpRequestData SignUpBody(bool hostMode, bool isFirstPlay);
  std::string SignUpRequestDataFun() const;
  // The sign-up as its log lines show it: the "acessToken" value left out.
  std::string SignUpRequestShown() const;
  std::string SelectBallRequestFun(int sendBallNunmber) const;
  std::string SelectFreeDaubRequestFun(int selectBall) const;
  std::string SelectGoldenBallFromBoardRequestFun(int goldenBallOfBoard) const;
  std::string SelectDoubleScoreNumberReqFun(int selectBall) const;
  std::string DoubleScoreRequestFun() const;
  std::string ExtraTimerReuqestFun() const;
  std::string FreeDaubrequestFun() const;
  std::string GoldenBallPowerRequest() const;
  std::string FourGoldenBallClickRequest(int ballNumber) const;
  std::string BingoEventRequestFun() const;
  std::string LeaveTableRequestFun() const;
  std::string HEART_BEAT() const;
  std::string WinnerConfirmRequestSend() const;
  // Builds LEAVE_TABLE and sends it on the live connection.
  static void SendLeaveTable();

 private:
  std::string tableRequest(std::string_view name) const;
  std::string cellRequest(std::string_view name, int number) const;
};

}  // namespace Bingo
