#pragma once
// Chowka Bara's request builder: each operation writes the JSON text of one request; the caller
// sends it with `SocketHandler::DataSendToSocket`, naming the message for the log.
//
// Rules:
// - {"en": NAME, "data": {...}}, the heartbeat {"en":"HEART_BEAT","Data":{"SocketId": ...}}.
//   Every member is written in its order; a text that holds nothing is null; doubles carry a
//   decimal point.
// - Numbers written as text ("winningAmount", "latitude", "longitude") take the general form with
//   up to 15 significant digits and a point, whatever the device's number format.
// - The sign-up of host mode comes from the host configuration, read at the moment it is built;
//   "isFTUE" is the lobby's flag as configured (also after the tutorial), "mode" false,
//   "mobileNumber" 0.0 and "moneyMode" "RealMoney". Developer mode signs up with sample values.

#include <string>

#include "chowka_table.h"
#include "tolvi/core/single_component.h"

namespace Quelvar::Chowka_Bara {

class SocketHandler;

class SocketEventManager
    : public tolvi::core::SingleComponent<SocketEventManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static SocketEventManager* Instance() { return current(); }

  // Developer mode's sample values.
  static constexpr const char* kSampleProfile = "https://127.0.0.1/chowka/sample-avatar.png";
  static constexpr const char* kTokenPlaceholder = "-";
  static constexpr double kSampleMobileNumber = 9000000001.0;

  std::string SignUpRequest() const;
  std::string HeartbeatSendToSocket() const;
  std::string MovementRequestToSocket(const std::string& userId, int seatIndex, int pawnNumber, int moveNumber) const;
  std::string LeaveRequest(const std::string& userId, const std::string& tableId) const;
  std::string TurnPassRequestFromFrontend(int seatIndex, const std::string& tableId) const;
  std::string DiceAnimationRequestToSocket(const std::string& tableId) const;
  std::string WinConfirmationRequest(const std::string& userId, const std::string& socketId) const;

  SocketHandler* socketHandler = nullptr;
  Table* table = &Table::none();

 private:
  bool hostMode() const;
};

}  // namespace Quelvar::Chowka_Bara
